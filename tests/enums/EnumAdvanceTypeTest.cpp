// The advance steps run from 1 to 29 without a gap, in the order of their names.
#include "enums/EnumAdvanceType.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

using vexar::EnumAdvanceType;

TEST(EnumAdvanceType, TheStepsRunFromOneToTwentyNine) {
    const std::array<std::int32_t, 29> steps = {
        EnumAdvanceType::ADVANCE_1,
        EnumAdvanceType::ADVANCE_2,
        EnumAdvanceType::ADVANCE_3,
        EnumAdvanceType::ADVANCE_4,
        EnumAdvanceType::ADVANCE_5,
        EnumAdvanceType::ADVANCE_6,
        EnumAdvanceType::ADVANCE_7,
        EnumAdvanceType::ADVANCE_8,
        EnumAdvanceType::ADVANCE_9,
        EnumAdvanceType::ADVANCE_10,
        EnumAdvanceType::ADVANCE_11,
        EnumAdvanceType::ADVANCE_12,
        EnumAdvanceType::ADVANCE_13,
        EnumAdvanceType::ADVANCE_14,
        EnumAdvanceType::ADVANCE_15,
        EnumAdvanceType::ADVANCE_16,
        EnumAdvanceType::ADVANCE_17,
        EnumAdvanceType::ADVANCE_18,
        EnumAdvanceType::ADVANCE_19,
        EnumAdvanceType::ADVANCE_20,
        EnumAdvanceType::ADVANCE_21,
        EnumAdvanceType::ADVANCE_22,
        EnumAdvanceType::ADVANCE_23,
        EnumAdvanceType::ADVANCE_24,
        EnumAdvanceType::ADVANCE_25,
        EnumAdvanceType::ADVANCE_26,
        EnumAdvanceType::ADVANCE_27,
        EnumAdvanceType::ADVANCE_28,
        EnumAdvanceType::ADVANCE_29,
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i], static_cast<std::int32_t>(i) + 1) << "ADVANCE_" << i + 1;
    }
}

} // namespace
