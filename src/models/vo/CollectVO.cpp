#include "models/vo/CollectVO.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vexar {
namespace {

struct Step {
    std::int64_t upTo;
    std::int32_t value;
};

// The price of the k-th levy of the day, k counted from 1.
constexpr std::array<Step, 5> PRICES{{{1, 10}, {4, 20}, {10, 40}, {20, 70}, {40, 100}}};
constexpr std::int32_t TOP_PRICE = 150;

// The silver base of the player's level.
constexpr std::array<Step, 9> BASES{{{10, 20000},
                                     {20, 21000},
                                     {30, 23000},
                                     {40, 25000},
                                     {50, 28000},
                                     {60, 31000},
                                     {70, 35000},
                                     {80, 40000},
                                     {90, 50000}}};
constexpr std::int32_t TOP_BASE = 60000;
constexpr std::int64_t RISE_PARTS = 50;

template <std::size_t N> std::int32_t stepValue(const std::array<Step, N>& steps, std::int64_t key, std::int32_t top) {
    for (const Step& step : steps) {
        if (key <= step.upTo) {
            return step.value;
        }
    }
    return top;
}

} // namespace

std::int32_t CollectVO::getCurrGold() const {
    // The ordinal in 64 bits: a count at the 32-bit maximum has the top price, not the first.
    return stepValue(PRICES, static_cast<std::int64_t>(count) + 1, TOP_PRICE);
}

std::int32_t CollectVO::getCurrSilver(std::int32_t playerLevel) const {
    const std::int64_t twice = 2 * static_cast<std::int64_t>(stepValue(BASES, playerLevel, TOP_BASE));
    const std::int64_t silver = twice + twice / RISE_PARTS * count;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(silver, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace vexar
