// The game server's answer to the arena rank reward claim ("4180", Channel2U_AwardPKRank): the wait
// goes; taken, the reward counts as taken, the rank is the answer's and the mail list is rebuilt at
// once, which takes the reward mail away; a refusal shows its error and the reward stays offered.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AwardPKRank;
}

namespace vexar {

class ArenaModel;
class MailModel;
class SelfModel;

class AwardPKRankCMD : public WaitedAnswerCMD<protocol::Channel2U_AwardPKRank> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AwardPKRank& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<MailModel> m_mailModel;
};

} // namespace vexar
