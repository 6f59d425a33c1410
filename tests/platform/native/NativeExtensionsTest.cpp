/*
 * Drives the desktop extensions through real application frames on a manual clock, and the
 * in-memory fake on its own. A desktop test opens a context, which also subscribes the fixture to
 * its statuses, makes calls by name with an argument list, and then runs a frame, because answers
 * wait for the frame and are not given inside the call. The outcome is read from the captured
 * trace lines, the captured log lines and the fixture's list of statuses.
 */
#include "platform/app/Application.h"
#include "platform/native/DesktopNativeExtensions.h"
#include "platform/native/FakeNativeExtensions.h"
#include "platform/time/Clock.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

using platform::NativeArguments;
using platform::NativeExtensions;
using platform::NativeStatus;

namespace {

class DesktopNativeExtensionsTest : public ::testing::Test {
protected:
    // Returns null for an id the desktop does not have, so callers check the result before using
    // it. A status is flattened to code=level: code rivmo_login with level {"result":0} is stored
    // as rivmo_login={"result":0}.
    std::shared_ptr<platform::ExtensionContext> open(std::string_view id) {
        auto context = extensions.createExtensionContext(std::string(id));
        if (context) {
            connections += context->status().add(
                [this](const NativeStatus& status) { statuses.push_back(status.code + "=" + status.level); });
        }
        return context;
    }

    // The order of these members matters: the application is built from the clock and the
    // extensions from the application.
    platform::ManualClock clock;
    platform::Application application{clock};
    platform::DesktopNativeExtensions extensions{application};
    std::vector<std::string> statuses;
    // Declared after statuses, so it is destroyed before the list that the listeners write to.
    platform::ConnectionBag connections;
};

} // namespace

TEST_F(DesktopNativeExtensionsTest, TheMakersExtensionWritesItsLinesToTheTraceOutput) {
    const auto maker = open(NativeExtensions::MAKER_EXTENSION);
    ASSERT_NE(maker, nullptr);
    testsupport::TraceCapture trace;
    testsupport::LogCapture log;
    maker->call("Trace", {std::string("apk version = 2016061301")});
    // A Trace without arguments still writes a line, an empty one, hence the second entry expected
    // below.
    maker->call("Trace", {});
    // A function that does nothing here is reported in the log with its arguments, strings in
    // quotes, and raises no status.
    maker->call("AutoUpdate", {std::string("http://cdn/app.apk"), std::string("app.apk")});
    maker->call("ForceStop", {});
    // The frame gives a queued status its chance to arrive before the list is checked for being
    // empty.
    application.runFrame();
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"apk version = 2016061301", ""}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Info,
                             R"(AutoUpdate("http://cdn/app.apk", "app.apk") is not available)"));
    EXPECT_TRUE(statuses.empty());
}

TEST_F(DesktopNativeExtensionsTest, TheKitAnswersLoginAndPaymentOnTheNextFrameWithNobodyLoggedIn) {
    const auto kit = open(NativeExtensions::PUBLISHER_KIT);
    ASSERT_NE(kit, nullptr);
    testsupport::LogCapture log;
    kit->call("RivmoInit", {std::string("10086001"), std::string("100001"), false, false, true, 0, 0});
    kit->call("RivmoLogin", {});
    kit->call("RivmoPay", {std::string("1"), 2.5});
    EXPECT_TRUE(statuses.empty()) << "never from inside the call";
    application.runFrame();
    // Answers come in the order of the calls. RivmoInit is only logged, so three calls give two
    // statuses.
    EXPECT_EQ(statuses,
              (std::vector<std::string>{R"(rivmo_login={"result":0})", R"(rivmo_pay={"result":0})"}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Info,
                             R"(RivmoInit("10086001", "100001", false, false, true, 0, 0))"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Info, R"(RivmoPay("1", 2.5))"));
}

TEST_F(DesktopNativeExtensionsTest, TheIOSKitLogsItsCallsAndNeverLogsAnybodyIn) {
    const auto kit = open(NativeExtensions::PUBLISHER_IOS_KIT);
    ASSERT_NE(kit, nullptr);
    testsupport::LogCapture log;
    kit->call("RivmoMainLogin", {});
    kit->call("RivmoLevelUp", {std::string("2"), 3, std::string("1"), std::string("Ayla")});
    // The other kit answers on the next frame, so two frames are enough to show that this one
    // stays silent.
    application.runFrame();
    application.runFrame();
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Info, "RivmoMainLogin()"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Info, R"(RivmoLevelUp("2", 3, "1", "Ayla"))"));
}

TEST_F(DesktopNativeExtensionsTest, AnAnswerForAContextAlreadyGoneIsDropped) {
    auto kit = open(NativeExtensions::PUBLISHER_KIT);
    kit->call("RivmoLogin", {});
    // The answer is still waiting when the listener is cut and this reference is dropped, so the
    // frame has to cope with a context that is gone.
    connections.disconnectAll();
    kit.reset();
    application.runFrame();
    EXPECT_TRUE(statuses.empty());
}

TEST_F(DesktopNativeExtensionsTest, OtherExtensionsAreNotOnTheDesktop) {
    testsupport::LogCapture log;
    EXPECT_EQ(open("com.example.Other"), nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "no native extension com.example.Other"));
}

TEST(FakeNativeExtensions, RecordsCallsPlaysStatusesAndLacksWhatTheTestRemoves) {
    platform::FakeNativeExtensions natives;
    const auto first = natives.createExtensionContext("a");
    // The same id opened twice gives two separate contexts, and latest returns the newer one.
    const auto second = natives.createExtensionContext("a");
    // An id marked missing yields null, and the failed attempt is not counted: opened stays at 2.
    natives.setMissing("b");
    EXPECT_EQ(natives.createExtensionContext("b"), nullptr);
    EXPECT_EQ(natives.opened().size(), 2u);
    EXPECT_EQ(natives.latest("a"), second);
    EXPECT_EQ(natives.latest("b"), nullptr);

    second->call("Go", {std::string("x"), 1});
    EXPECT_EQ(natives.latest("a")->functionNames(), std::vector<std::string>{"Go"});
    EXPECT_EQ(natives.latest("a")->calls()[0].arguments, (NativeArguments{std::string("x"), 1}));
    std::vector<std::string> heard;
    const platform::ScopedConnection connection = second->status().add(
        [&](const NativeStatus& status) { heard.push_back(status.code + ":" + status.level); });
    // The fake raises the status inside play itself, with no frame to run.
    natives.latest("a")->play("done", "1");
    EXPECT_EQ(heard, std::vector<std::string>{"done:1"});
}
