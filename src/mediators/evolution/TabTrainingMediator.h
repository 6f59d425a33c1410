// What the training pane does: unlocks slots, opens the mech picker for an idle slot or the mech
// preview for a training one, starts a training (asking first when the experience would pass the
// player's level) and clears one early after a confirmation. Every second it counts the two
// cards shown down and asks the server, once per filling, to end each training whose end time
// has passed; a change of the slots refills the pane on the page it shows.
// The gold unlock and the gold finish take no tap while an unlock or a finish waits for its answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "models/SelfModel.h"
#include "uis/evolution/TabTraining.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vexar {

struct EvolutionChamberData;
class PingModel;
class VexarExpConfig;
class VipConfig;

class TabTrainingMediator : public WndMediator<TabTraining> {
public:
    // The experience a training of that many hours grants a player of that level, before the
    // mode's effect: int(8 + level / 2) x hours x 60.
    static std::int32_t expectedExp(std::int32_t level, std::int32_t hours);

    TabTrainingMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void chooseMech(std::int32_t index);
    void start(const TrainingStartVO& request);
    // The level the pair's mech would reach with the training's experience.
    std::int32_t levelAfter(const TrainingStartVO& request) const;
    void tick(double now);
    void refill();
    std::shared_ptr<EvolutionChamberData> freshData() const;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<VipConfig> m_vipConf;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
    // The slots whose end has been asked for since the pane was last filled.
    std::array<bool, SelfModel::TRAINING_SLOT_COUNT> m_endAsked{};
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
