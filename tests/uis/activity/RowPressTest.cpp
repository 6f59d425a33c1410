/*
 * Checks how a button's name becomes a zero-based row and a claim-or-show flag, and that names
 * with another prefix, no number or a row outside the count give no press.
 */
#include "uis/activity/RowPress.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

TEST(RowPressTest, TellsTheClaimFromTheShowingButtonOfEachRow) {
    const struct {
        const char* name;
        std::optional<std::size_t> row;
        bool shows;
    } cases[] = {
        {"btn1", 0, false},
        {"btn4", 3, false},
        {"btnView1", 0, true},
        {"btnView4", 3, true},
        {"btn5", std::nullopt, false},
        {"btnView0", std::nullopt, false},
        {"btnIcon2", std::nullopt, false},
        {"btnView", std::nullopt, false},
        {"bg2", std::nullopt, false},
        {"btnView12", std::nullopt, false},
    };
    for (const auto& c : cases) {
        const auto press = RowPress::of(c.name, "btnView", 4);
        // Stops the test at a mismatch, so the row is read only when both sides hold one.
        ASSERT_EQ(press.has_value(), c.row.has_value()) << c.name;
        if (press) {
            EXPECT_EQ(press->row, *c.row) << c.name;
            EXPECT_EQ(press->shows, c.shows) << c.name;
        }
    }
}

} // namespace
} // namespace vexar
