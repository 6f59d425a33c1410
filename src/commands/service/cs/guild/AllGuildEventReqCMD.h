// Asks for the own guild's event log ("4314", U2Channel_GuildEvent), without the wait window.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class GuildModel;
class SocketService;

class AllGuildEventReqCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
