// The answer to buying challenges ("4228"): the wait goes; bought, the challenges left are the
// server's count, the purchase counts towards the next price and the arena header redraws; a
// refusal shows its error and changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AddPKCount;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ArenaModel;
class SelfModel;

class AddChallengeCountAckCMD : public MessageCommand<protocol::Channel2U_AddPKCount> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AddPKCount& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
