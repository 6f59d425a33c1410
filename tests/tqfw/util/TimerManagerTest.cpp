/*
 * Drives the timer list by hand through runTimer, and in the later tests through an application's
 * frame loop on a manual clock. A timer has an id, an interval in ticks, a repeat count and a
 * callback; check gives its place in the list, or -1. A removed id is unknown at once, but its
 * disarmed entry keeps its place until the next tick has passed over it, so the places of later
 * timers shift only then. The unit has to be set before timers are accepted, and an application
 * given before they tick on frames. The single instance outlives each test, so the tests that use
 * it empty it at the end.
 */
#include "tqfw/util/TimerManager.h"

#include "platform/app/Application.h"
#include "support/LogCapture.h"
#include "support/UncaughtErrorCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::LogLevel;
using vexar::TimerManager;

class TimerManagerTest : public ::testing::Test {
protected:
    // Without a unit registerTimer refuses every timer. Its length plays no part in the fixture's
    // tests, which call runTimer themselves and never run a frame.
    TimerManagerTest() { manager.setTimerUnit(500); }

    // A callback that writes "name@tick" into the call log.
    TimerManager::Callback recorder(const std::string& name) {
        // The name is copied into the callback, while tick is read when the callback runs, so the
        // entry shows the tick of the call and not that of the registration.
        return [this, name](const TimerManager::Arguments&) { calls.push_back(name + "@" + std::to_string(tick)); };
    }

    void runTicks(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the run, so the first run is tick 1 and an interval of 2 first
            // calls at "@2".
            ++tick;
            manager.runTimer();
        }
    }

    // The order matters: the application is built on the clock and the manager on the application,
    // and they are destroyed in reverse.
    platform::ManualClock clock;
    platform::Application app{clock};
    TimerManager manager{app};
    std::vector<std::string> calls;
    int tick = 0;
};

TEST_F(TimerManagerTest, CallsEveryIntervalForTheRepeatCountThenLeaves) {
    manager.registerTimer("t", 2, 3, recorder("t"));
    runTicks(5);
    // Calls fall on ticks 2, 4 and 6, so after five ticks one is still to come and the timer keeps
    // place 0.
    EXPECT_EQ(manager.check("t"), 0);
    runTicks(1);
    EXPECT_EQ(manager.check("t"), -1); // gone at the end of tick 6
    runTicks(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"t@2", "t@4", "t@6"}));
}

TEST_F(TimerManagerTest, RepeatCountZeroCallsWithoutEndWithTheExtraArguments) {
    std::vector<std::string> seen;
    // The extra arguments arrive as std::any in the order given. The text is registered as a
    // std::string because a bare literal would be held as const char* and this any_cast would
    // throw.
    manager.registerTimer("warevent7", 1, 0, [&](const TimerManager::Arguments& args) {
        ASSERT_EQ(args.size(), 2u);
        seen.push_back(std::any_cast<std::string>(args[0]) + std::to_string(std::any_cast<int>(args[1])));
    }, {std::string("clip"), 7});
    manager.registerTimer("plain", 1, 0, [&](const TimerManager::Arguments& args) { EXPECT_TRUE(args.empty()); });
    runTicks(50);
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(seen.front(), "clip7");
    EXPECT_EQ(manager.check("warevent7"), 0);
    EXPECT_EQ(manager.check("plain"), 1);
}

TEST_F(TimerManagerTest, CallsInOneTickFollowRegistrationOrder) {
    manager.registerTimer("a", 1, 2, recorder("a"));
    manager.registerTimer("b", 1, 2, recorder("b"));
    runTicks(2);
    // The calls interleave because each tick goes through the whole list once, instead of
    // finishing one timer's repeats first.
    EXPECT_EQ(calls, (std::vector<std::string>{"a@1", "b@1", "a@2", "b@2"}));
}

TEST_F(TimerManagerTest, AThrowingCallbackEndsAloneKeepsItsTimerAndReachesTheErrorHandler) {
    testsupport::UncaughtErrorCapture errors;
    int thrown = 0;
    manager.registerTimer("broken", 1, 0, [&](const TimerManager::Arguments&) {
        ++thrown;
        throw std::runtime_error("no window to refresh");
    });
    manager.registerTimer("b", 1, 0, recorder("b"));
    runTicks(2);
    EXPECT_EQ(thrown, 2) << "the throwing timer runs again on its next interval";
    // "b" stands behind the throwing timer in the list and is still called in the same tick, both
    // times.
    EXPECT_EQ(calls, (std::vector<std::string>{"b@1", "b@2"}));
    EXPECT_EQ(errors.messages(), (std::vector<std::string>{"no window to refresh", "no window to refresh"}));
}

TEST_F(TimerManagerTest, ALiveIdCannotBeRegisteredTwice) {
    testsupport::LogCapture log;
    manager.registerTimer("wait_check", 2, 1, recorder("first"));
    runTicks(1);
    manager.registerTimer("wait_check", 5, 1, recorder("second"));
    EXPECT_TRUE(log.containsAny("定时器wait_check已经存在！！！"));
    // Runs on to tick 7. Had the second registration been accepted at tick 1, its interval of 5
    // would have called it at tick 6.
    runTicks(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"first@2"})); // the first one ran on unchanged
}

TEST_F(TimerManagerTest, AOneShotTimerCannotRegisterItsOwnIdAgainWithoutRemovingIt) {
    manager.registerTimer("start_effect", 1, 1, [&](const TimerManager::Arguments&) {
        calls.push_back("once@" + std::to_string(tick));
        // During its last call the timer still holds its id, so this registration is refused. The
        // id becomes free only when the tick ends.
        manager.registerTimer("start_effect", 1, 1, recorder("again"));
    });
    runTicks(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"once@1"}));
    EXPECT_EQ(manager.check("start_effect"), -1);
}

TEST_F(TimerManagerTest, RemovingItsOwnIdFreesItForANewTimerAtOnce) {
    manager.registerTimer("zhanlieff_complete", 3, 1, [&](const TimerManager::Arguments&) {
        calls.push_back("old@" + std::to_string(tick));
        manager.removeTimer("zhanlieff_complete");
        // Added during tick 3, the new timer does not count that tick. Its interval of 3 covers
        // ticks 4, 5 and 6, hence "new@6".
        manager.registerTimer("zhanlieff_complete", 3, 1, recorder("new"));
    });
    runTicks(3);
    EXPECT_EQ(manager.check("zhanlieff_complete"), 0); // the old entry left at the end of the tick
    runTicks(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"old@3", "new@6"}));
}

TEST_F(TimerManagerTest, RestartingByRemoveAndRegisterCountsFromZero) {
    manager.registerTimer("auto_climb_floor", 2, 0, recorder("old"));
    runTicks(1);
    ASSERT_NE(manager.check("auto_climb_floor"), -1);
    manager.removeTimer("auto_climb_floor");
    manager.registerTimer("auto_climb_floor", 2, 0, recorder("new"));
    // The disarmed entry still takes place 0 until the next tick, so the new one stands at 1.
    EXPECT_EQ(manager.check("auto_climb_floor"), 1);
    runTicks(1);
    EXPECT_EQ(manager.check("auto_climb_floor"), 0); // the disarmed one left without a call
    runTicks(3);
    // Registered after tick 1, the new timer calls at 1 + 2 = 3 and then at 5. Had it taken over
    // the old count, it would have called at 2 and 4.
    EXPECT_EQ(calls, (std::vector<std::string>{"new@3", "new@5"}));
}

TEST_F(TimerManagerTest, RemoveTimersDisarmsEveryIdContainingTheText) {
    testsupport::LogCapture log;
    manager.registerTimer("warevent1_100", 1, 0, recorder("w1"));
    manager.registerTimer("war_forward_flash", 1, 0, recorder("flash"));
    manager.registerTimer("warevent2_200", 1, 0, recorder("w2"));
    // The text may stand anywhere in the id. "war_forward_flash" shares only its beginning, so it
    // stays.
    manager.removeTimers("warevent");
    EXPECT_TRUE(log.containsAny("移除了名字中带有特定字符的计时器：warevent"));
    EXPECT_EQ(manager.check("warevent1_100"), -1);
    runTicks(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"flash@1", "flash@2"}));
    EXPECT_EQ(manager.check("war_forward_flash"), 0); // the others have left the list

    manager.removeTimers("");
    runTicks(1);
    EXPECT_EQ(manager.check("war_forward_flash"), -1);
    // Still the two calls from before: the tick after the removal dropped the timer without
    // calling it.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TimerManagerTest, RemovingAnotherTimerInsideACallbackIsSafe) {
    // The killer stands first, so the victim is disarmed before its turn in tick 1 and is never
    // called. The bystander behind it must not be skipped by the removal.
    manager.registerTimer("killer", 1, 1, [&](const TimerManager::Arguments&) { manager.removeTimer("victim"); });
    manager.registerTimer("victim", 1, 0, recorder("victim"));
    manager.registerTimer("bystander", 1, 2, recorder("bystander"));
    runTicks(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"bystander@1", "bystander@2"}));
    EXPECT_EQ(manager.check("victim"), -1);
    EXPECT_EQ(manager.check("killer"), -1);
}

TEST_F(TimerManagerTest, EmptyingTheListInsideACallbackEndsTheTickWithAnError) {
    testsupport::LogCapture log;
    manager.registerTimer("a", 1, 0, [&](const TimerManager::Arguments&) {
        calls.push_back("a");
        // Unlike removeTimer, this empties the list while the tick is going through it. The tick
        // stops with an error, so "b" is not called, but the timer registered next stays and runs
        // from tick 2.
        manager.removeAll();
        manager.registerTimer("fresh", 1, 1, recorder("fresh"));
    });
    manager.registerTimer("b", 1, 0, recorder("b"));
    runTicks(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Do not remove timer in the callback."));
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    runTicks(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "fresh@2"}));
}

TEST_F(TimerManagerTest, AnIntervalOfZeroOrLessNeverCalls) {
    manager.registerTimer("zero", 0, 1, recorder("zero"));
    manager.registerTimer("negative", -2, 1, recorder("negative"));
    runTicks(10);
    EXPECT_TRUE(calls.empty());
    // With a repeat count of 1 a single call would have taken the timer off the list, so its place
    // after ten ticks shows that it was never called.
    EXPECT_EQ(manager.check("zero"), 0);
    manager.removeTimer("negative");
    runTicks(1);
    EXPECT_EQ(manager.check("negative"), -1);
    EXPECT_EQ(manager.check("negative_removed"), -1);
}

TEST_F(TimerManagerTest, CheckAndRemovalOfUnknownIdsDoNothing) {
    EXPECT_EQ(manager.check("anything"), -1);
    manager.removeTimer("anything");
    manager.removeTimers("any");
    // A tick over an empty list has to pass quietly.
    manager.runTimer();
    manager.registerTimer("x", 1, 1, recorder("x"));
    // removeTimer compares the whole id, so "x_" leaves "x" alone.
    manager.removeTimer("x_");
    runTicks(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"x@1"}));
}

TEST(TimerManagerOnTheFrameLoop, TicksEveryUnitAndSleepsWhenIdle) {
    platform::ManualClock clock;
    platform::Application app(clock);
    TimerManager manager(app);
    manager.setTimerUnit(500);
    std::vector<std::int64_t> calls;
    auto stamp = [&](const TimerManager::Arguments&) { calls.push_back(clock.nowMs()); };
    // Moves the clock in frames of 100 ms, so a unit of 500 ms is reached on every fifth frame.
    auto runFor = [&](std::int64_t ms) {
        for (std::int64_t passed = 0; passed < ms; passed += 100) {
            clock.advance(100);
            app.runFrame();
        }
    };
    manager.registerTimer("wait_check", 4, 1, stamp);
    runFor(2500);
    // Four units of 500 ms make 2000.
    EXPECT_EQ(calls, (std::vector<std::int64_t>{2000}));
    // The tick at 2500 found the list empty and stopped the shared timer; a new registration
    // starts it again, so its first unit is a full 500 ms from now.
    runFor(1200);
    // The clock stands at 2500 + 1200 = 3700, so the call is due at 4200. A shared timer that had
    // kept its old beat would have called at 4000.
    manager.registerTimer("start_effect", 1, 1, stamp);
    runFor(1000);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{2000, 4200}));
}

TEST(TimerManagerSetup, RefusesTimersBeforeTheUnitIsSet) {
    testsupport::LogCapture log;
    platform::ManualClock clock;
    platform::Application app(clock);
    TimerManager manager(app);
    EXPECT_FALSE(manager.timerUnit().has_value());
    manager.registerTimer("early", 1, 1, [](const TimerManager::Arguments&) {});
    // The refused timer is not kept for later either.
    EXPECT_EQ(manager.check("early"), -1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "timer unit is not set"));
}

TEST(TimerManagerSetup, TheSingleInstanceRunsOnTheApplicationItIsGiven) {
    platform::ManualClock clock;
    platform::Application app(clock);
    TimerManager& manager = TimerManager::getInstance();
    EXPECT_EQ(&manager, &TimerManager::getInstance());
    manager.setTimerUnit(500);
    manager.runOn(app);
    int calls = 0;
    manager.registerTimer("instance", 2, 1, [&](const TimerManager::Arguments&) { ++calls; });
    // The call is due on the second frame; the two frames after it show that the repeat count ends
    // it.
    for (int i = 0; i < 4; ++i) {
        clock.advance(500);
        app.runFrame();
    }
    EXPECT_EQ(calls, 1);
    manager.removeAll();
}

// The client may run more than once in a process (the test harnesses do): the next run's
// timers tick on its own frame loop.
TEST(TimerManagerSetup, TheSingleInstanceMovesOnToTheNextApplication) {
    TimerManager& manager = TimerManager::getInstance();
    manager.setTimerUnit(500);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        platform::ManualClock clock;
        platform::Application app(clock);
        // In the second round the first application is already gone, so the instance has to tick
        // on the new one. The id is free again because the first timer left after its one call.
        manager.runOn(app);
        int calls = 0;
        manager.registerTimer("wait_check", 1, 1, [&](const TimerManager::Arguments&) { ++calls; });
        clock.advance(500);
        app.runFrame();
        EXPECT_EQ(calls, 1);
    }
    manager.removeAll();
}

// A timer registered once its application has ended is logged and ticks nowhere; it does not
// reach for the application that is gone.
TEST(TimerManagerSetup, AfterItsApplicationHasEndedTimersWaitForTheNextOne) {
    testsupport::LogCapture log;
    TimerManager manager;
    manager.setTimerUnit(500);
    {
        platform::ManualClock clock;
        platform::Application app(clock);
        manager.runOn(app);
    }
    int calls = 0;
    manager.registerTimer("late", 1, 1, [&](const TimerManager::Arguments&) { ++calls; });
    EXPECT_TRUE(log.contains(LogLevel::Error, "no application to run on"));

    platform::ManualClock clock;
    platform::Application next(clock);
    manager.runOn(next);
    // Both timers have an interval of 1, so a single unit of 500 ms calls each of them once, which
    // makes 2.
    manager.registerTimer("next", 1, 1, [&](const TimerManager::Arguments&) { ++calls; });
    clock.advance(500);
    next.runFrame();
    EXPECT_EQ(calls, 2) << "the waiting timer ticks on the next application with the new one";
}

} // namespace
