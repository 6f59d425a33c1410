// The notice to the player a management act concerns ("4321", Channel2U_GuildManageMember):
// accepted, kicked out, made officer or leader, or denied, each an alert naming the guild
// (escaped); a kicked-out player leaves the guild, and goes back to the city when he had opened
// its home (at the end of a fight on screen, not in its middle).
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_GuildManageMember;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class TQViewManager;

class GuildManageCMD : public MessageCommand<protocol::Channel2U_GuildManageMember> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildManageMember& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
