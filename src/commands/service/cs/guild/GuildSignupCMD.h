// The answer to the supplies sign-in ("4481", Channel2U_GuildSignUp): for the own guild the day is
// signed, the awards above 0 show in the gift viewer (energy, prestige, silver) and
// UPDATE_GUILD_SIGN refreshes the supplies. The awards themselves come by the player's pushes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_GuildSignUp;
}

namespace vexar {

class GuildModel;

class GuildSignupCMD : public WaitedAnswerCMD<protocol::Channel2U_GuildSignUp> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_GuildSignUp& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
