/*
 * Decides from plain arguments whether a city badge lights or a button shows, and keeps no state
 * between calls. The lists of reached and claimed gifts are optional because they may not have
 * arrived yet; a rule that needs one answers false until it is there. Quality timers and list
 * membership go through the small helpers at the top. The new-server end date is split, parsed and
 * turned into Unix seconds, and is then compared with the server time. One rule also writes to its
 * input: newServerBadge marks the activities it scans.
 */
#include "models/CityBadges.h"

#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

namespace vexar {
namespace {

constexpr std::int32_t FIRST_CAPACITY = 2;
constexpr std::int32_t LEVELS_PER_PLACE = 5;
constexpr std::int32_t MAX_CAPACITY = 7;
constexpr std::int32_t A_FREE_PER_DAY = 5;
constexpr double A_WAIT = 600;
constexpr double S_WAIT = 86400;
constexpr double SS_WAIT = 259200;
constexpr std::int32_t SUMMER_HOURS = 4;
constexpr std::int32_t WINTER_HOURS = 5;

bool contains(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::ranges::find(list, id) != list.end();
}

// A quality without a record has not waited. The limit is inclusive, so exactly 86400 seconds
// after the last S opening counts.
bool waited(const std::map<std::int32_t, CityBadges::FreeEgg>& eggs, std::int32_t quality, double serverTime,
            double wait) {
    const auto found = eggs.find(quality);
    return found != eggs.end() && serverTime - found->second.nlastfreetime >= wait;
}

// The whole text has to be a decimal number that fits 32 bits: "08" gives 8, while "", "12a" and "
// 7" give nothing.
std::optional<std::int32_t> wholeNumber(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Empty parts are kept, so "2024-5-" yields three parts and the empty last one is refused later by
// wholeNumber. The parts are views into the text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

} // namespace

std::int32_t CityBadges::troopCapacity(std::int32_t level) {
    // Also keeps a negative level at 2, where the division below would take places away.
    if (level < LEVELS_PER_PLACE) {
        return FIRST_CAPACITY;
    }
    // Integer division gives the steps: level 24 gives 2 + 4 = 6, level 25 gives 7, and level 30
    // would give 8 but is held at 7.
    return std::min(MAX_CAPACITY, FIRST_CAPACITY + level / LEVELS_PER_PLACE);
}

bool CityBadges::formationBadge(const PlayerVO& player) {
    // A place counts as filled only when its slot exists and holds a vexar.
    const auto filled = std::ranges::count_if(player.troopVec1, [](const auto& slot) { return slot && slot->vexar; });
    return filled < troopCapacity(player.level);
}

bool CityBadges::activityBadge(bool signedUp, std::int32_t level, std::span<const LevelGift> levelGifts,
                               const std::optional<std::vector<std::int32_t>>& claimed) {
    // Tested before the claimed list, so a missing sign-in lights the badge even while that list
    // is unknown.
    if (!signedUp) {
        return true;
    }
    return claimed && std::ranges::any_of(levelGifts, [&](const LevelGift& gift) {
               return gift.level <= level && !contains(*claimed, gift.id);
           });
}

bool CityBadges::mailBadge(std::span<const bool> readFlags) {
    return std::ranges::find(readFlags, false) != readFlags.end();
}

bool CityBadges::newServerBadge(std::vector<NewServerAct>& acts, const std::optional<std::vector<std::int32_t>>& available,
                                const std::optional<std::vector<std::int32_t>>& claimed) {
    if (!available || !claimed) {
        return false;
    }
    for (NewServerAct& act : acts) {
        if (contains(*claimed, act.id)) {
            continue;
        }
        // Claimed activities, and those after the first hit, are not reached here and keep the
        // bFinish they had.
        act.bFinish = contains(*available, act.id);
        if (act.bFinish && (act.totalNum <= 0 || act.countAwarded < act.totalNum)) {
            return true;
        }
    }
    return false;
}

bool CityBadges::eggBadge(double serverTime, const std::map<std::int32_t, FreeEgg>& eggs) {
    const auto a = eggs.find(QUALITY_A);
    if (a == eggs.end()) {
        return false;
    }
    // The daily count limits A alone: with 5 A eggs taken today, an S egg that has waited a day
    // still lights the badge.
    return (a->second.ncount < A_FREE_PER_DAY && serverTime - a->second.nlastfreetime >= A_WAIT) ||
           waited(eggs, QUALITY_S, serverTime, S_WAIT) || waited(eggs, QUALITY_SS, serverTime, SS_WAIT);
}

bool CityBadges::anniversaryVisible(const std::optional<std::vector<std::int32_t>>& available,
                                    const std::optional<std::vector<std::int32_t>>& claimed) {
    return available && claimed && contains(*available, ANNIVERSARY_GIFT) && !contains(*claimed, ANNIVERSARY_GIFT);
}

std::optional<double> CityBadges::newServerEnd(std::string_view overTime, bool westernEdition, bool summer) {
    const std::vector<std::string_view> parts = split(overTime, '-');
    if (parts.size() < 3) {
        return std::nullopt;
    }
    std::vector<std::int32_t> numbers;
    // The hour is optional, and parts after the fourth are not read.
    for (std::size_t index = 0; index < std::min<std::size_t>(parts.size(), 4); ++index) {
        const auto number = wholeNumber(parts[index]);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    std::tm date{};
    // std::tm counts years from 1900 and months from 0.
    date.tm_year = numbers[0] - 1900;
    date.tm_mon = numbers[1] - 1;
    date.tm_mday = numbers[2];
    date.tm_hour = numbers.size() > 3 ? numbers[3] : 0;
    // Lets mktime find out whether daylight saving applies on that date.
    date.tm_isdst = -1;
    if (westernEdition) {
        const auto utc = static_cast<double>(timegm(&date));
        // The summer flag, not the date, picks the shift: "2024-7-1-10" in summer becomes 14:00
        // UTC.
        return utc + (summer ? SUMMER_HOURS : WINTER_HOURS) * 3600.0;
    }
    return static_cast<double>(std::mktime(&date));
}

bool CityBadges::newServerOver(std::string_view overTime, double serverTime, bool westernEdition, bool summer) {
    const auto end = newServerEnd(overTime, westernEdition, summer);
    // An unreadable date is never over, and neither is the end second itself.
    return end && *end < serverTime;
}

} // namespace vexar
