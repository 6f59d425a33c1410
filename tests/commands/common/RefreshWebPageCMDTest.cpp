/*
 * Raises REFRESH_WEBPAGE through the dispatcher with one counted window on screen, then reads the
 * outcome from the log, the runtime and the window. The request must leave an info line and no
 * error, open no URL, set no exit code, and neither dispose nor hide the window.
 */
#include "commands/common/RefreshWebPageCMD.h"

#include "commands/common/CoreCommandsHarness.h"
#include "enums/EnumEventType.h"
#include "support/LogCapture.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>

using vexar::EnumEventType;

namespace {

class RefreshWebPageCMDTest : public ::testing::Test, public corecmdstest::CoreCommandsHarness {
protected:
    RefreshWebPageCMDTest() {
        add(platform::BeanAddition::command<vexar::RefreshWebPageCMD>(EnumEventType::REFRESH_WEBPAGE));
    }
};

// There is no hosting page on these editions: the request is noted and the client carries on.
TEST_F(RefreshWebPageCMDTest, WithoutAHostingPageOnlyNotesTheRequest) {
    auto city = std::make_shared<corecmdstest::CountedWindow>("CityWnd");
    viewManager->addView(city);
    // Capturing starts after the window is added, so adding it stays out of the error count.
    testsupport::LogCapture log;

    dispatcher().dispatch(EnumEventType::REFRESH_WEBPAGE);

    EXPECT_TRUE(log.contains(platform::LogLevel::Info, "no page to refresh"));
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);
    EXPECT_TRUE(runtime->openedUrls().empty());
    EXPECT_FALSE(runtime->exitCode().has_value());
    EXPECT_EQ(city->disposals, 0);
    EXPECT_TRUE(city->visible());
}

} // namespace
