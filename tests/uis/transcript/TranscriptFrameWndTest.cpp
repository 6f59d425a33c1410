// The campaign road's frame on the two design widths: the close and return buttons stand at the
// screen's edges.
#include "support/WindowHarness.h"
#include "uis/transcript/TranscriptFamilyWnd.h"

#include <gtest/gtest.h>

namespace campaignroad {
namespace {

TEST(TranscriptFrameWnd, OnTheWideStageTheCloseAndReturnButtonsMoveOutwardsBy88) {
    for (const double width : {960.0, 1136.0}) {
        testsupport::WindowHarness harness("en", nullptr, width);
        const auto window = std::make_shared<vexar::TranscriptFamilyWnd>();
        const double shift = width == 1136.0 ? 88 : 0;
        const auto close = window->getChildByName("btnclose");
        const auto back = window->getChildByName("btnreturn");
        ASSERT_TRUE(close && back) << width;
        EXPECT_DOUBLE_EQ(close->x(), 895 + shift) << width;
        EXPECT_DOUBLE_EQ(back->x(), 5 - shift) << width;
        window->dispose();
    }
}

} // namespace
} // namespace campaignroad
