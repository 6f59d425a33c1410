// The answer to entering the guild ("4291", Channel2U_EnterGuild): the day's donations, sign-in
// and shop counts into the own record, the guild's record and its buildings into the model, then
// the guild's resources and SHOW_GUILD. A refusal shows its error text.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_EnterGuild;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildBuildConfig;
class GuildModel;

class EnterGuildAckCMD : public MessageCommand<protocol::Channel2U_EnterGuild> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_EnterGuild& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildBuildConfig> m_guildBuildConfig;
};

} // namespace vexar
