// One guild: a row of the guild list, and the player's own guild (GuildModel::selfGuildInfo).
// GuildModel::setUserGuidInfo fills it from the server's record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class GuildVO;

class GuildInfoVO {
public:
    std::int32_t nguilddbid = 0;
    std::string strname;
    std::int32_t nguildlv = 0;
    // Prosperity: raised by donations, spent on building level-ups.
    std::int32_t nresource = 0;
    // Place in the guild list, from 0.
    std::int32_t nrank = 0;
    // Place by guild-war score, from 1.
    std::int32_t nscorerank = 0;
    std::int32_t npower = 0;
    std::int32_t nkingdbid = 0;
    std::string strkingsnsid;
    std::string strkingname;
    std::int32_t ncreatetime = 0;
    std::int32_t ndismisstime = 0;
    std::int32_t nmembercount = 0;
    // The declaration.
    std::string strad;
    // The level's row; null when the guild table has no such level.
    std::shared_ptr<GuildVO> guidvo;
    std::int32_t warscore = 0;
    std::int32_t warrank = 0;
    // The player has a pending application to this guild.
    bool bApplied = false;
    std::vector<std::int32_t> vwarrankrec;
};

} // namespace vexar
