// The answer to clearing the challenge cooldown ("4230"): the wait goes; cleared, the next
// challenge is allowed at once and the arena header redraws; a refusal shows its error.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ClearPKCDTime;
}

namespace vexar {

class SelfModel;

class ResetChallengeCDAckCMD : public WaitedAnswerCMD<protocol::Channel2U_ClearPKCDTime, AnswerCode::ERET> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ClearPKCDTime& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
