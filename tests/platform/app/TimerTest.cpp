/*
 * Checks timers that tick from an application's frames, on a manual clock that starts at 0. A
 * started timer is examined in each frame and ticks at most once there, when its due time has been
 * reached; after its last counted tick it stops and reports completion. Tests advance the clock in
 * steps through runFor, or in one jump to imitate a stall. Much of the rest concerns listeners
 * that stop, reset, start or destroy timers while a frame is ticking them.
 */
#include "platform/app/Application.h"
#include "platform/app/Timer.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Application;
using platform::LogLevel;
using platform::ManualClock;
using platform::Timer;

class TimerTest : public ::testing::Test {
protected:
    // Runs frames step ms apart for ms milliseconds (a multiple of step).
    void runFor(std::int64_t ms, std::int64_t step) {
        // The clock moves before each frame, so the last frame runs exactly ms after the call.
        for (std::int64_t passed = 0; passed < ms; passed += step) {
            clock.advance(step);
            app.runFrame();
        }
    }

    ManualClock clock;
    Application app{clock};
};

TEST_F(TimerTest, TicksEveryDelayThenCompletesAfterItsRepeatCount) {
    Timer timer(app, 500, 3);
    std::vector<std::int64_t> ticks;
    std::vector<std::string> events;
    timer.tick().add([&] {
        ticks.push_back(clock.nowMs());
        events.push_back("tick " + std::to_string(timer.currentCount()));
        // The timer still counts as running in its last tick and is stopped before the complete
        // listeners are called.
        EXPECT_TRUE(timer.running());
    });
    timer.complete().add([&] {
        events.push_back("complete");
        EXPECT_FALSE(timer.running());
    });
    timer.start();
    runFor(3000, 100);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{500, 1000, 1500}));
    EXPECT_EQ(events, (std::vector<std::string>{"tick 1", "tick 2", "tick 3", "complete"}));
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, RepeatCountZeroTicksWithoutEnd) {
    // Without a third argument the repeat count is 0, meaning no limit.
    Timer timer(app, 100);
    int completes = 0;
    timer.complete().add([&] { ++completes; });
    timer.start();
    runFor(10'000, 100);
    EXPECT_EQ(timer.currentCount(), 100);
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(completes, 0);
}

TEST_F(TimerTest, FramesShorterThanTheDelayCauseNoDrift) {
    // The socket service's 50 ms decode timer at about 30 frames a second.
    Timer decode(app, 50);
    decode.start();
    runFor(2970, 33);
    // The next due time is counted from the previous due time, not from the frame that served it.
    // Counting from the frame would stretch each 50 ms to two frames, 66 ms, and give 2970 / 66 =
    // 45 ticks.
    EXPECT_EQ(decode.currentCount(), 59); // ticks at 50, 100 .. 2950
    Timer unit(app, 500);
    unit.start();
    runFor(9999, 33);
    // Times here are relative to this timer's start at 2970. Rounding each delay up to 16 frames,
    // 528 ms, would give 18 ticks.
    EXPECT_EQ(unit.currentCount(), 19); // ticks at 500 .. 9500
}

TEST_F(TimerTest, AtMostOneTickPerFrameAndMissedTicksAreDropped) {
    Timer timer(app, 500);
    std::vector<std::int64_t> ticks;
    timer.tick().add([&] { ticks.push_back(clock.nowMs()); });
    timer.start();
    clock.advance(5000); // a stall: ten ticks' worth
    app.runFrame();
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{5000}));
    // Counting goes on from the late frame, not from the missed schedule.
    runFor(1000, 100);
    // The stalled frame gives one tick, not ten, and the next is due at 5000 + 500.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{5000, 5500, 6000}));
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsItAndStartWaitsAWholeDelay) {
    Timer timer(app, 100);
    timer.start();
    runFor(250, 50);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.start(); // already running: the schedule stays
    runFor(50, 50);
    // The third tick was due at 300 and the clock stood at 250. Had start begun a new delay, the
    // tick would have moved to 350 and the count would still be 2.
    EXPECT_EQ(timer.currentCount(), 3);

    timer.stop();
    runFor(500, 50);
    EXPECT_EQ(timer.currentCount(), 3);
    EXPECT_FALSE(timer.running());

    timer.start();
    runFor(50, 50);
    // Restarted at 800, the timer is due at 900. The 50 ms that had passed before this point in an
    // earlier run do not count, and the old count of 3 carries on.
    EXPECT_EQ(timer.currentCount(), 3);
    runFor(50, 50);
    EXPECT_EQ(timer.currentCount(), 4);

    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, ARestartedFinishedTimerCompletesAgainAfterOneTick) {
    Timer timer(app, 100, 2);
    int completes = 0;
    timer.complete().add([&] { ++completes; });
    timer.start();
    runFor(200, 100);
    EXPECT_EQ(completes, 1);
    // Puts the count back to 0, so two more ticks are needed and the final count is 2 rather than
    // 4.
    timer.reset();
    timer.start();
    runFor(200, 100);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(timer.currentCount(), 2);
}

TEST_F(TimerTest, StoppingOrResettingInTheLastTickSuppressesCompletion) {
    struct Case {
        const char* name;
        void (*act)(Timer&);
        std::int32_t countAfter;
    };
    const Case cases[] = {
        {"stop", [](Timer& t) { t.stop(); }, 2},
        {"reset", [](Timer& t) { t.reset(); }, 0},
        {"restart", [](Timer& t) { t.stop(); t.start(); }, 2},
    };
    for (const auto& c : cases) {
        Timer timer(app, 100, 2);
        int completes = 0;
        timer.tick().add([&] {
            // Acts on the second of two ticks, the moment just before completion would be
            // reported.
            if (timer.currentCount() == 2) {
                c.act(timer);
            }
        });
        timer.complete().add([&] { ++completes; });
        timer.start();
        runFor(200, 100);
        EXPECT_EQ(completes, 0) << c.name;
        EXPECT_EQ(timer.currentCount(), c.countAfter) << c.name;
    }
}

TEST_F(TimerTest, TimersDueInOneFrameTickInDueOrderThenStartOrder) {
    std::vector<std::string> order;
    Timer late(app, 300);
    Timer early(app, 100);
    Timer tiedFirst(app, 200);
    Timer tiedSecond(app, 200);
    for (auto [timer, name] : {std::pair{&late, "late"}, {&early, "early"}, {&tiedFirst, "tiedFirst"},
                               {&tiedSecond, "tiedSecond"}}) {
        // The name is copied into the lambda because the loop variable is gone by the time the
        // tick runs.
        timer->tick().add([&order, name = std::string(name)] { order.push_back(name); });
        timer->start();
    }
    clock.advance(300);
    app.runFrame();
    // The due times are 100, 200, 200 and 300, so late comes last although it was started first.
    // The tie at 200 is settled by the order of starting.
    EXPECT_EQ(order, (std::vector<std::string>{"early", "tiedFirst", "tiedSecond", "late"}));
}

TEST_F(TimerTest, ATimerStoppedByAnEarlierTickInTheSameFrameDoesNotTick) {
    Timer first(app, 100);
    Timer second(app, 200);
    first.tick().add([&] { second.stop(); });
    first.start();
    second.start();
    // Makes both timers due in this one frame, with first served before second because it was due
    // at 100.
    clock.advance(200);
    app.runFrame();
    EXPECT_EQ(first.currentCount(), 1);
    EXPECT_EQ(second.currentCount(), 0);
}

TEST_F(TimerTest, ATimerStartedInsideATickWaitsForALaterFrame) {
    // A delay of 0 is due immediately, which makes this the strictest case: the frame that starts
    // it must still pass it over.
    Timer every(app, 0);
    Timer starter(app, 100, 1);
    starter.tick().add([&] { every.start(); });
    starter.start();
    clock.advance(100);
    app.runFrame();
    EXPECT_EQ(every.currentCount(), 0);
    app.runFrame();
    EXPECT_EQ(every.currentCount(), 1);
}

TEST_F(TimerTest, ATimerMayBeDestroyedByItsOwnListener) {
    auto timer = std::make_unique<Timer>(app, 100, 1);
    int ticks = 0;
    timer->tick().add([&] {
        ++ticks;
        // Destroys the timer through its unique_ptr; this is not Timer::reset. The repeat count of
        // 1 makes completion the next step, so the tick must notice that the timer is gone before
        // going on.
        timer.reset();
    });
    timer->complete().add([&] { ADD_FAILURE() << "a destroyed timer completed"; });
    timer->start();
    runFor(300, 100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST_F(TimerTest, ADestroyedTimerNeverTicks) {
    int ticks = 0;
    {
        Timer timer(app, 100);
        timer.tick().add([&] { ++ticks; });
        timer.start();
    }
    // The timer was destroyed while running, so these frames must find nothing left of it to tick.
    runFor(300, 100);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, InvalidDelaysTickOnEveryFrame) {
    testsupport::LogCapture log;
    Timer negative(app, -10);
    Timer notANumber(app, std::nan(""));
    // Negative and NaN delays are replaced by 0 with a warning each.
    EXPECT_EQ(negative.delay(), 0);
    EXPECT_EQ(notANumber.delay(), 0);
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
    negative.start();
    app.runFrame();
    app.runFrame();
    EXPECT_EQ(negative.currentCount(), 2);

    // An infinite delay is not turned into 0: its due time is simply never reached.
    Timer never(app, 1.0 / 0.0);
    never.start();
    runFor(100'000, 10'000);
    EXPECT_EQ(never.currentCount(), 0);
}

TEST(TimerWithoutApplication, IsInertAndSaysSo) {
    testsupport::LogCapture log;
    // A timer made without an application uses the current one, so this test needs that there is
    // none.
    ASSERT_EQ(Application::current(), nullptr);
    Timer orphan(100);
    orphan.start();
    EXPECT_FALSE(orphan.running());
    EXPECT_TRUE(log.contains(LogLevel::Error, "without an application"));

    // The application refers to this clock, so it is declared first and outlives it.
    auto clock = std::make_unique<ManualClock>();
    auto app = std::make_unique<Application>(*clock);
    // Picks up the application just created, which is now the current one.
    Timer onCurrent(100);
    Timer outliving(*app, 100);
    onCurrent.start();
    clock->advance(100);
    app->runFrame();
    EXPECT_EQ(onCurrent.currentCount(), 1);
    app.reset(); // the application goes first; the timers stay safe to use and destroy
    outliving.stop();
    // With its application gone the timer has no frames to tick from, so start leaves it stopped.
    outliving.start();
    EXPECT_FALSE(outliving.running());
}

} // namespace
