/*
 * Drives a frame loop by hand and pins down who keeps an animation alive and when a change to the
 * set takes effect. The juggler holds its objects by shared reference, an object points back to
 * the one juggler it is in, and adding, removing or purging may happen inside a running frame.
 * Delayed calls run as ordinary objects of the same loop, and one case feeds the loop from the
 * application's clock.
 */
#include "platform/anim/DelayedCall.h"
#include "platform/app/Application.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Animatable;
using platform::Juggler;

namespace {

// Counts its frames and runs an optional action inside each.
struct Counter : Animatable {
    int frames = 0;
    double seconds = 0.0;
    std::function<void()> during;
    void advanceTime(double step) override {
        // Counted before the action runs, so a frame in which the action throws or removes the
        // object still counts.
        ++frames;
        seconds += step;
        if (during) {
            during();
        }
    }
};

} // namespace

TEST(Juggler, AddingTwiceAdvancesOncePerFrame) {
    Juggler juggler;
    auto counter = std::make_shared<Counter>();
    juggler.add(counter);
    juggler.add(counter);
    juggler.advanceTime(0.25);
    EXPECT_EQ(counter->frames, 1);
    EXPECT_EQ(counter->seconds, 0.25);
    EXPECT_EQ(juggler.size(), 1u);
    EXPECT_EQ(counter->juggler(), &juggler);
}

TEST(Juggler, ChangesDuringAFrameTakeEffectAsPromised) {
    Juggler juggler;
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    auto late = std::make_shared<Counter>();
    // The first removes the second, which has not run yet, and adds a late one.
    first->during = [&] {
        juggler.remove(*second);
        juggler.add(late);
    };
    juggler.add(first);
    juggler.add(second);

    juggler.advanceTime(0.1);
    EXPECT_EQ(first->frames, 1);
    EXPECT_EQ(second->frames, 0);
    EXPECT_EQ(late->frames, 0) << "an object added during a frame starts with the next one";

    first->during = nullptr;
    juggler.advanceTime(0.1);
    EXPECT_EQ(late->frames, 1);
    EXPECT_EQ(juggler.size(), 2u);
}

TEST(Juggler, AnObjectMayRemoveItselfAndBeTheLastReference) {
    Juggler juggler;
    auto self = std::make_shared<Counter>();
    std::weak_ptr<Counter> watch = self;
    // A raw pointer, because a shared one stored inside the object would keep it alive for good
    // and the weak pointer would not expire.
    self->during = [raw = self.get()] { raw->kill(); };
    juggler.add(std::move(self));
    juggler.advanceTime(0.1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(juggler.size(), 0u);
}

// The exception has to be caught around the single object and not around the whole frame, or the
// second object would miss its step.
TEST(Juggler, AThrowingAnimationIsLoggedAndTheFrameGoesOn) {
    testsupport::LogCapture log;
    Juggler juggler;
    auto thrower = std::make_shared<Counter>();
    auto after = std::make_shared<Counter>();
    thrower->during = [] { throw std::runtime_error("broken art"); };
    juggler.add(thrower);
    juggler.add(after);
    juggler.advanceTime(0.1);
    thrower->during = nullptr;
    juggler.remove(*thrower);
    EXPECT_EQ(after->frames, 1);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "broken art"));
    EXPECT_EQ(juggler.size(), 1u) << "removal still works after the throw";
}

// A refused step must reach no object: a NaN or infinity added to a running time would stay in it.
// Zero is accepted, and a frame inside a frame uses it further down.
TEST(Juggler, RefusesStepsThatAreNegativeOrNotFinite) {
    testsupport::LogCapture log;
    Juggler juggler;
    auto counter = std::make_shared<Counter>();
    juggler.add(counter);
    for (double bad : {-0.1, std::nan(""), std::numeric_limits<double>::infinity()}) {
        juggler.advanceTime(bad);
    }
    EXPECT_EQ(counter->frames, 0);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 3u);
}

TEST(Juggler, AnObjectMovesBetweenJugglersAndOutlivesThem) {
    auto counter = std::make_shared<Counter>();
    Juggler other;
    {
        Juggler first;
        first.add(counter);
        // An object is in one juggler at a time, so this also takes it out of the first.
        other.add(counter);
        EXPECT_FALSE(first.contains(*counter));
        EXPECT_EQ(counter->juggler(), &other);
        // Moved back so that the juggler destroyed at the end of the block is the one holding it.
        // The back pointer has to be cleared then, or kill() would follow it to a dead juggler.
        first.add(counter);
    }
    EXPECT_EQ(counter->juggler(), nullptr);
    counter->kill(); // safe after its juggler is gone
    other.advanceTime(0.1);
    EXPECT_EQ(counter->frames, 0);
}

TEST(Juggler, PurgeDropsEverythingEvenDuringAFrame) {
    Juggler juggler;
    auto first = std::make_shared<Counter>();
    auto second = std::make_shared<Counter>();
    first->during = [&] { juggler.purge(); };
    juggler.add(first);
    juggler.add(second);
    juggler.advanceTime(0.1);
    EXPECT_EQ(second->frames, 0);
    EXPECT_EQ(juggler.size(), 0u);
    EXPECT_EQ(first->juggler(), nullptr);
}

// The juggler calls its objects through its own reference: one removed while it runs, whatever
// removes it and however deep in frames run inside frames, still lives until its advance returns,
// and goes then when nothing else holds it.
TEST(Juggler, AnObjectRemovedWhileItRunsLivesUntilItsAdvanceReturns) {
    // Reports its own destruction through a flag outside it, which can be read without holding a
    // reference that would keep the object alive.
    struct Watched : Counter {
        bool* gone;
        explicit Watched(bool* flag) : gone(flag) {}
        ~Watched() override { *gone = true; }
    };
    struct Case {
        const char* what;
        // Removes the running object; `self` runs now, `juggler` is the one it runs on.
        void (*remove)(Juggler& juggler, Juggler& other, Animatable& self);
    };
    const Case cases[] = {
        {"it kills itself", [](Juggler&, Juggler&, Animatable& self) { self.kill(); }},
        {"the juggler is purged", [](Juggler& juggler, Juggler&, Animatable&) { juggler.purge(); }},
        {"another juggler takes it and drops it",
         [](Juggler&, Juggler& other, Animatable& self) {
             // An alias of an empty shared pointer: it points at the object but owns nothing. The
             // second juggler therefore cannot keep the object alive, and only the reference held
             // by the running frame can.
             other.add(std::shared_ptr<Animatable>(std::shared_ptr<Animatable>(), &self));
             other.purge();
         }},
        {"an object of a frame run inside its own removes it",
         [](Juggler& juggler, Juggler&, Animatable& self) {
             auto remover = std::make_shared<Counter>();
             // The remover takes itself out as well, so that the juggler is empty at the end. It
             // is captured raw to keep it from owning itself.
             remover->during = [&juggler, &self, raw = remover.get()] {
                 juggler.remove(self);
                 raw->kill();
             };
             juggler.add(remover);
             // The inner frame also calls the outer object again, which is why its action needs
             // the guard flag.
             juggler.advanceTime(0.0);
         }},
    };
    for (const Case& c : cases) {
        Juggler juggler;
        Juggler other;
        bool gone = false;
        // Starts as true, so the later false proves that the action ran past the removal.
        bool goneInside = true;
        bool removing = false;
        auto object = std::make_shared<Watched>(&gone);
        object->during = [&, raw = object.get()] {
            if (removing) {
                return; // run again by the frame inside
            }
            removing = true;
            c.remove(juggler, other, *raw);
            goneInside = gone;
            // Would write into freed memory if the removal had destroyed the object.
            raw->seconds += 1.0; // the object is still there to be used
        };
        const std::weak_ptr<Counter> watch = object;
        // Gives up the test's own reference, leaving the juggler as the only owner.
        juggler.add(std::move(object));
        juggler.advanceTime(0.1);
        EXPECT_FALSE(goneInside) << c.what;
        EXPECT_TRUE(gone) << c.what;
        EXPECT_TRUE(watch.expired()) << c.what;
        EXPECT_EQ(juggler.size(), 0u) << c.what;
    }
}

TEST(DelayedCall, FiresOnceWhenItsTimeHasPassed) {
    Juggler juggler;
    int calls = 0;
    auto delayed = juggler.delayCall([&] { ++calls; }, 0.1);
    juggler.advanceTime(0.05);
    EXPECT_EQ(calls, 0);
    // 0.05 + 0.05 is exactly 0.1 in binary floating point, so the call falls due on this frame
    // without a tolerance.
    juggler.advanceTime(0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(delayed->isComplete());
    juggler.advanceTime(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(juggler.size(), 0u);
}

// Completing early also uses the call up: the second completeNow() and the long frame after it add
// nothing.
TEST(DelayedCall, KillCancelsAndCompleteNowCallsAtOnce) {
    Juggler juggler;
    std::vector<std::string> calls;
    auto cancelled = juggler.delayCall([&] { calls.push_back("cancelled"); }, 0.1);
    auto hurried = juggler.delayCall([&] { calls.push_back("hurried"); }, 5.0);
    cancelled->kill();
    hurried->completeNow();
    hurried->completeNow();
    juggler.advanceTime(10.0);
    EXPECT_EQ(calls, std::vector<std::string>{"hurried"});
}

TEST(DelayedCall, ACallMayScheduleTheNextOne) {
    Juggler juggler;
    int calls = 0;
    // A named std::function, because the action has to refer to itself. It is captured by
    // reference and must outlive the frames below.
    std::function<void()> again = [&] {
        if (++calls < 3) {
            juggler.delayCall(again, 0.1);
        }
    };
    juggler.delayCall(again, 0.1);
    for (int frame = 0; frame < 10; ++frame) {
        juggler.advanceTime(0.1);
    }
    EXPECT_EQ(calls, 3);
}

TEST(Juggler, RunsOnTheApplicationsFramesUnderAManualClock) {
    platform::ManualClock clock(1000);
    platform::Application application(clock);
    Juggler juggler;
    auto connection = application.enterFrame().add([&](double seconds) { juggler.advanceTime(seconds); });
    auto counter = std::make_shared<Counter>();
    juggler.add(counter);
    std::vector<double> fired;
    // The counter was added first and runs first in a frame, so when this call fires the counter
    // has already taken the 0.25 seconds.
    juggler.delayCall([&] { fired.push_back(counter->seconds); }, 0.25);

    application.runFrame(); // the first frame measures from the application's start
    clock.advance(250);
    application.runFrame();
    clock.advance(33);
    application.runFrame();

    EXPECT_EQ(counter->frames, 3);
    EXPECT_DOUBLE_EQ(counter->seconds, 0.283);
    EXPECT_EQ(fired, std::vector<double>{0.25});
    connection.disconnect();
}
