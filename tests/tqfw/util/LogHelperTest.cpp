/*
 * Checks how LogHelper passes messages on to a debug console and to the trace output. Before init
 * it drops them; after init each call to Trace, and each line of the platform log, appears in both
 * places with a channel letter and a prefix for its level. The logger is a single shared instance
 * that takes over the platform log at init and gives it back at shutdown, so the fixture shuts it
 * down after each test. The two captures show which side received a line.
 */
#include "tqfw/util/LogHelper.h"

#include "platform/console/DebugConsole.h"
#include "platform/time/Clock.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using platform::LogLevel;
using vexar::LogHelper;

namespace {

class LogHelperTest : public ::testing::Test {
protected:
    void TearDown() override { LogHelper::getInstance().shutdown(); }

    // The console's own copy to the trace output is off, so traced() holds only the logger's lines.
    std::shared_ptr<platform::DebugConsole> makeConsole() {
        platform::DebugConsole::Settings settings;
        settings.copyToTrace = false;
        return std::make_shared<platform::DebugConsole>(settings, clock);
    }

    // Joins channel and message, as in "W:text", so one comparison covers routing, content and
    // order.
    std::vector<std::string> channelsAndMessages(const platform::DebugConsole& console) const {
        std::vector<std::string> result;
        for (const auto& line : console.lines()) {
            result.push_back(line.channel + ":" + line.message);
        }
        return result;
    }

    // Declared first so that it outlives the logger's hold on the platform log.
    testsupport::LogCapture platformLogBefore;
    // Captures the trace output, which the logger writes to in addition to the console.
    testsupport::TraceCapture traced;
    platform::ManualWallClock clock{1467331200};
    LogHelper& logger = LogHelper::getInstance();
};

} // namespace

TEST_F(LogHelperTest, SilentUntilInit) {
    auto console = makeConsole();
    // Dropped and not saved for later: after init the console shows "after" alone.
    logger.Trace(this, "before the console");
    EXPECT_FALSE(logger.enabled());
    EXPECT_TRUE(traced.lines().empty());

    logger.init(console);
    EXPECT_TRUE(logger.enabled());
    logger.Trace(this, "after");
    EXPECT_EQ(channelsAndMessages(*console), std::vector<std::string>{"I:after"});
}

TEST_F(LogHelperTest, EachLevelGoesToItsChannelWithItsPrefix) {
    struct Case {
        std::uint32_t level;
        std::string channel;
        std::string traced;
        LogLevel consoleLevel;
    };
    // The last two levels are not among the named ones and are treated as INFO.
    const Case cases[] = {
        {LogHelper::INFO, "I", "[INFO] m", LogLevel::Info},
        {LogHelper::WARNING, "W", "[WARN] m", LogLevel::Warning},
        {LogHelper::ERROR, "E", "[ERRO] m", LogLevel::Error},
        {LogHelper::FALTAL, "F", "[FATL] m", LogLevel::Fatal},
        {1, "I", "[INFO] m", LogLevel::Info},
        {0xFFFFFF, "I", "[INFO] m", LogLevel::Info},
    };
    for (const auto& c : cases) {
        // A new console for each case keeps its line at index 0. The trace capture runs through
        // all cases, so there the count must grow by exactly one and the last line is compared.
        auto console = makeConsole();
        logger.init(console);
        std::vector<std::string> before = traced.lines();
        logger.Trace(nullptr, "m", c.level);
        ASSERT_EQ(console->lines().size(), 1u) << c.level;
        EXPECT_EQ(console->lines()[0].channel, c.channel) << c.level;
        EXPECT_EQ(console->lines()[0].level, c.consoleLevel) << c.level;
        EXPECT_EQ(traced.lines().back(), c.traced) << c.level;
        EXPECT_EQ(traced.lines().size(), before.size() + 1) << c.level;
    }
    EXPECT_EQ(LogHelper::WARNING, 0xFFC90Eu);
    EXPECT_EQ(LogHelper::ERROR, 0xFF0000u);
    EXPECT_EQ(LogHelper::FALTAL, 0xCC0000u);
}

TEST_F(LogHelperTest, DisablingSilencesAndEnablingResumesWithTheSameConsole) {
    auto console = makeConsole();
    logger.init(console);
    logger.setEnabled(false);
    logger.Trace(this, "muted", LogHelper::ERROR);
    // The platform log runs through the logger after init, so disabling the logger silences it as
    // well.
    platform::logError("muted too");
    EXPECT_TRUE(console->lines().empty());
    EXPECT_TRUE(traced.lines().empty());

    // There is no second init here, so the console must have been kept while the logger was
    // disabled.
    logger.setEnabled(true);
    logger.Trace(this, "heard", LogHelper::ERROR);
    EXPECT_EQ(channelsAndMessages(*console), std::vector<std::string>{"E:heard"});
}

TEST_F(LogHelperTest, ThePlatformLogReachesTheConsoleFromInitUntilShutdown) {
    platform::logWarning("before init");
    EXPECT_TRUE(platformLogBefore.contains(LogLevel::Warning, "before init"));

    auto console = makeConsole();
    logger.init(console);
    platform::logInfo("info");
    platform::logWarning("socket closed by the server");
    platform::logError("group missing");
    platform::log(LogLevel::Fatal, "fatal");
    EXPECT_EQ(channelsAndMessages(*console),
              (std::vector<std::string>{"I:info", "W:socket closed by the server", "E:group missing", "F:fatal"}));
    // The second of the four lines, which shows that platform messages get the same prefix as
    // those from Trace.
    EXPECT_EQ(traced.lines()[1], "[WARN] socket closed by the server");
    // The capture still holds just the line from before init: the logger takes the platform log
    // over and doesn't copy it.
    EXPECT_EQ(platformLogBefore.lines().size(), 1u);

    logger.shutdown();
    platform::logError("after shutdown");
    // Still the four lines from before; the later error went to the platform's own capture again.
    EXPECT_EQ(console->lines().size(), 4u);
    EXPECT_TRUE(platformLogBefore.contains(LogLevel::Error, "after shutdown"));
}

TEST_F(LogHelperTest, ASecondInitReplacesTheConsoleAndShutdownStillRestoresThePlatformLog) {
    auto first = makeConsole();
    auto second = makeConsole();
    logger.init(first);
    // No shutdown in between. The sink to restore is the one from before the first init; if this
    // call saved the current sink, shutdown would bring back the logger's own.
    logger.init(second);
    platform::logInfo("to the second");
    EXPECT_TRUE(first->lines().empty());
    EXPECT_EQ(second->lines().size(), 1u);

    logger.shutdown();
    platform::logInfo("back to the platform's own sink");
    EXPECT_TRUE(platformLogBefore.containsAny("back to the platform's own sink"));
    // The message after shutdown must not reach the replaced console's successor, so the count
    // stays at 1.
    EXPECT_EQ(second->lines().size(), 1u);
}
