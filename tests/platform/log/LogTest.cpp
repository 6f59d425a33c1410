#include "platform/log/Log.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using platform::LogLevel;

TEST(Log, SinkReceivesLevelAndMessage) {
    testsupport::LogCapture capture;
    platform::logWarning("socket closed by the server");
    platform::logError("group missing");
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "socket closed"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "group missing"));
}

TEST(Log, EmptySinkSilencesAndCaptureRestoresThePreviousSink) {
    testsupport::LogCapture outer;
    {
        testsupport::LogCapture inner;
        platform::logInfo("inner");
        EXPECT_TRUE(inner.containsAny("inner"));
    }
    platform::logInfo("outer");
    EXPECT_FALSE(outer.containsAny("inner"));
    EXPECT_TRUE(outer.containsAny("outer"));

    auto previous = platform::setLogSink({});
    platform::logInfo("dropped");
    platform::setLogSink(std::move(previous));
    EXPECT_FALSE(outer.containsAny("dropped"));
}

TEST(Log, PrefixesPerLevel) {
    EXPECT_EQ(platform::logPrefix(LogLevel::Info), "[INFO]");
    EXPECT_EQ(platform::logPrefix(LogLevel::Warning), "[WARN]");
    EXPECT_EQ(platform::logPrefix(LogLevel::Error), "[ERRO]");
    EXPECT_EQ(platform::logPrefix(LogLevel::Fatal), "[FATL]");
}
