// What the detail window's absorb tab does: it keeps the mechs chosen to be absorbed (at most ten,
// in slot order), computes the experience they give and the level the shown mech reaches, opens
// the mech picker for an empty slot, fills the slots automatically, and asks for the absorb,
// first confirming one that would pass the player's level.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/rurud/TabAbsorb.h"

#include <memory>

namespace vexar {

class SelfModel;
class VexarExpConfig;

class TabAbsorbMediator : public WndMediator<TabAbsorb> {
public:
    TabAbsorbMediator();

    // The experience the materials give: each its own experience in total times 0.6, cut to a
    // whole number, plus the experience its configuration gives.
    static std::int32_t gainedExp(const TabAbsorb::Materials& materials, const VexarExpConfig& exps);
    // A record of the target's configuration at the level and experience the gain brings it to.
    static std::shared_ptr<VexarVO> previewOf(const VexarVO& target, std::int32_t gained, const VexarExpConfig& exps);
    // The automatic filling: experience mechs first, then spare fighting mechs of quality 3 or
    // lower that stand in no troop, each group lowest quality first, up to ten materials.
    static void autoAdd(TabAbsorb::Materials& materials, const PlayerVO& player, const VexarVO& target);

    const TabAbsorb::Materials& materials() const { return *m_materials; }

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;
    void onRemove() override;

private:
    void changeTarget(const std::shared_ptr<VexarVO>& target);
    void onSlot(const TabAbsorb::SlotChoice& choice);
    void onAbsorb();
    void refill();
    void setExpProgress();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
    std::shared_ptr<VexarVO> m_target;
    // Shared with the picker, which leaves the chosen mechs out.
    std::shared_ptr<TabAbsorb::Materials> m_materials = std::make_shared<TabAbsorb::Materials>();
    std::shared_ptr<VexarVO> m_preview;
};

} // namespace vexar
