// One level of the troop technology, a row of the technology table. The player holds the level
// reached; its nine running totals feed the stats of the troop by grid band.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vexar {

class TechVO {
public:
    static constexpr std::size_t EFFECT_COUNT = 9;

    // The level.
    std::int32_t id = 0;
    // The effect this level raises: parameter (effType mod 100) - 1; below 100 a share in
    // ten-thousandths, from 100 a flat amount.
    std::int32_t effType = 0;
    // Star cost of reaching this level.
    std::int32_t star = 0;
    std::int32_t silver = 0;
    std::string info;
    // For each effect, the total of all levels up to and including this one.
    std::array<std::int32_t, EFFECT_COUNT> vecParam{};
    // For each effect, its label and current total; empty while no level has raised it.
    std::array<std::string, EFFECT_COUNT> vecInfo{};
};

} // namespace vexar
