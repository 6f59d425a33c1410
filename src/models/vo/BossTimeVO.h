// One daily start slot of the world boss, read from the "bossconf" table. BossWarModel overwrites
// its time with the slot's instant on the current day each time it computes the begin time.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class BossTimeVO {
public:
    // The position in the table's list, from 0.
    std::int32_t id = 0;
    // The hour as the table writes it.
    std::string timeStr;
    // First the hour; after each begin-time computation the slot's start in server seconds.
    double time = 0;
};

} // namespace vexar
