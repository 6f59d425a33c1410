// The war bracket ("4353", Channel2U_GuildWarRec): the guilds of the war, and sixteen slots of
// which the matches fill the last ones (sixteen guilds from slot 1, eight from slot 9, ... the
// final in slot 15). When the last match received is decided and not the final, the next round's
// pairings are predicted from the winners. A match of the own guild with its time set gives the
// lobby's countdown its start. The bracket goes to GuildWarModel::initWarRec, then
// GUILD_WAR_UPDATE_WARREC refreshes the records window.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_GuildWarRec;
}

namespace vexar {

class GuildModel;
class GuildWarModel;

class GuildWarRecCMD : public WaitedAnswerCMD<protocol::Channel2U_GuildWarRec> {
public:
    static constexpr std::int32_t SLOTS = 16;

private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_GuildWarRec& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
