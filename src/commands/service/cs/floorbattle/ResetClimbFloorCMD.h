// The tower after a reset ("4439", Channel2U_ResetClimbFloor): the whole state from the server but
// the resets a day, then UPDATE_FLOORDATA; a refusal shows its error and changes nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ResetClimbFloor;
}

namespace vexar {

class BattleModel;

class ResetClimbFloorCMD : public WaitedAnswerCMD<protocol::Channel2U_ResetClimbFloor> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ResetClimbFloor& answer) override;

    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
