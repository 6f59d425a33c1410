// Asks for the whole guild list ("4292", page 0) without the wait window, and notes the server
// time of the request so the list tab asks again only after 120 s.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class GuildModel;
class PingModel;
class SocketService;

class GuildListReqCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
