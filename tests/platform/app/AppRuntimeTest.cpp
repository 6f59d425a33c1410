/*
 * Checks the rules an application runtime keeps, through a fake that records what was asked of it
 * for the test to read back. A test registers listeners, then drives the fake directly with key
 * presses, exits, activation changes and alert answers. Listeners run inside the driving call, so
 * no frame loop is needed here. Each test builds its own runtime, so no recorded state carries
 * over.
 */
#include "platform/app/FakeAppRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::BackKeyEvent;
using platform::FakeAppRuntime;

TEST(AppRuntimeBackKey, LeavesTheApplicationUnlessAListenerHandlesIt) {
    FakeAppRuntime ignored;
    int heard = 0;
    ignored.backKey().add([&](BackKeyEvent&) { ++heard; });
    EXPECT_FALSE(ignored.pressBackKey());
    EXPECT_EQ(heard, 1);
    // A press that no listener prevented ends the application with code 0; hearing the event is
    // not enough to stop that.
    EXPECT_EQ(ignored.exitCode(), 0);

    FakeAppRuntime handled;
    handled.backKey().add([](BackKeyEvent& event) { event.preventDefault(); });
    // Both listeners get the same event in the order they were added, so this one sees what the
    // first did to it.
    handled.backKey().add([&](BackKeyEvent& event) { EXPECT_TRUE(event.isDefaultPrevented()); });
    EXPECT_TRUE(handled.pressBackKey());
    // The first handled press left the runtime alive, so a second one is dispatched in the same
    // way.
    EXPECT_TRUE(handled.pressBackKey());
    EXPECT_FALSE(handled.exitCode().has_value());
    EXPECT_FALSE(handled.exitRequested());
}

TEST(AppRuntimeExit, RaisesExitingOnceAndKeepsTheFirstCode) {
    FakeAppRuntime runtime;
    std::vector<std::string> events;
    runtime.exiting().add([&] {
        events.push_back("exiting");
        EXPECT_FALSE(runtime.exitCode().has_value()); // listeners run before the end
        runtime.exit(9);                              // and cannot start a second one
    });
    runtime.exit(2);
    runtime.exit(3);
    EXPECT_EQ(events, (std::vector<std::string>{"exiting"}));
    EXPECT_EQ(runtime.exitCode(), 2);
    EXPECT_TRUE(runtime.exitRequested());
}

TEST(AppRuntimeLifecycle, ActivationIsReportedToListeners) {
    FakeAppRuntime runtime;
    std::vector<std::string> events;
    runtime.activated().add([&] { events.push_back("activate"); });
    runtime.deactivated().add([&] { events.push_back("deactivate"); });
    runtime.notifyDeactivated();
    runtime.notifyActivated();
    EXPECT_EQ(events, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST(FakeAppRuntimeAlerts, WaitForTheTestToAnswerEachOnce) {
    FakeAppRuntime runtime;
    std::vector<int> answers;
    runtime.showAlert({"ERROR", "No network", {"OK"}}, [&](int button) {
        answers.push_back(button);
        // Answering may show the next alert; the list grows under the answer.
        runtime.showAlert({"TITLE", "Again?", {"OK", "CANCEL"}}, [&](int next) { answers.push_back(10 + next); });
    });
    ASSERT_EQ(runtime.alerts().size(), 1u);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(runtime.alerts()[0].alert.text, "No network");

    EXPECT_TRUE(runtime.answerAlert(0, 0));
    EXPECT_FALSE(runtime.answerAlert(0, 0));
    EXPECT_FALSE(runtime.answerAlert(5, 0));
    // Answered alerts keep their place in the list, so the one shown by the callback is at index
    // 1.
    ASSERT_EQ(runtime.alerts().size(), 2u);
    EXPECT_TRUE(runtime.answerAlert(1, 1));
    // The first alert gave button 0; the nested one gave button 1, recorded as 10 + 1 = 11.
    EXPECT_EQ(answers, (std::vector<int>{0, 11}));
}

TEST(FakeAppRuntimeRecords, ToastsClipboardAndUrls) {
    FakeAppRuntime runtime;
    runtime.showToast("boom", 1);
    runtime.setClipboardText("12345");
    EXPECT_EQ(runtime.clipboardText(), "12345");
    runtime.clearClipboard();
    EXPECT_FALSE(runtime.clipboardText().has_value());
    runtime.openUrl("https://example.com/pay");
    ASSERT_EQ(runtime.toasts().size(), 1u);
    EXPECT_EQ(runtime.toasts()[0].text, "boom");
    EXPECT_EQ(runtime.toasts()[0].durationCode, 1);
    EXPECT_EQ(runtime.openedUrls(), (std::vector<std::string>{"https://example.com/pay"}));
}

} // namespace
