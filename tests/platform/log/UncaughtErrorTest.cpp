#include "platform/log/UncaughtError.h"

#include "support/LogCapture.h"
#include "support/UncaughtErrorCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::LogLevel;

TEST(UncaughtError, AnErrorEndsItsHandlerIsLoggedAndReachesTheInstalledHandler) {
    testsupport::LogCapture log;
    testsupport::UncaughtErrorCapture errors;
    bool after = false;
    platform::runGuarded("timer refresh", [&] {
        throw std::runtime_error("no such window");
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(log.contains(LogLevel::Error, "timer refresh threw: no such window"));
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"no such window"});
}

TEST(UncaughtError, AThrownValueThatIsNoStandardExceptionIsReportedToo) {
    testsupport::LogCapture log;
    testsupport::UncaughtErrorCapture errors;
    platform::runGuarded("socket data", [] { throw 42; });
    EXPECT_TRUE(log.contains(LogLevel::Error, "socket data threw: unknown exception"));
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"unknown exception"});
}

TEST(UncaughtError, WithoutAHandlerTheErrorIsOnlyLogged) {
    testsupport::LogCapture log;
    const auto previous = platform::setUncaughtErrorHandler({});
    platform::runGuarded("frame", [] { throw std::logic_error("bad state"); });
    platform::setUncaughtErrorHandler(previous);
    EXPECT_TRUE(log.contains(LogLevel::Error, "frame threw: bad state"));
}

TEST(UncaughtError, AHandlerThatThrowsIsLoggedAndTheCallerGoesOn) {
    testsupport::LogCapture log;
    const auto previous = platform::setUncaughtErrorHandler(
        [](const std::string&) { throw std::runtime_error("no toast today"); });
    platform::runGuarded("frame", [] { throw std::runtime_error("first"); });
    platform::setUncaughtErrorHandler(previous);
    EXPECT_TRUE(log.contains(LogLevel::Error, "the uncaught-error handler threw on: first (no toast today)"));
}
