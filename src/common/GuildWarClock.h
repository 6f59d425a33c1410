// The whole seconds from the server clock's now to a server time of the guild war (the next
// action, the end of a war event), cut toward zero and held within 32 bits, so a time far off
// or long past gives the largest or smallest wait rather than a wrapped one. Read by the war
// map's commands and its window.
#pragma once

#include <cstdint>

namespace vexar {

class GuildWarClock final {
public:
    GuildWarClock() = delete;

    // A clock not yet known (not a number) gives 0: no wait can be reckoned from it.
    static std::int32_t secondsUntil(double then, double now);
};

} // namespace vexar
