// The player's rank placement ("4131"), which the server pushes at any time: the rank and its
// time, and the arena header redraws; a refusal shows its error. The wait window is not touched.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_JoinRank;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ArenaModel;

class JoinRankAckCMD : public MessageCommand<protocol::Channel2U_JoinRank> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_JoinRank& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ArenaModel> m_arenaModel;
};

} // namespace vexar
