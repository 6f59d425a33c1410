/*
 * Fixes what a signal does when its listeners change it while it is being dispatched: adding,
 * removing, clearing, throwing and dispatching again from within a call. Most tests have listeners
 * note their calls, dispatch once or twice and compare the notes. Others check that connections
 * may outlive their signal and that scoped ones end with their block. The last two cover the table
 * of signals found by name, whose listeners get their value as std::any.
 */
#include "platform/signal/Signal.h"
#include "platform/signal/SignalTable.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using platform::Connection;
using platform::Signal;

TEST(Signal, ListenersRunInTheOrderTheyWereAdded) {
    Signal<int> signal;
    std::vector<std::string> calls;
    signal.add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    signal.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(Signal, OnceListenerRunsOnceEvenWhenDispatchIsReentered) {
    Signal<> signal;
    int onceCalls = 0;
    signal.addOnce([&] {
        ++onceCalls;
        // Dispatching from inside the listener works because it is taken off the signal before it
        // is called. Were it removed afterwards, this line would call it again without end.
        signal.dispatch();
    });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(Signal, ListenerAddedDuringDispatchRunsFromTheNextDispatch) {
    Signal<> signal;
    int lateCalls = 0;
    // The inner listener joins during the first dispatch and must wait for the second. The outer
    // one runs once, so only one is added and the count ends at 1, not more.
    signal.addOnce([&] { signal.add([&] { ++lateCalls; }); });
    signal.dispatch();
    EXPECT_EQ(lateCalls, 0);
    signal.dispatch();
    EXPECT_EQ(lateCalls, 1);
}

TEST(Signal, SelfRemovalDuringDispatchKeepsTheOthersRunning) {
    Signal<> signal;
    std::vector<char> calls;
    // Declared ahead of the listener, which captures it by reference: the connection exists only
    // after add has returned, and by the time of the dispatch it is filled in.
    Connection self;
    signal.add([&] { calls.push_back('a'); });
    self = signal.add([&] {
        calls.push_back('b');
        self.disconnect();
    });
    signal.add([&] { calls.push_back('c'); });
    signal.dispatch();
    signal.dispatch();
    // The second listener still finishes its own call in the first round, and its leaving does not
    // make the third be skipped. The second round runs without it.
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'c', 'a', 'c'}));
}

TEST(Signal, ListenerRemovedByAnEarlierOneIsNotCalled) {
    Signal<> signal;
    std::vector<char> calls;
    Connection later;
    signal.add([&] {
        calls.push_back('a');
        // The connection is cut before its turn comes in the same dispatch, so a listener must be
        // checked again right before it is called.
        later.disconnect();
    });
    later = signal.add([&] { calls.push_back('b'); });
    signal.add([&] { calls.push_back('c'); });
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'c'}));
}

TEST(Signal, ThrowingListenerIsLoggedWithTheSignalNameAndTheRestStillRun) {
    testsupport::LogCapture log;
    Signal<> signal("onClick");
    int after = 0;
    signal.add([] { throw std::runtime_error("boom"); });
    signal.add([&] { ++after; });
    // The exception does not leave dispatch: it is logged as an error under the signal's name, and
    // the next listener runs.
    signal.dispatch();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"onClick\" threw: boom"));
}

TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
    Connection connection;
    {
        Signal<> signal;
        connection = signal.add([] {});
        EXPECT_TRUE(connection.connected());
    }
    // The signal ended with the block. The connection notices it, and disconnecting then does
    // nothing.
    EXPECT_FALSE(connection.connected());
    connection.disconnect();
}

TEST(Signal, ScopedConnectionAndBagDisconnectWhenTheyGoAway) {
    Signal<> signal;
    int calls = 0;
    {
        platform::ScopedConnection scoped = signal.add([&] { ++calls; });
        platform::ConnectionBag bag;
        bag += signal.add([&] { ++calls; });
        bag += signal.add([&] { ++calls; });
        signal.dispatch();
    }
    signal.dispatch();
    // Three listeners ran in the first dispatch. The block's end cut all three connections, so the
    // second adds nothing.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(Signal, RemoveAllDuringDispatchStopsTheRemainingListeners) {
    Signal<> signal;
    int calls = 0;
    signal.add([&] {
        ++calls;
        // Clears the signal in the middle of a dispatch: the listener after this one is not
        // reached, and the second dispatch finds nobody.
        signal.removeAll();
    });
    signal.add([&] { ++calls; });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(calls, 1);
}

TEST(SignalTable, NamedSignalsCarryOneValue) {
    platform::SignalTable table;
    std::vector<int> received;
    table.add("click", [&](const std::any& v) { received.push_back(std::any_cast<int>(v)); });
    table.dispatch("click", 7);
    // A name without a signal is ignored, and dispatching does not create one, as the check of has
    // below shows.
    table.dispatch("other", 8);
    EXPECT_EQ(received, std::vector<int>{7});
    EXPECT_TRUE(table.has("click"));
    EXPECT_FALSE(table.has("other"));
    table.removeAll();
    table.dispatch("click", 9);
    EXPECT_EQ(received, std::vector<int>{7});
}

TEST(SignalTable, HasListenersOnlyWhileASignalHasOne) {
    platform::SignalTable table;
    EXPECT_FALSE(table.hasListeners("click"));
    // Asking for a signal creates it, but a signal nobody listens to does not count as having
    // listeners.
    table.get("click");
    EXPECT_FALSE(table.hasListeners("click")) << "a signal without listeners";
    auto connection = table.add("click", [](const std::any&) {});
    EXPECT_TRUE(table.hasListeners("click"));
    connection.disconnect();
    EXPECT_FALSE(table.hasListeners("click"));
}
