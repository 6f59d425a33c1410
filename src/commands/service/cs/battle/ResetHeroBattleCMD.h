// The count purchase's answer ("4260", Channel2U_ResetHeroBattle). Bought: the stage's fights
// today start again from 0, one more purchase is counted, and the campaign windows refresh.
// Refused: the error-code alert. A stage the campaign does not hold is logged and nothing changes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ResetHeroBattle;
}

namespace vexar {

class BattleModel;

class ResetHeroBattleCMD : public WaitedAnswerCMD<protocol::Channel2U_ResetHeroBattle> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ResetHeroBattle& answer) override;

    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
