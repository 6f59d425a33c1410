/*
 * Answers the names a script may use for the time, either from a live clock and an optional war
 * schedule or, for the start-up check, from fixed constants. The two lookups know the same four
 * names, so a name added to one belongs in the other too.
 */
#include "sandbox/ServerTime.h"

#include "platform/time/Clock.h"

#include <cmath>

namespace vexar::sandbox {
namespace {

// A moment of this era for the start-up check, so a script may reckon back from it ($NOW-3600)
// into an unsigned time; a war of the sample day runs at it.
constexpr std::time_t SAMPLE_NOW = 1767225600;
constexpr std::time_t SAMPLE_BEGIN = SAMPLE_NOW - 600;
// With the values above, the sample moment lies 600 seconds into a war begun at 1767225000, and
// the next begins at 1767253800.
constexpr std::time_t SAMPLE_NEXT = SAMPLE_BEGIN + 8 * 3600;

} // namespace

ServerTime::ServerTime(const platform::WallClock& clock, std::optional<BossWars> wars)
    : m_clock(clock), m_wars(std::move(wars)) {}

const ServerTime& ServerTime::system() {
    static const platform::SystemWallClock clock;
    // Keeps a reference to the clock, which is therefore static too and declared first, so that it
    // is destroyed last.
    static const ServerTime time(clock, std::nullopt);
    return time;
}

std::time_t ServerTime::now() const {
    // Rounds down before the cast, which alone would round towards zero: -0.5 gives -1, not 0.
    return static_cast<std::time_t>(std::floor(m_clock.nowSeconds()));
}

std::optional<std::string> ServerTime::value(std::string_view name) const {
    const std::time_t moment = now();
    if (name == "NOW") {
        return std::to_string(moment);
    }
    if (!m_wars) {
        return std::nullopt;
    }
    if (name == "BOSS_BEGIN" || name == "BOSS_OPEN") {
        // The war found may not have begun yet, so its running flag decides between "1" and "0";
        // without a war both names stand for nothing.
        const auto war = m_wars->at(moment);
        return !war ? std::nullopt
                    : std::optional<std::string>(name == "BOSS_OPEN" ? (war->running ? "1" : "0")
                                                                     : std::to_string(war->begin));
    }
    if (name == "BOSS_NEXT") {
        const auto war = m_wars->after(moment);
        return war ? std::optional<std::string>(std::to_string(war->begin)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> ServerTime::sampleValue(std::string_view name) {
    if (name == "NOW") {
        return std::to_string(SAMPLE_NOW);
    }
    if (name == "BOSS_BEGIN") {
        return std::to_string(SAMPLE_BEGIN);
    }
    if (name == "BOSS_OPEN") {
        return "1";
    }
    if (name == "BOSS_NEXT") {
        return std::to_string(SAMPLE_NEXT);
    }
    return std::nullopt;
}

} // namespace vexar::sandbox
