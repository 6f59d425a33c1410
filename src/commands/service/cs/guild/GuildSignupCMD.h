// The answer to the supplies sign-in ("4481", Channel2U_GuildSignUp): for the own guild the day is
// signed, the awards above 0 show in the gift viewer (energy, prestige, silver) and
// UPDATE_GUILD_SIGN refreshes the supplies. The awards themselves come by the player's pushes.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_GuildSignUp;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class GuildSignupCMD : public MessageCommand<protocol::Channel2U_GuildSignUp> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildSignUp& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
