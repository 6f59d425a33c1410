// One row of the mech experience table: the total experience at which a mech reaches a level,
// for each quality.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vexar {

class VexarExpVO {
public:
    static constexpr std::size_t QUALITY_COUNT = 5;

    std::int32_t level = 0;
    // Entry q - 1 for quality q (C, B, A, S, SS).
    std::array<std::int32_t, QUALITY_COUNT> vecExp{};
};

} // namespace vexar
