// The game server's answer to the arena rank reward claim ("4180", Channel2U_AwardPKRank): the wait
// goes; taken, the reward counts as taken, the rank is the answer's and the mail list is rebuilt at
// once, which takes the reward mail away; a refusal shows its error and the reward stays offered.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AwardPKRank;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ArenaModel;
class MailModel;
class SelfModel;

class AwardPKRankCMD : public MessageCommand<protocol::Channel2U_AwardPKRank> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AwardPKRank& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<MailModel> m_mailModel;
};

} // namespace vexar
