// The kinds of the player's personal guild-war log (the type of a personal log push);
// GuildWarModel::addUserMsg turns kind n into the text WAR_USER_LOG_n.
#pragma once

#include <cstdint>

namespace vexar {

class EnumWarUserLogType final {
public:
    EnumWarUserLogType() = delete;

    // Moved to an undefended tile and took it.
    static constexpr std::int32_t waruserlog_movenofight = 0;
    static constexpr std::int32_t waruserlog_winnomove = 1;
    static constexpr std::int32_t waruserlog_winmove = 2;
    // Attacked, lost, back to the own ship, and the tile lost.
    static constexpr std::int32_t waruserlog_lose_losttile = 3;
    static constexpr std::int32_t waruserlog_lose = 4;
    static constexpr std::int32_t waruserlog_beattack_win = 5;
    static constexpr std::int32_t waruserlog_attackship_failed = 6;
    static constexpr std::int32_t waruserlog_attackship_win = 7;
    static constexpr std::int32_t waruserlog_attacktile_failed = 8;
    // A player reached a number of kills in a row.
    static constexpr std::int32_t waruserlog_continue_kill = 9;
    static constexpr std::int32_t waruserlog_total_kill = 10;
};

} // namespace vexar
