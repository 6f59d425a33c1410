// The answer to buying challenges ("4228"): the wait goes; bought, the challenges left are the
// server's count, the purchase counts towards the next price and the arena header redraws; a
// refusal shows its error and changes nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AddPKCount;
}

namespace vexar {

class ArenaModel;
class SelfModel;

class AddChallengeCountAckCMD : public WaitedAnswerCMD<protocol::Channel2U_AddPKCount, AnswerCode::ERET> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AddPKCount& answer) override;

    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
