// How the wrappers of the Chinese editions' kits raise what their native side reports, and ask
// its getters.
#include "launcher/kits/OGExtension.h"
#include "launcher/kits/TBPExtension.h"
#include "platform/native/FakeNativeExtensions.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vexar::ChannelKit;

// Reports under a name of their own reach listeners of that name, while those played as sig are
// parsed as JSON and go to the sig() signal alone. The onLoginSuccess inside a sig report
// therefore does not raise the named event a second time.
TEST(ChannelKit, ANamedEventKitRaisesEachReportByItsNameAndSignalReportsThroughSig) {
    platform::FakeNativeExtensions natives;
    vexar::OGExtension kit{natives};
    // Declared before the connections, so it is destroyed after them; the listeners write to it by
    // reference.
    std::vector<std::string> heard;
    platform::ConnectionBag listening;
    listening += kit.addEventListener("onLoginSuccess", [&](const platform::Event& event) {
        heard.push_back("event " + *event.dataAs<std::string>());
    });
    listening += kit.sig().add([&](const ChannelKit::Report& report) {
        heard.push_back("sig " + report.type + " " + report.data.dump());
    });
    // Expected to stay silent: no "status" entry appears in heard, so this kit does not pass its
    // reports on as STATUS events.
    listening += kit.addEventListener(vexar::NativeExtension::STATUS,
                                      [&](const platform::Event&) { heard.push_back("status"); });

    auto& native = *natives.latest(vexar::OGExtension::ID);
    native.play("onLoginSuccess", "tk,uid");
    native.play("sig", R"({"type":"onLogout"})");
    native.play("sig", R"({"type":"onLoginSuccess","data":"tk,uid,7"})");
    // Capturing starts only now, so the two lines counted below belong to the two malformed
    // reports that follow.
    testsupport::LogCapture log;
    // Valid JSON but without a type, then a text that is no JSON at all: neither reaches a
    // listener, and each leaves one log line.
    native.play("sig", R"({"data":"secret-token"})");
    native.play("sig", "secret-token");

    // A report without data arrives as JSON null, hence "onLogout null"; dump() also puts the
    // quotes around the text of the last entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"event tk,uid", "sig onLogout null",
                                               R"(sig onLoginSuccess "tk,uid,7")"}));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_FALSE(log.contains(platform::LogLevel::Warning, "secret-token")) << "a report may carry a token";
}

// For this kit sig is a code like any other: its text is not parsed but handed on as the level of
// a STATUS event.
TEST(ChannelKit, AStatusEventKitRaisesItsReportsUnchangedAndAnswersItsGetters) {
    platform::FakeNativeExtensions natives;
    vexar::TBPExtension kit{natives};
    std::vector<std::string> heard;
    platform::ScopedConnection listening =
        kit.addEventListener(vexar::NativeExtension::STATUS, [&](const platform::Event& event) {
            const auto* status = event.dataAs<platform::NativeStatus>();
            heard.push_back(status->code + "=" + status->level);
        });
    auto& native = *natives.latest(vexar::TBPExtension::ID);
    native.play("kTBLoginNotification", "<r/>");
    native.play("sig", "{}");
    EXPECT_EQ(heard, (std::vector<std::string>{"kTBLoginNotification=<r/>", "sig={}"}));

    // Until the native side answers, a getter falls back to an empty text or false instead of
    // failing.
    EXPECT_EQ(kit.userID(), "") << "nothing answered yet";
    EXPECT_FALSE(kit.isLogined());
    native.answer("userID", std::string("u1"));
    native.answer("isLogined", true);
    // A number where sessionId() expects a text; the getter then gives the empty text and does not
    // convert 42.
    native.answer("sessionId", 42);
    EXPECT_EQ(kit.userID(), "u1");
    EXPECT_TRUE(kit.isLogined());
    EXPECT_EQ(kit.sessionId(), "") << "an answer of another kind";
}

TEST(ChannelKit, WithoutTheExtensionGettersAnswerNothingAndCallsGoNowhere) {
    platform::FakeNativeExtensions natives;
    // Set before the kit is built, so the extension is already missing whenever the kit first asks
    // for it.
    natives.setMissing(vexar::TBPExtension::ID);
    vexar::TBPExtension kit{natives};
    // Passes if the call simply returns; the empty opened() below shows that no context was made
    // for it.
    kit.TBLogin(0);
    EXPECT_EQ(kit.userID(), "");
    EXPECT_FALSE(kit.isLogined());
    EXPECT_TRUE(natives.opened().empty());
}

} // namespace
