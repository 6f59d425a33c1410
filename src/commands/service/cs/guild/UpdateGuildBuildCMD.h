// The building push ("4311", Channel2U_UpdateGuildBuild): the held building of that type takes the
// new level and UPDATE_GUILDINFO refreshes the guild windows; a type without a building is
// ignored.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_UpdateGuildBuild;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class UpdateGuildBuildCMD : public MessageCommand<protocol::Channel2U_UpdateGuildBuild> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UpdateGuildBuild& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
