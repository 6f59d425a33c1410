// Drives the unit layer: plays the troops' entry and puts the attack effects layer above it, dims
// and tidies the troops around each attack, applies a step's buffs, SP and HP to the units when
// its fire has ended, marks the dizzy units at each new round and passes on the speed and skip.
#pragma once

#include "mediators/ViewMediator.h"
#include "views/fight/VexarLayer.h"

#include <cstdint>
#include <memory>

namespace platform {
class SoundManager;
}

namespace vexar {

class FightInfoVO;
class FightModel;
class SelfModel;

class VexarLayerMediator : public ViewMediator<VexarLayer> {
protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void showReadyAnim();
    void startAttack(const FightInfoVO& step);
    void fireEnd();
    void applyBuffs(const FightInfoVO& step);
    void applyHealth(const FightInfoVO& step);

    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::SoundManager> m_sounds;
    std::int32_t m_lastRound = -1;
};

} // namespace vexar
