/*
 * Checks that string-named events reach their listeners in order and with typed data, and what
 * happens when listeners are added, cut off or throw while a dispatch is running. Each test
 * registers lambdas that write to local counters or lists, dispatches, and compares what was
 * written. The locals are captured by reference, so they must live as long as the dispatcher can
 * call the lambdas. One more test covers the type check when an event's data is read.
 */
#include "platform/events/EventDispatcher.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;

TEST(EventDispatcher, DeliversDataOnlyToListenersOfTheType) {
    EventDispatcher dispatcher;
    std::vector<int> received;
    // The pointer is read without a check, so this listener relies on UPDATE_MONEY being
    // dispatched with an int.
    dispatcher.addEventListener("UPDATE_MONEY", [&](const Event& e) { received.push_back(*e.dataAs<int>()); });
    dispatcher.addEventListener("UPDATE_DAY", [&](const Event&) { received.push_back(-1); });
    dispatcher.dispatch("UPDATE_MONEY", 5);
    EXPECT_EQ(received, std::vector<int>{5});
}

TEST(EventDispatcher, EventWithoutListenersIsHarmless) {
    EventDispatcher dispatcher;
    testsupport::LogCapture log;
    dispatcher.dispatch("UPDATE_DAY");
    EXPECT_FALSE(dispatcher.hasEventListener("UPDATE_DAY"));
    EXPECT_TRUE(log.lines().empty());
}

TEST(EventDispatcher, NestedDispatchRunsDepthFirst) {
    EventDispatcher dispatcher;
    std::vector<std::string> order;
    dispatcher.addEventListener("outer", [&](const Event&) {
        order.push_back("outer-1");
        dispatcher.dispatch("inner");
        order.push_back("outer-1 done");
    });
    dispatcher.addEventListener("outer", [&](const Event&) { order.push_back("outer-2"); });
    // The inner dispatch finishes before the first outer listener goes on. The 64 new types added
    // here are meant to make the dispatcher's own storage grow while both dispatches are still
    // under way.
    dispatcher.addEventListener("inner", [&](const Event&) {
        order.push_back("inner");
        // Listening to a new type inside a dispatch must not disturb the running one.
        for (int i = 0; i < 64; ++i) {
            dispatcher.addEventListener("t" + std::to_string(i), [](const Event&) {});
        }
    });
    dispatcher.dispatch("outer");
    EXPECT_EQ(order, (std::vector<std::string>{"outer-1", "inner", "outer-1 done", "outer-2"}));
}

TEST(EventDispatcher, ThrowingListenerIsLoggedWithTheEventNameAndOthersRun) {
    EventDispatcher dispatcher;
    testsupport::LogCapture log;
    int after = 0;
    // The throwing listener is registered first, so a count of 1 in the second one shows that the
    // dispatch went on past the exception.
    dispatcher.addEventListener("SHOW_CITY", [](const Event&) { throw std::logic_error("bad window"); });
    dispatcher.addEventListener("SHOW_CITY", [&](const Event&) { ++after; });
    dispatcher.dispatch("SHOW_CITY");
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "SHOW_CITY"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "bad window"));
}

TEST(EventDispatcher, OnceListenerAndDisconnection) {
    EventDispatcher dispatcher;
    int once = 0;
    int always = 0;
    // Of the three dispatches, the once listener counts only the first, and the other counts the
    // two before its disconnection.
    dispatcher.addEventListenerOnce("1", [&](const Event&) { ++once; });
    auto connection = dispatcher.addEventListener("1", [&](const Event&) { ++always; });
    dispatcher.dispatch("1");
    dispatcher.dispatch("1");
    connection.disconnect();
    dispatcher.dispatch("1");
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    // Neither the used-up listener nor the disconnected one may still count as listening.
    EXPECT_FALSE(dispatcher.hasEventListener("1"));
}

TEST(Event, DataAsChecksTheHeldType) {
    Event withInt("E", 3);
    EXPECT_EQ(*withInt.dataAs<int>(), 3);
    EXPECT_EQ(withInt.dataAs<double>(), nullptr);
    EXPECT_EQ(Event("E").dataAs<int>(), nullptr);
}

TEST(EventDispatcher, RemoveEventListenersCutsEveryTypeAndTheRestOfARunningDispatch) {
    EventDispatcher dispatcher;
    int later = 0;
    // The first listener removes all of them while "A" is being dispatched. The second one on "A"
    // has not had its turn yet and must not get it, and "B" has nobody left, so the counter stays
    // 0.
    dispatcher.addEventListener("A", [&](const Event&) { dispatcher.removeEventListeners(); });
    dispatcher.addEventListener("A", [&](const Event&) { ++later; });
    dispatcher.addEventListener("B", [&](const Event&) { ++later; });
    dispatcher.dispatch("A");
    dispatcher.dispatch("B");
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(dispatcher.hasEventListener("A"));
    EXPECT_FALSE(dispatcher.hasEventListener("B"));
}
