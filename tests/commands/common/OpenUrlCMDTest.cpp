/*
 * Sends OPEN_URL through the harness dispatcher and reads from the fake runtime which addresses
 * were opened. Text is opened as it stands while the window, the stack and the exit code stay
 * untouched; other data opens nothing and logs an error.
 */
#include "commands/common/OpenUrlCMD.h"

#include "commands/common/CoreCommandsHarness.h"
#include "enums/EnumEventType.h"
#include "support/LogCapture.h"
#include "views/TQViewManager.h"

#include <any>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using vexar::EnumEventType;

namespace {

class OpenUrlCMDTest : public ::testing::Test, public corecmdstest::CoreCommandsHarness {
protected:
    OpenUrlCMDTest() { add(platform::BeanAddition::command<vexar::OpenUrlCMD>(EnumEventType::OPEN_URL)); }
};

TEST_F(OpenUrlCMDTest, OpensTheAddressAndLeavesTheGameAsItWas) {
    auto market = std::make_shared<corecmdstest::CountedWindow>("MarketWnd");
    viewManager->addView(market);

    dispatcher().dispatch(EnumEventType::OPEN_URL, std::string("https://shop.example.com/pay?item=3"));

    EXPECT_EQ(runtime->openedUrls(), (std::vector<std::string>{"https://shop.example.com/pay?item=3"}));
    EXPECT_TRUE(market->visible());
    EXPECT_EQ(viewManager->stackView().size(), 1u);
    EXPECT_FALSE(runtime->exitCode().has_value());
}

TEST_F(OpenUrlCMDTest, DataThatIsNoTextOpensNothing) {
    testsupport::LogCapture log;
    // The third value is a const char* inside the std::any, not a std::string, so a cast to
    // std::string fails on it as on the empty one and the int: three errors in all.
    for (const std::any& data : {std::any{}, std::any{42}, std::any{"a C string"}}) {
        dispatcher().dispatch(EnumEventType::OPEN_URL.name(), data);
    }
    EXPECT_TRUE(runtime->openedUrls().empty());
    EXPECT_EQ(log.count(platform::LogLevel::Error), 3u);
}

} // namespace
