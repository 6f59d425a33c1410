/*
 * Checks the thin wrappers around the native extensions in both directions, using a fake that
 * records calls and can play status events. Going out, each method must become one call with a
 * fixed name and its arguments in order; coming back, each status must be raised again as an event
 * of the wrapper. The last cases cover an extension that is missing, a wrapper that is destroyed
 * before its context, and the separate iOS kit.
 */
#include "launcher/RivmoExtension.h"
#include "launcher/RivmoIOSExtension.h"
#include "launcher/TolqueExtension.h"
#include "platform/native/FakeNativeExtensions.h"

#include <gtest/gtest.h>

using platform::FakeNativeExtensions;
using platform::NativeArguments;
using platform::NativeExtensions;
using platform::NativeStatus;
using vexar::NativeExtension;

namespace {

// Records the status events a wrapper raises again.
struct StatusListener {
    // The handler captures this, so a listener has to stay where it was built: a copy or a moved
    // object would leave the handler writing to the first one. Each status is stored as
    // "code=level", which lets a test compare both parts as one text.
    explicit StatusListener(NativeExtension& extension)
        : connection(
              extension.addEventListener(NativeExtension::STATUS, [this](const platform::Event& event) {
                  const auto* status = event.dataAs<NativeStatus>();
                  seen.push_back(status ? status->code + "=" + status->level : "no status");
              })) {}

    // Declared before the connection, so it is destroyed after it and the handler never outlives
    // the list it writes to.
    std::vector<std::string> seen;
    platform::ScopedConnection connection;
};

} // namespace

TEST(NativeExtensionWrappers, EachOperationIsOneNamedCallWithItsArgumentsInOrder) {
    FakeNativeExtensions natives;
    vexar::RivmoExtension kit(natives);
    vexar::TolqueExtension maker(natives);
    kit.setLanguage("de");
    kit.init("10086001", "100001", false, false, true, 0, 0);
    kit.login();
    // The empty last argument is still passed on, which keeps the number and position of the
    // arguments fixed at nine.
    kit.pay("3", "order-9", "me.brennix.halden.diamond07", "Pack", "Pack", 1, 4.99, 4.99, "");
    kit.recordLevel("2", 3, "3", "Ayla");
    maker.trace("line");
    maker.autoUpdate("http://cdn/app.apk", "app.apk");
    maker.forceStop();

    const auto kitCalls = natives.latest(NativeExtensions::PUBLISHER_KIT)->calls();
    const struct {
        const char* name;
        NativeArguments arguments;
    } expected[] = {
        {"RivmoSetLanguage", {std::string("de")}},
        {"RivmoInit", {std::string("10086001"), std::string("100001"), false, false, true, 0, 0}},
        {"RivmoLogin", {}},
        {"RivmoPay",
         {std::string("3"), std::string("order-9"), std::string("me.brennix.halden.diamond07"),
          std::string("Pack"), std::string("Pack"), 1, 4.99, 4.99, std::string("")}},
        {"RivmoRecordLevel", {std::string("2"), 3, std::string("3"), std::string("Ayla")}},
    };
    // The loop below indexes the expected table by the recorded calls, so a difference in length
    // has to stop the test here.
    ASSERT_EQ(kitCalls.size(), std::size(expected));
    for (std::size_t i = 0; i < kitCalls.size(); ++i) {
        EXPECT_EQ(kitCalls[i].functionName, expected[i].name);
        EXPECT_EQ(kitCalls[i].arguments, expected[i].arguments) << expected[i].name;
    }
    const auto makerContext = natives.latest(NativeExtensions::MAKER_EXTENSION);
    EXPECT_EQ(makerContext->functionNames(), (std::vector<std::string>{"Trace", "AutoUpdate", "ForceStop"}));
    EXPECT_EQ(makerContext->calls()[1].arguments,
              (NativeArguments{std::string("http://cdn/app.apk"), std::string("app.apk")}));
}

TEST(NativeExtensionWrappers, EveryStatusEventIsRaisedAgainUnchanged) {
    FakeNativeExtensions natives;
    vexar::RivmoExtension kit(natives);
    vexar::TolqueExtension maker(natives);
    StatusListener kitStatus(kit);
    StatusListener makerStatus(maker);
    const auto kitContext = natives.latest(NativeExtensions::PUBLISHER_KIT);
    kitContext->play("rivmo_login", R"({"result":2})");
    // A code the wrapper cannot know, with an empty level, must come through as well: it is
    // recorded as "something_new=".
    kitContext->play("something_new", "");
    natives.latest(NativeExtensions::MAKER_EXTENSION)->play("tolque_updateprogress", "40");
    EXPECT_EQ(kitStatus.seen, (std::vector<std::string>{R"(rivmo_login={"result":2})", "something_new="}));
    EXPECT_EQ(makerStatus.seen, std::vector<std::string>{"tolque_updateprogress=40"});
}

TEST(NativeExtensionWrappers, WithoutTheExtensionCallsGoNowhere) {
    FakeNativeExtensions natives;
    // Marked as missing before the wrapper is built, so there is never a context for it to open.
    natives.setMissing(std::string(NativeExtensions::PUBLISHER_KIT));
    vexar::RivmoExtension kit(natives);
    StatusListener status(kit);
    // Calls without a context must return quietly; the test would fail here if one of them threw.
    kit.login();
    kit.pay("1", "2", "3", "4", "5", 1, 1, 1, "");
    EXPECT_TRUE(natives.opened().empty());
    EXPECT_TRUE(status.seen.empty());
}

TEST(NativeExtensionWrappers, AWrapperGoneStopsHearingItsContext) {
    FakeNativeExtensions natives;
    std::vector<std::string> seen;
    {
        vexar::TolqueExtension maker(natives);
        StatusListener listener(maker);
        natives.latest(NativeExtensions::MAKER_EXTENSION)->play("tolque_updateerror", "disk full");
        // Copied out because the listener ends with this block.
        seen = listener.seen;
    }
    // The fake still holds the context after the wrapper has gone, so the event can be played, but
    // it must not reach the destroyed wrapper.
    natives.latest(NativeExtensions::MAKER_EXTENSION)->play("tolque_updateerror", "after");
    EXPECT_EQ(seen, std::vector<std::string>{"tolque_updateerror=disk full"});
}

TEST(NativeExtensionWrappers, TheIOSKitsOperationsAreNamedCallsAndItsReportsComeBack) {
    FakeNativeExtensions natives;
    vexar::RivmoIOSExtension kit(natives);
    StatusListener status(kit);
    kit.mainLogin();
    // Takes a single price where the other kit's pay takes two, so its call has eight arguments.
    kit.payMethod("3", "order-9", "me.brennix.halden.diamond07", "Pack", "Pack", 1, 4.99, "");
    kit.levelUp("9", 90, "3", "Ayla");

    // The iOS kit is opened under an identifier of its own, so looking up the other publisher kit
    // would not find these calls.
    const auto context = natives.latest(NativeExtensions::PUBLISHER_IOS_KIT);
    ASSERT_NE(context, nullptr);
    // An ASSERT, since the checks below index the second and third call.
    ASSERT_EQ(context->functionNames(),
              (std::vector<std::string>{"RivmoMainLogin", "RivmoPayMethod", "RivmoLevelUp"}));
    EXPECT_EQ(
        context->calls()[1].arguments,
        (NativeArguments{std::string("3"), std::string("order-9"), std::string("me.brennix.halden.diamond07"),
                         std::string("Pack"), std::string("Pack"), 1, 4.99, std::string("")}));
    EXPECT_EQ(context->calls()[2].arguments,
              (NativeArguments{std::string("9"), 90, std::string("3"), std::string("Ayla")}));
    context->play("accountLogOut", "");
    EXPECT_EQ(status.seen, std::vector<std::string>{"accountLogOut="});
}
