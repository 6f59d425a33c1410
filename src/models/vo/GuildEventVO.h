// One line of the guild event log, built by GuildModel::addEvent: the acting player's picture
// and level, the time as text, the line with colour markup and, for donations and guild-war
// results, the short line the hall lists.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class GuildEventVO {
public:
    std::int32_t headID = 0;
    std::string iconUrl;
    std::int32_t level = 0;
    std::string strTime;
    // Empty for kinds without a text.
    std::string strContent;
    // Empty but for donations and guild-war results.
    std::string strShort;
};

} // namespace vexar
