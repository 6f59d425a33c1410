// One daily battle of the table: battles 1 to 6 are of kind 1, 7 to 12 of kind 2.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class DailyBattleVO {
public:
    // Also the id sent to enter the battle.
    std::int32_t id = 0;
    // Only the Chinese editions have one; the others show the kind's name.
    std::string name;
    // The kind, 1 or 2.
    std::int32_t type = 0;
    // The player level needed to fight it.
    std::int32_t level = 0;
    std::int32_t time = 0;
    // The weekdays on which the kind is open, 1 (Monday) to 7 (Sunday), joined by ",".
    std::string day;
    // Seconds of cooldown of the kind after one of its battles.
    std::int32_t cdtime = 0;
    std::int32_t addSilver = 0;
    std::int32_t addSee = 0;
    std::int32_t tech = 0;
    std::int32_t title = 0;
};

} // namespace vexar
