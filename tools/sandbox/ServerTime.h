// The time as the game server's answers tell it: "$NOW", the server's clock in whole seconds, and
// the world boss's war of that moment from the served schedule (BossWars): "$BOSS_BEGIN" when the
// war running now, or else the next, begins, "$BOSS_OPEN" 1 while it runs and 0 between wars, and
// "$BOSS_NEXT" when the war after it begins. The tests give it a clock they set.
#pragma once

#include "sandbox/BossWars.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class WallClock;
} // namespace platform

namespace vexar::sandbox {

class ServerTime final {
public:
    // The clock must outlive the time. Without wars the "$BOSS_" names stand for nothing.
    ServerTime(const platform::WallClock& clock, std::optional<BossWars> wars);

    // The machine's clock, with no wars.
    static const ServerTime& system();

    std::time_t now() const;
    // What a name stands for now; nothing for a name of no time.
    std::optional<std::string> value(std::string_view name) const;
    // The same for the start-up check: fixed times of this era, a war running.
    static std::optional<std::string> sampleValue(std::string_view name);

private:
    const platform::WallClock& m_clock;
    std::optional<BossWars> m_wars;
};

} // namespace vexar::sandbox
