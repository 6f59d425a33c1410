#include "models/vo/CollectVO.h"

#include <array>

namespace vexar {
namespace {

struct Step {
    std::int32_t upTo;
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

template <std::size_t N> std::int32_t stepValue(const std::array<Step, N>& steps, std::int32_t key, std::int32_t top) {
    for (const Step& step : steps) {
        if (key <= step.upTo) {
            return step.value;
        }
    }
    return top;
}

} // namespace

std::int32_t CollectVO::getCurrGold() const {
    return stepValue(PRICES, count + 1, TOP_PRICE);
}

std::int32_t CollectVO::getCurrSilver(std::int32_t playerLevel) const {
    const std::int64_t twice = 2 * static_cast<std::int64_t>(stepValue(BASES, playerLevel, TOP_BASE));
    return static_cast<std::int32_t>(twice + twice / RISE_PARTS * count);
}

} // namespace vexar
