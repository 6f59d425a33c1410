// Asks for the own guild's members (1) or applicants (0) ("4294", U2Channel_GuildMemberlist, page
// 0) behind the wait window; nothing is sent while the player has no guild.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class SocketService;

class GuildMemberListReqCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& data) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
