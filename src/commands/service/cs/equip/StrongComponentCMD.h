// The one-level answer ("4135", Channel2U_StrongComponent): the piece takes its new stored level;
// UPDATE_EQUIP refreshes the windows showing it, the strengthen tab plays the critical effect
// (ncrite above 1) or the plain one with the levels gained, and a piece worn in the main troop
// shows the combat-power effect from the power before. A piece the player does not hold is
// logged and changes nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_StrongComponent;
}

namespace vexar {

class SelfModel;

class StrongComponentCMD : public WaitedAnswerCMD<protocol::Channel2U_StrongComponent> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_StrongComponent& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
