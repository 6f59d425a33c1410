// The units of both troops on the battlefield: one Vexar per mech, placed on its cell in a fixed
// draw order inside its side's container (the enemy's over the own). Plays the troops' entry,
// dims both troops while an attack plays, redraws bars and dizzy markers, drops the units that
// died, and passes the fight speed on to every library it owns. Raises READY_FINISH when the
// entry is over. Driven by VexarLayerMediator.
#pragma once

#include "views/BaseView.h"
#include "views/fight/Vexar.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace protocol {
class msgBuffer;
}

namespace platform {
class DelayedCall;
class LayoutLibrary;
} // namespace platform

namespace vexar {

class TimelineUtil;
class VexarWithPilotVO;

class VexarLayer : public BaseView {
public:
    using Units = std::array<std::shared_ptr<Vexar>, 9>;
    using Troop = std::array<std::shared_ptr<VexarWithPilotVO>, 9>;

    static constexpr const char* READY_FINISH = "READY_FINISH";
    // The draw order of the cells (position - 1), bottom first.
    static constexpr std::array<std::size_t, 9> s_arrDepth = {6, 3, 0, 7, 4, 1, 8, 5, 2};
    static constexpr double ENTRY_OFFSET = 480;
    static constexpr double ENTRY_SECONDS = 1;
    static constexpr double ENTRY_DELAY_SECONDS = 0.0005;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double DIM_ALPHA = 0.3;
    static constexpr double AURA_RATE = 30;

    explicit VexarLayer(std::shared_ptr<platform::LayoutLibrary> uiSwf);

    // Makes and places a unit for every record of both troops (by the record's own position) and
    // plays the entry.
    void showReadyAnim(const Troop& own, const Troop& enemy);
    void startAttack();
    // Hides every dizzy marker, then shows those the step's buff records hold.
    void newRound(const std::vector<std::shared_ptr<protocol::msgBuffer>>& buffs, std::uint32_t selfId);
    // Brightens both troops; at the end of the fade the units return to their containers and the
    // hidden ones are dropped.
    void fireEnd();
    void updateVexarInfo(const VexarWithPilotVO& record, bool attacker, bool selfAttack);
    void doubleSpeed(bool doubled);
    void dispose() override;

    // The slot lists themselves: FightLayer keeps them and sees the slots this layer empties.
    Units& vecSelf() { return m_self; }
    Units& vecEnemy() { return m_enemy; }
    const std::shared_ptr<platform::Sprite>& selfContainer() const { return m_selfBox; }
    const std::shared_ptr<platform::Sprite>& enemyContainer() const { return m_enemyBox; }
    const Vexar::SharedLibraries& libraries() const { return m_libraries; }

    bool bSkip = false;

private:
    std::shared_ptr<Vexar> makeUnit(const std::shared_ptr<VexarWithPilotVO>& record, bool own);
    void fadeTroops(double alpha, std::function<void()> onComplete);
    void enterTroops();
    void tidy();
    void forEachUnit(const std::function<void(Vexar&)>& action) const;

    Vexar::SharedLibraries m_libraries;
    Units m_self;
    Units m_enemy;
    std::shared_ptr<platform::Sprite> m_selfBox = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> m_enemyBox = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::DelayedCall> m_entryStart;
    std::shared_ptr<TimelineUtil> m_timeline;
};

} // namespace vexar
