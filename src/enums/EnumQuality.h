// The quality scale of mechs and eggs; an egg is named by its quality everywhere (A 3, S 4, SS 5).
#pragma once

#include <cstdint>

namespace vexar {

struct EnumQuality {
    static constexpr std::int32_t QUALITY_C = 1;
    static constexpr std::int32_t QUALITY_B = 2;
    static constexpr std::int32_t QUALITY_A = 3;
    static constexpr std::int32_t QUALITY_S = 4;
    static constexpr std::int32_t QUALITY_SS = 5;
};

} // namespace vexar
