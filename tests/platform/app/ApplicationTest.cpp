/*
 * Drives an application's frame loop on a manual clock, so timing results are exact and no test
 * sleeps. A frame runs due timers and delayed calls, then polls, then the enterFrame listeners;
 * runFrame makes a single frame and run repeats them until stop. The clock has to be advanced
 * before the frame that is meant to see the new time. Tests of run install a waiter that moves the
 * clock by the requested wait, since nothing else would. Errors thrown by callbacks are read back
 * through captures of the log and of uncaught errors.
 */
#include "platform/app/Application.h"

#include "platform/app/Timer.h"
#include "support/LogCapture.h"
#include "support/UncaughtErrorCapture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Application;
using platform::LogLevel;
using platform::ManualClock;

class ApplicationTest : public ::testing::Test {
protected:
    // Declared before app, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the clock outlives the application.
    ManualClock clock{1000};
    Application app{clock};
};

TEST_F(ApplicationTest, FrameRunsTimersThenPollsThenEnterFrame) {
    std::vector<std::string> order;
    app.setTimeout(10, [&] { order.push_back("timer"); });
    const auto poll = app.addPoll([&] { order.push_back("poll"); });
    app.enterFrame().add([&](double) { order.push_back("enterFrame"); });

    clock.advance(10);
    app.runFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "poll", "enterFrame"}));
    // The frame takes the clock's time, 1000 at the start plus the 10 advanced.
    EXPECT_EQ(app.frameTimeMs(), 1010);
    EXPECT_EQ(app.frameCount(), 1u);
}

TEST_F(ApplicationTest, EnterFrameCarriesTheSecondsSinceThePreviousFrame) {
    std::vector<double> passed;
    app.enterFrame().add([&](double seconds) { passed.push_back(seconds); });
    clock.advance(250); // the first frame counts from the application's creation
    app.runFrame();
    app.runFrame();
    clock.advance(1500);
    app.runFrame();
    // 250 ms gives 0.25 s, the second frame comes with no time passed, and 1500 ms gives 1.5 s.
    // These values are exact in binary, so comparing doubles for equality works.
    EXPECT_EQ(passed, (std::vector<double>{0.25, 0.0, 1.5}));
}

TEST_F(ApplicationTest, PollsRunUntilDisconnectedAndOneFailingPollStopsNothing) {
    testsupport::LogCapture log;
    int polled = 0;
    bool enteredFrame = false;
    auto failing = app.addPoll([] { throw std::runtime_error("socket broke"); });
    // Added after the failing poll on purpose: it gets its turn only if the exception is caught
    // around that single poll and not around the whole round.
    auto counting = app.addPoll([&] { ++polled; });
    app.enterFrame().add([&](double) { enteredFrame = true; });

    app.runFrame();
    EXPECT_EQ(polled, 1);
    EXPECT_TRUE(enteredFrame);
    EXPECT_TRUE(log.contains(LogLevel::Error, "socket broke"));

    counting.disconnect();
    app.runFrame();
    EXPECT_EQ(polled, 1);
}

TEST_F(ApplicationTest, AThrowingTimerDelayedCallPollOrFrameHandlerEndsAloneAndReachesTheErrorHandler) {
    testsupport::UncaughtErrorCapture errors;
    std::vector<std::string> ran;
    platform::Timer timer(app, 10);
    // In each pair the throwing callback is registered first, so the second one shows that the
    // error ended nothing but its own callback.
    timer.tick().add([] { throw std::runtime_error("timer"); });
    timer.tick().add([&] { ran.push_back("timer"); });
    timer.start();
    app.setTimeout(10, [] { throw std::runtime_error("delayed call"); });
    app.setTimeout(10, [&] { ran.push_back("delayed call"); });
    const auto failing = app.addPoll([] { throw std::runtime_error("poll"); });
    const auto polling = app.addPoll([&] { ran.push_back("poll"); });
    app.enterFrame().add([](double) { throw std::runtime_error("frame"); });
    app.enterFrame().add([&](double) { ran.push_back("frame"); });

    clock.advance(10);
    app.runFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"timer", "delayed call", "poll", "frame"}));
    // Each error is reported when it is caught, so the messages follow the order of the frame's
    // stages.
    EXPECT_EQ(errors.messages(), (std::vector<std::string>{"timer", "delayed call", "poll", "frame"}));

    clock.advance(10);
    app.runFrame();
    // The first tick's exception must not cost the timer its schedule: it ticks at 1010 and again
    // at 1020. The delayed calls are used up by then.
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "timer"), 2) << "the timer keeps ticking";
    EXPECT_EQ(app.frameCount(), 2u);
}

TEST_F(ApplicationTest, AFrameInsideAFrameIsRefused) {
    testsupport::LogCapture log;
    int frames = 0;
    app.enterFrame().add([&](double) {
        ++frames;
        // This nested call has to return without running the listeners; otherwise it would call
        // this lambda again without end.
        app.runFrame();
    });
    app.runFrame();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(app.frameCount(), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "inside a frame"));
    app.runFrame(); // and the loop is not left stuck in its frame
    EXPECT_EQ(frames, 2);
}

TEST_F(ApplicationTest, RunPacesFramesAtTheFrameRateUntilStopped) {
    std::vector<std::int64_t> waits;
    app.setFrameRate(50); // 20 ms a frame
    app.setWaiter([&](std::int64_t ms) {
        waits.push_back(ms);
        clock.advance(ms);
    });
    std::vector<std::int64_t> frameTimes;
    app.enterFrame().add([&](double) {
        frameTimes.push_back(clock.nowMs());
        EXPECT_TRUE(app.running());
        if (frameTimes.size() == 2) {
            clock.advance(5); // some work
        }
        if (frameTimes.size() == 3) {
            clock.advance(70); // a frame that overruns
        }
        if (frameTimes.size() == 5) {
            app.stop();
        }
    });
    app.run();
    EXPECT_FALSE(app.running());
    EXPECT_EQ(frameTimes, (std::vector<std::int64_t>{1000, 1020, 1040, 1110, 1130}));
    // The wait is what is left of the 20 ms frame. Frame 1 at 1000 waits 20; frame 2 at 1020 works
    // for 5 and waits 15; frame 3 at 1040 takes 70, so frame 4 follows at 1110 with no wait.
    // Pacing then restarts from the late frame: 1110 + 20 = 1130. Frame 5 stops the loop, so no
    // wait follows it.
    EXPECT_EQ(waits, (std::vector<std::int64_t>{20, 15, 20}));
}

TEST_F(ApplicationTest, RunCanStartAgainAfterAStop) {
    app.setWaiter([&](std::int64_t ms) { clock.advance(ms); });
    int frames = 0;
    app.enterFrame().add([&](double) {
        if (++frames % 2 == 0) {
            app.stop();
        }
    });
    app.run();
    app.run();
    // Each run ends on an even count: the first after frames 1 and 2, the second after 3 and 4.
    EXPECT_EQ(frames, 4);
}

TEST_F(ApplicationTest, AStopAskedForBeforeRunEndsItBeforeItsFirstFrame) {
    app.setWaiter([&](std::int64_t ms) { clock.advance(ms); });
    int frames = 0;
    app.enterFrame().add([&](double) {
        if (++frames == 2) {
            app.stop();
        }
    });
    app.stop();
    app.run();
    EXPECT_EQ(frames, 0);
    app.run(); // the request was used up
    EXPECT_EQ(frames, 2);
}

TEST_F(ApplicationTest, InvalidFrameRatesAreIgnored) {
    testsupport::LogCapture log;
    app.setFrameRate(30);
    // Zero, a negative rate, NaN and infinity give no usable frame length; each is refused with
    // one warning and the rate of 30 stays.
    for (const double rate : {0.0, -5.0, std::nan(""), 1.0 / 0.0}) {
        app.setFrameRate(rate);
    }
    EXPECT_EQ(app.frameRate(), 30);
    EXPECT_EQ(log.count(LogLevel::Warning), 4u);
}

TEST_F(ApplicationTest, DelayedCallRunsOnceOnTheFirstFrameAtOrAfterItsTime) {
    int calls = 0;
    app.setTimeout(1000, [&] { ++calls; });
    clock.advance(999);
    app.runFrame();
    EXPECT_EQ(calls, 0);
    // The clock is now 1299 ms past the request, so the call is late but still made just once.
    clock.advance(300);
    app.runFrame();
    EXPECT_EQ(calls, 1);
    clock.advance(5000);
    app.runFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationTest, DelayedCallsCanBeCancelledAlsoFromInsideThemselves) {
    int calls = 0;
    const auto cancelled = app.setTimeout(100, [&] { ++calls; });
    // Declared ahead of the call and captured by reference, because the id is not known until
    // setTimeout returns; the lambda reads it later, when it runs.
    std::uint32_t self = 0;
    self = app.setTimeout(100, [&] {
        app.clearTimeout(self);
        calls += 10;
    });
    EXPECT_NE(cancelled, self);
    app.clearTimeout(cancelled);
    app.clearTimeout(12345); // unknown: nothing happens
    clock.advance(100);
    app.runFrame();
    // The cancelled call would have added 1. The other adds 10 although it clears its own id while
    // running.
    EXPECT_EQ(calls, 10);
}

TEST_F(ApplicationTest, ADelayedCallMadeDuringAFrameWaitsForALaterFrame) {
    int calls = 0;
    app.setTimeout(0, [&] {
        // With a delay of 0 this is due at once, but the frame leaves calls made during it for a
        // later one. A call that kept renewing itself could otherwise hold a frame forever.
        app.setTimeout(0, [&] { ++calls; });
    });
    app.runFrame();
    EXPECT_EQ(calls, 0);
    app.runFrame();
    EXPECT_EQ(calls, 1);
}

TEST(ApplicationCurrent, IsTheFirstLiveApplication) {
    // Holds only if no earlier test in the process has left an application alive.
    ASSERT_EQ(Application::current(), nullptr);
    ManualClock clock;
    {
        Application first(clock);
        Application second(clock);
        EXPECT_EQ(Application::current(), &first);
    }
    // Locals are destroyed in reverse order, second and then first, and after that no application
    // is current.
    EXPECT_EQ(Application::current(), nullptr);
}

} // namespace
