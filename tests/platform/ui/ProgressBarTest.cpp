/*
 * Checks how a progress bar sizes its fill for a value within a range, lying and upright, and that
 * it refuses a range without extent.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/display/Quad.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using platform::ProgressBar;

TEST(ProgressBarTest, TheFillCoversTheShareOfTheRange) {
    auto fill = std::make_shared<platform::Quad>(300, 20);
    ProgressBar bar(std::make_shared<platform::Quad>(300, 20, 0x333333), fill);
    // The range spans 50, so 35 lies halfway and gives 150 of 300 pixels.
    bar.setRange(10, 60);
    struct Case {
        double value;
        double width;
        bool shown;
    };
    // Values above the range fill the bar; the minimum, anything below it and NaN hide the fill.
    const Case cases[] = {{35, 150, true}, {60, 300, true}, {75, 300, true},
                          {10, 0, false},  {-4, 0, false},  {std::nan(""), 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar.setValue(c.value);
        EXPECT_EQ(fill->visible(), c.shown);
        if (c.shown) {
            EXPECT_DOUBLE_EQ(fill->width(), c.width);
        }
    }
    // The last case was NaN, which is therefore stored as the minimum.
    EXPECT_DOUBLE_EQ(bar.value(), 10);
}

TEST(ProgressBarTest, AnUprightBarFillsFromItsBottom) {
    auto fill = std::make_shared<platform::Quad>(20, 200);
    fill->setY(10);
    ProgressBar bar(nullptr, fill, ProgressBar::Direction::Vertical);
    bar.setValue(0.25);
    EXPECT_DOUBLE_EQ(fill->height(), 50);
    // The bottom edge stays at 10 + 200 = 210, so a quarter fill of 50 begins at y 160.
    EXPECT_DOUBLE_EQ(fill->y() + fill->height(), 210);
}

TEST(ProgressBarTest, AnEmptyRangeIsRefused) {
    testsupport::LogCapture log;
    ProgressBar bar(nullptr, std::make_shared<platform::Quad>(100, 10));
    bar.setValue(0.5);
    bar.setRange(5, 5);
    bar.setRange(9, 2);
    // Both refused ranges leave the default of 0 to 1 and the value in place.
    EXPECT_DOUBLE_EQ(bar.minimum(), 0);
    EXPECT_DOUBLE_EQ(bar.maximum(), 1);
    EXPECT_DOUBLE_EQ(bar.ratio(), 0.5);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 2u);
}

} // namespace
