// The answer to changing opponents ("4226"): the wait goes; a refusal shows its error. The new
// challengers come as a challenger list of their own.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_RefrashPKRank;
}

namespace vexar {

class RefreshChallengeCMD : public WaitedAnswerCMD<protocol::Channel2U_RefrashPKRank, AnswerCode::ERET> {
private:
    void answered(const protocol::Channel2U_RefrashPKRank& answer) override;
};

} // namespace vexar
