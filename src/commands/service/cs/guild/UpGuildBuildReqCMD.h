// Asks to raise a guild building ("4308", U2Channel_UpGradeGuildBuild with the own guild and the
// type); raised by the OK of the guild home's level-up confirmation. The server checks the
// prosperity and the levels.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class GuildModel;
class SocketService;

class UpGuildBuildReqCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& data) override;

private:
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
