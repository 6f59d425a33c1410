/*
 * Checks that each progress fraction sets a clip rectangle of matching width on the loading bar,
 * and that there is no clip before the first one.
 */
#include "uis/common/LoadingWnd.h"

#include "support/WindowHarness.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

TEST(LoadingWnd, TheBarFillsFromTheLeftByTheFraction) {
    testsupport::WindowHarness harness;
    const auto window = std::make_shared<LoadingWnd>();
    const auto bar = window->getChildByName("spr_loading")->asContainer()->getChildByName("progress");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->clipRect()) << "the whole bar until the first progress";

    // The widths are fractions of a 396-wide bar, so 0.25 gives 99; placing it after 1 shows that
    // the clip can shrink again.
    const struct {
        double fraction;
        double width;
    } cases[] = {{0, 0}, {0.5, 198}, {1, 396}, {0.25, 99}};
    for (const auto& c : cases) {
        window->setProgress(c.fraction);
        ASSERT_TRUE(bar->clipRect());
        EXPECT_EQ(*bar->clipRect(), (platform::Rect{0, 0, c.width, 20})) << c.fraction;
    }
}

} // namespace
} // namespace vexar
