/*
 * Drives a DebugConsole against a hand-set clock and compares the lines it keeps with those it
 * copies to the trace. The first tests follow a written message into a line with level, channel
 * and local time, then into the bounded list of kept lines. The password tests feed single keys
 * and watch visible() flip when the last digit arrives. The settings go in at construction, so
 * each case builds its own console.
 */
#include "platform/console/DebugConsole.h"
#include "platform/time/Clock.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using platform::DebugConsole;
using platform::LogLevel;

namespace {

constexpr double JULY_FIRST_2016 = 1467331200; // 00:00:00 UTC

void type(DebugConsole& console, std::u32string_view keys) {
    for (const char32_t key : keys) {
        console.keyTyped(key);
    }
}

} // namespace

TEST(DebugConsole, EachChannelKeepsItsLineWithTheLocalTimeAndTracesIt) {
    // 3723.9 seconds is 1 h 2 min 3.9 s past midnight UTC; the 120-minute offset makes it
    // 03:02:03. The fraction is cut off, not rounded up to 04.
    platform::ManualWallClock clock(JULY_FIRST_2016 + 3723.9, 120);
    DebugConsole console({}, clock);
    testsupport::TraceCapture traced;

    struct Case {
        // Holds a pointer to a member function, so the console is passed as the first argument of
        // the call.
        std::function<void(DebugConsole&, std::string_view, std::string_view)> write;
        LogLevel level;
        std::string channel;
    };
    const Case cases[] = {
        {&DebugConsole::info, LogLevel::Info, "I"},
        {&DebugConsole::warning, LogLevel::Warning, "W"},
        {&DebugConsole::error, LogLevel::Error, "E"},
        {&DebugConsole::fatal, LogLevel::Fatal, "F"},
    };
    for (const auto& c : cases) {
        c.write(console, c.channel, "message on " + c.channel);
    }

    // Stops the test here on a wrong count, because the loop below indexes four lines.
    ASSERT_EQ(console.lines().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& line = console.lines()[i];
        EXPECT_EQ(line.level, cases[i].level);
        EXPECT_EQ(line.channel, cases[i].channel);
        EXPECT_EQ(line.message, "message on " + cases[i].channel);
        EXPECT_EQ(line.timestamp, "03:02:03");
    }
    EXPECT_EQ(traced.lines(), (std::vector<std::string>{"03:02:03 [I] message on I", "03:02:03 [W] message on W",
                                                         "03:02:03 [E] message on E", "03:02:03 [F] message on F"}));
}

TEST(DebugConsole, TimeOfDayFollowsTheZoneAcrossMidnight) {
    // 00:30 UTC with an offset of minus 60 minutes is 23:30 of the day before, so the time of day
    // has to wrap backwards past midnight.
    platform::ManualWallClock clock(JULY_FIRST_2016 + 30 * 60, -60);
    DebugConsole console({}, clock);
    console.info("I", "late");
    clock.setOffsetMinutes(0);
    clock.advance(-1);
    console.info("I", "later");
    // The zone and clock changed before text() is called, yet the first line still shows 23:30:00:
    // the time is fixed when the line is written.
    EXPECT_EQ(console.lines()[0].text(), "23:30:00 [I] late");
    EXPECT_EQ(console.lines()[1].text(), "00:29:59 [I] later");
}

TEST(DebugConsole, WithoutTimeStampsOrTracingTheLineIsBare) {
    platform::ManualWallClock clock(JULY_FIRST_2016);
    DebugConsole::Settings settings;
    settings.showTimestamps = false;
    settings.copyToTrace = false;
    DebugConsole console(settings, clock);
    testsupport::TraceCapture traced;
    console.warning("W", "socket closed by the server");
    // Without a time the text starts at the bracket, with no leading space left over.
    EXPECT_EQ(console.lines().back().text(), "[W] socket closed by the server");
    EXPECT_TRUE(traced.lines().empty());
}

TEST(DebugConsole, KeepsOnlyTheNewestLines) {
    platform::ManualWallClock clock(JULY_FIRST_2016);
    DebugConsole::Settings settings;
    settings.maxLines = 3;
    settings.copyToTrace = false;
    DebugConsole console(settings, clock);
    for (const char* message : {"1", "2", "3", "4", "5"}) {
        console.info("I", message);
    }
    ASSERT_EQ(console.lines().size(), 3u);
    // With room for three, messages 1 and 2 are dropped from the front, and the rest stay in order
    // of writing.
    EXPECT_EQ(console.lines().front().message, "3");
    EXPECT_EQ(console.lines().back().message, "5");
    EXPECT_EQ(DebugConsole::Settings{}.maxLines, 500u);
}

TEST(DebugConsolePassword, TypingThePasswordShowsAndThenHidesTheConsole) {
    platform::ManualWallClock clock;
    DebugConsole console({}, clock);
    EXPECT_FALSE(console.visible());
    type(console, U"739");
    EXPECT_FALSE(console.visible());
    type(console, U"1");
    EXPECT_TRUE(console.visible());
    // Digits typed before it, or within other text, do not get in the way.
    type(console, U"ab77391");
    // The extra 7 repeats the first digit just before the real sequence, so a matcher must not
    // lose the second 7 when the first one leads nowhere.
    EXPECT_FALSE(console.visible());
    // The toggle starts afresh: the last three digits and one more do not count again.
    type(console, U"7391391");
    EXPECT_TRUE(console.visible());
}

TEST(DebugConsolePassword, AConfiguredPasswordReplacesTheDefault) {
    platform::ManualWallClock clock;
    DebugConsole::Settings settings;
    // The password is text, so its leading zero counts as a digit to be typed.
    settings.password = "0420";
    DebugConsole console(settings, clock);
    type(console, U"7391");
    EXPECT_FALSE(console.visible());
    type(console, U"0420");
    EXPECT_TRUE(console.visible());
}

TEST(DebugConsolePassword, APasswordThatIsNotFourDigitsIsRefused) {
    platform::ManualWallClock clock;
    // Covers empty, too short, too long, a letter among digits, and four digits outside ASCII,
    // which are refused as well.
    for (const char* refused : {"", "123", "12345", "12a4", "١٢٣٤"}) {
        // Must exist before the console, as the refusal is logged during construction. A new
        // capture for each case keeps an earlier message from satisfying a later check.
        testsupport::LogCapture log;
        DebugConsole::Settings settings;
        settings.password = refused;
        DebugConsole console(settings, clock);
        EXPECT_TRUE(log.contains(LogLevel::Error, "four digits")) << refused;
        // A refused password falls back to the default, so the console can still be opened.
        EXPECT_EQ(console.settings().password, DebugConsole::DEFAULT_PASSWORD);
        type(console, U"7391");
        EXPECT_TRUE(console.visible()) << refused;
    }
}
