// The game server's answer to a levy (4239): the wait window goes; on success the levies made
// today and the lottery's draws left are taken from it and UPDATE_COLLECT refreshes the studio;
// a refusal shows its error text and changes nothing.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_TakeBuildAward;
}

namespace vexar {

class LotteryModel;
class SelfModel;

class TakeBuildAwardCMD : public WaitedAnswerCMD<protocol::Channel2U_TakeBuildAward> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_TakeBuildAward& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
