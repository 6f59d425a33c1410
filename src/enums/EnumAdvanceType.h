// The named advance steps, 1 to 29. Nothing in the client reads them: an advance level is used
// as the plain number VexarVO::plusLv holds.
#pragma once

#include <cstdint>

namespace vexar {

// Gives each step from 1 to 29 a compile-time constant equal to the number in its name, with none
// for zero. The constants are plain std::int32_t values, not an enum type, so they compare
// directly with an integer level and the compiler does not check that a level lies within the
// range.
class EnumAdvanceType final {
public:
    // No object can be made: the class serves only as a scope, and a constant is reached as
    // EnumAdvanceType::ADVANCE_5, which is 5.
    EnumAdvanceType() = delete;

    static constexpr std::int32_t ADVANCE_1 = 1;
    static constexpr std::int32_t ADVANCE_2 = 2;
    static constexpr std::int32_t ADVANCE_3 = 3;
    static constexpr std::int32_t ADVANCE_4 = 4;
    static constexpr std::int32_t ADVANCE_5 = 5;
    static constexpr std::int32_t ADVANCE_6 = 6;
    static constexpr std::int32_t ADVANCE_7 = 7;
    static constexpr std::int32_t ADVANCE_8 = 8;
    static constexpr std::int32_t ADVANCE_9 = 9;
    static constexpr std::int32_t ADVANCE_10 = 10;
    static constexpr std::int32_t ADVANCE_11 = 11;
    static constexpr std::int32_t ADVANCE_12 = 12;
    static constexpr std::int32_t ADVANCE_13 = 13;
    static constexpr std::int32_t ADVANCE_14 = 14;
    static constexpr std::int32_t ADVANCE_15 = 15;
    static constexpr std::int32_t ADVANCE_16 = 16;
    static constexpr std::int32_t ADVANCE_17 = 17;
    static constexpr std::int32_t ADVANCE_18 = 18;
    static constexpr std::int32_t ADVANCE_19 = 19;
    static constexpr std::int32_t ADVANCE_20 = 20;
    static constexpr std::int32_t ADVANCE_21 = 21;
    static constexpr std::int32_t ADVANCE_22 = 22;
    static constexpr std::int32_t ADVANCE_23 = 23;
    static constexpr std::int32_t ADVANCE_24 = 24;
    static constexpr std::int32_t ADVANCE_25 = 25;
    static constexpr std::int32_t ADVANCE_26 = 26;
    static constexpr std::int32_t ADVANCE_27 = 27;
    static constexpr std::int32_t ADVANCE_28 = 28;
    static constexpr std::int32_t ADVANCE_29 = 29;
};

} // namespace vexar
