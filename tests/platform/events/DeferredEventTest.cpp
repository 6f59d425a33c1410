// An event kept to be raised later: it carries the data of its key's type and raises nothing
// when empty.
#include "platform/events/DeferredEvent.h"

#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::DeferredEvent;
using platform::Event;
using platform::EventKey;
using platform::NoData;

namespace {

constexpr EventKey<int> SELL_MECH{"SELL_MECH"};
constexpr EventKey<NoData> CLOSE_SHOP{"CLOSE_SHOP"};

// Copies the events of the two key types that the dispatcher delivers. The listeners hold a
// pointer to this object, so it must stay at one address while they are connected. The tests
// declare it after the dispatcher, so it is destroyed first.
struct Heard {
    explicit Heard(platform::EventDispatcher& dispatcher) {
        for (const char* type : {SELL_MECH.name(), CLOSE_SHOP.name()}) {
            connections +=
                dispatcher.addEventListener(type, [this](const Event& event) { events.push_back(event); });
        }
    }
    std::vector<Event> events;
    platform::ConnectionBag connections;
};

TEST(DeferredEvent, RaisesItsEventWithItsDataEachTime) {
    platform::EventDispatcher dispatcher;
    Heard heard(dispatcher);
    const auto sell = DeferredEvent::of(SELL_MECH, 7);
    sell.raiseOn(dispatcher);
    // Raising twice from one const object shows that the first raise does not use up the data:
    // both recorded events must still hold 7.
    sell.raiseOn(dispatcher);
    ASSERT_EQ(heard.events.size(), 2u);
    for (const auto& event : heard.events) {
        // A null pointer ends the test here, before the next line would read through it.
        ASSERT_NE(event.as(SELL_MECH), nullptr);
        EXPECT_EQ(*event.as(SELL_MECH), 7);
    }
}

TEST(DeferredEvent, AnEventWithoutDataNeedsOnlyItsKey) {
    platform::EventDispatcher dispatcher;
    Heard heard(dispatcher);
    // The key alone converts to a deferred event, since NoData leaves nothing to pass along.
    const DeferredEvent close = CLOSE_SHOP;
    EXPECT_EQ(close.type(), "CLOSE_SHOP");
    close.raiseOn(dispatcher);
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0].type, "CLOSE_SHOP");
    EXPECT_FALSE(heard.events[0].data.has_value());
}

TEST(DeferredEvent, ItsDataReadsOnlyThroughItsOwnKey) {
    const auto sell = DeferredEvent::of(SELL_MECH, 7);
    ASSERT_NE(sell.as(SELL_MECH), nullptr);
    EXPECT_EQ(*sell.as(SELL_MECH), 7);
    // The name equals that of SELL_MECH but the type is std::string. A lookup by name alone would
    // hand out the stored int as a string, so the expected answer is null.
    constexpr EventKey<std::string> renamed{"SELL_MECH"};
    EXPECT_EQ(sell.as(renamed), nullptr) << "the same name with another type";
}

TEST(DeferredEvent, AnEmptyOneRaisesNothing) {
    platform::EventDispatcher dispatcher;
    Heard heard(dispatcher);
    const DeferredEvent none;
    EXPECT_TRUE(none.empty());
    none.raiseOn(dispatcher);
    EXPECT_TRUE(heard.events.empty());
}

} // namespace
