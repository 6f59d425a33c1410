// The player's arena rank ("4217", Channel2U_PKRankInfo): the rank, the rank of the last daily
// reward and whether that reward was taken; the arena header redraws. The wait stays open for the
// challenger list that follows.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_PKRankInfo;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ArenaModel;
class SelfModel;

class PKRankInfoCMD : public MessageCommand<protocol::Channel2U_PKRankInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_PKRankInfo& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
