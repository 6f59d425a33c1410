/*
 * Runs controlNumber over one table of names, prefixes and ranges, and expects either the number
 * written after the prefix or nullopt.
 */
#include "uis/common/ControlNumber.h"

#include <gtest/gtest.h>
#include <optional>

namespace vexar {
namespace {

// Several refusals are not a matter of range: "btn07" fails for its leading zero although 7 lies
// in 1..7, "btn00" fails although 0 is allowed, and "btn-1" fails although the range starts at -5.
// "btn99999999999" does not fit an int32 and must not wrap round into a valid number.
TEST(ControlNumberTest, ReadsTheNumberOfANameMadeOfThePrefixAndANumberInRange) {
    const struct {
        const char* name;
        const char* prefix;
        std::int32_t lowest;
        std::int32_t highest;
        std::optional<std::int32_t> number;
    } cases[] = {
        {"btn3", "btn", 1, 7, 3},
        {"btn1", "btn", 1, 7, 1},
        {"btn7", "btn", 1, 7, 7},
        {"btnCharge0", "btnCharge", 0, 7, 0},
        {"vexarBtn_10", "vexarBtn_", 1, 10, 10},
        // Out of range, on either side.
        {"btn8", "btn", 1, 7, std::nullopt},
        {"btn0", "btn", 1, 7, std::nullopt},
        {"btn12", "btn", 1, 9, std::nullopt},
        // Another prefix, or the prefix with more letters after it.
        {"icon3", "btn", 1, 7, std::nullopt},
        {"Btn3", "btn", 1, 7, std::nullopt},
        {"btnView3", "btn", 1, 7, std::nullopt},
        {"btncharge", "btn", 1, 7, std::nullopt},
        // No number, or one that is not written plainly.
        {"btn", "btn", 1, 7, std::nullopt},
        {"btn3a", "btn", 1, 7, std::nullopt},
        {"btn07", "btn", 1, 7, std::nullopt},
        {"btn00", "btn", 0, 7, std::nullopt},
        {"btn-1", "btn", -5, 7, std::nullopt},
        {"btn+1", "btn", 1, 7, std::nullopt},
        {"btn 1", "btn", 1, 7, std::nullopt},
        {"btn99999999999", "btn", 1, 2147483647, std::nullopt},
        {"", "btn", 1, 7, std::nullopt},
    };
    // The message repeats the whole case, since the line of the failure is the same for every row.
    for (const auto& c : cases) {
        EXPECT_EQ(controlNumber(c.name, c.prefix, c.lowest, c.highest), c.number)
            << c.name << " after " << c.prefix << " in " << c.lowest << ".." << c.highest;
    }
}

} // namespace
} // namespace vexar
