/*
 * Follows a tween from creation through delay, start, repeats and end, on simple targets whose
 * values can be worked out by hand. A curve turns the elapsed share of the duration into a ratio,
 * which places the value between a start read from the target and the end given by the caller.
 * Reaching the end sets the exact value, takes the tween off the juggler, adds a follow-up and
 * calls the completion. Killing a tween or losing its target skips the completion.
 */
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using platform::Juggler;
using platform::Transition;
using platform::Tween;
using platform::TweenProperty;

namespace {

// A plain tween target with the six properties.
struct Dot : platform::Tweenable {
    // Indexed by the number behind the property, so the array needs one entry for each. Alpha
    // begins at 1, which is why a fade to 0 stands at 0.5 half-way.
    double values[6] = {0, 0, 1, 1, 1, 0};
    double tweenValue(TweenProperty property) const override { return values[static_cast<int>(property)]; }
    void setTweenValue(TweenProperty property, double value) override { values[static_cast<int>(property)] = value; }
    double x() const { return tweenValue(TweenProperty::X); }
    double alpha() const { return tweenValue(TweenProperty::Alpha); }
};

// One row feeds two tests: the motion on the way and the ends of the curve. The name becomes part
// of a test name, so it may hold only letters, digits and underscores.
struct EasingCase {
    const char* name;
    Transition transition;
    double ratio;
    double expected; // by hand from the curve's formula
};

// In-out curves are taken at 0.25, where they show their ease-in half; the others mid-way.
const EasingCase kEasings[] = {
    {"Linear", Transition::Linear, 0.5, 0.5},
    {"EaseInQuad", Transition::EaseInQuad, 0.5, 0.25},
    {"EaseOutQuad", Transition::EaseOutQuad, 0.5, 0.75},
    {"EaseInOutQuad", Transition::EaseInOutQuad, 0.25, 0.125},
    {"EaseInCubic", Transition::EaseInCubic, 0.5, 0.125},
    {"EaseOutCubic", Transition::EaseOutCubic, 0.5, 0.875},
    {"EaseInOutCubic", Transition::EaseInOutCubic, 0.25, 0.0625},
    {"EaseInBack", Transition::EaseInBack, 0.5, -0.0876975},
    {"EaseOutBack", Transition::EaseOutBack, 0.5, 1.0876975},
    {"EaseInOutBack", Transition::EaseInOutBack, 0.25, -0.04384875},
    {"EaseInBounce", Transition::EaseInBounce, 0.5, 0.234375},
    {"EaseOutBounce", Transition::EaseOutBounce, 0.5, 0.765625},
    {"EaseInOutBounce", Transition::EaseInOutBounce, 0.25, 0.1171875},
    {"EaseInElastic", Transition::EaseInElastic, 0.5, -0.015625},
    {"EaseOutElastic", Transition::EaseOutElastic, 0.5, 1.015625},
    {"EaseInOutElastic", Transition::EaseInOutElastic, 0.25, -0.0078125},
    {"EaseInCirc", Transition::EaseInCirc, 0.5, 0.1339746},
    {"EaseOutCirc", Transition::EaseOutCirc, 0.5, 0.8660254},
    {"EaseInOutCirc", Transition::EaseInOutCirc, 0.25, 0.0669873},
    {"EaseInExpo", Transition::EaseInExpo, 0.5, 0.03125},
    {"EaseOutExpo", Transition::EaseOutExpo, 0.5, 0.96875},
    {"EaseInOutExpo", Transition::EaseInOutExpo, 0.25, 0.015625},
};

class TweenEasing : public testing::TestWithParam<EasingCase> {};

} // namespace

// X runs from 0 to 200 in 4 seconds: EaseInQuad at ratio 0.5 means a step of 2 seconds and 200 *
// 0.25 = 50. The circle rows are rounded to seven decimals, an error of up to 0.00001 after the
// factor of 200, hence the tolerance. The end is compared exactly.
TEST_P(TweenEasing, ValueOnTheWayFollowsTheCurveAndTheEndIsExact) {
    const EasingCase& easing = GetParam();
    Juggler juggler;
    auto dot = std::make_shared<Dot>();
    juggler.tween(dot, 4.0, easing.transition)->animate(TweenProperty::X, 200.0);

    juggler.advanceTime(4.0 * easing.ratio);
    EXPECT_NEAR(dot->x(), 200.0 * easing.expected, 1e-4);

    juggler.advanceTime(4.0 * (1.0 - easing.ratio));
    EXPECT_EQ(dot->x(), 200.0);
    EXPECT_EQ(juggler.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryCurve, TweenEasing, testing::ValuesIn(kEasings),
                         [](const testing::TestParamInfo<EasingCase>& info) { return std::string(info.param.name); });

// Some formulas do not meet their ends by themselves. EaseInExpo gives 2^-5 = 0.03125 at 0.5, and
// the same power at 0 would be 2^-10, not 0, so the ends need handling of their own. NaN counts as
// the start, which keeps it out of the target's values.
TEST(Easing, CurvesStartAtZeroEndAtOneAndClampTheirInput) {
    for (const EasingCase& easing : kEasings) {
        SCOPED_TRACE(easing.name);
        EXPECT_EQ(platform::ease(easing.transition, 0.0), 0.0);
        EXPECT_EQ(platform::ease(easing.transition, 1.0), 1.0);
        EXPECT_EQ(platform::ease(easing.transition, -0.5), 0.0);
        EXPECT_EQ(platform::ease(easing.transition, 3.0), 1.0);
        EXPECT_EQ(platform::ease(easing.transition, std::nan("")), 0.0);
    }
}

// The in curve is t * t * (2.70158 * t - 1.70158); at 0.2 that is 0.04 * -1.161264 = -0.04645056,
// so the out curve stands that much above 1. Code that uses these curves must expect ratios
// outside 0 to 1.
TEST(Easing, BackOutOvershootsBeforeSettling) {
    // 1 - backIn(0.2) with the overshoot 1.70158.
    EXPECT_NEAR(platform::ease(Transition::EaseOutBack, 0.8), 1.04645056, 1e-8);
    EXPECT_LT(platform::ease(Transition::EaseInOutBack, 0.1), 0.0);
    EXPECT_GT(platform::ease(Transition::EaseInOutBack, 0.9), 1.0);
}

TEST(Easing, CurvesWorkedOutInlineGiveTheGeneralCurvesToTheLastBit) {
    // A tween's frame takes the plain and quadratic curves without a call; a picture placed by
    // one must land where the general curve puts it, on both halves of the in-out curve.
    const Transition workedOutInline[] = {Transition::Linear, Transition::EaseInQuad, Transition::EaseOutQuad,
                                          Transition::EaseInOutQuad};
    for (const Transition transition : workedOutInline) {
        for (int step = 1; step < 1000; ++step) {
            // The small offset moves most ratios off the round thousandths; the largest,
            // 0.9990005, is still below 1.
            const double ratio = step / 1000.0 + 1e-7 * (step % 7);
            SCOPED_TRACE(testing::Message() << static_cast<int>(transition) << " at " << ratio);
            EXPECT_EQ(platform::ease(transition, ratio), platform::easeCurve(transition, ratio));
        }
    }
    // The seam between the two halves, then a value by hand: 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_EQ(platform::ease(Transition::EaseInOutQuad, 0.5), 0.5);
    EXPECT_EQ(platform::ease(Transition::EaseOutQuad, 0.25), 0.4375);
}

// The start is read when the delay is over, not when the tween is made: it is 50, neither the 10
// from before nor the 60 written afterwards. Half-way that gives 50 + (110 - 50) / 2 = 80.
TEST(Tween, StartValuesAreTakenWhenTheMotionBeginsAfterTheDelay) {
    Juggler juggler;
    auto dot = std::make_shared<Dot>();
    dot->setTweenValue(TweenProperty::X, 10.0);
    auto tween = juggler.tween(dot, 1.0);
    tween->moveTo(110.0, 0.0).setDelay(0.5);
    dot->setTweenValue(TweenProperty::X, 50.0);

    juggler.advanceTime(0.25);
    EXPECT_EQ(dot->x(), 50.0) << "nothing moves while the delay runs";
    EXPECT_LT(tween->currentTime(), 0.0);
    juggler.advanceTime(0.25);
    dot->setTweenValue(TweenProperty::X, 60.0); // taken at the start, so this is overwritten
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(dot->x(), 80.0);
    juggler.advanceTime(0.5);
    EXPECT_EQ(dot->x(), 110.0);
}

// Completion belongs to the last run only. The steps add up to 0.5 (run 1 ends), 0.75 (half of run
// 2, x = 5), 1.25 (half of run 3, again 5) and 1.5 (the end). Time left over from a run is carried
// into the next.
TEST(Tween, RepeatsRunFromTheSameStartAndCompleteOnce) {
    Juggler juggler;
    auto dot = std::make_shared<Dot>();
    int completions = 0;
    auto tween = juggler.tween(dot, 0.5);
    tween->animate(TweenProperty::X, 10.0).setRepeatCount(3).setOnComplete([&] { ++completions; });

    juggler.advanceTime(0.5);
    juggler.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(dot->x(), 5.0) << "the second run starts again from 0";
    EXPECT_FALSE(tween->isComplete());
    // One long frame covers the rest of the second run and half of the third.
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(dot->x(), 5.0);
    EXPECT_EQ(completions, 0);
    juggler.advanceTime(0.25);
    EXPECT_EQ(dot->x(), 10.0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->isComplete());
    juggler.advanceTime(1.0);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, RepeatCountZeroRunsWithoutEnd) {
    Juggler juggler;
    auto dot = std::make_shared<Dot>();
    auto tween = juggler.tween(dot, 0.5);
    tween->animate(TweenProperty::X, 10.0).setRepeatCount(0);
    for (int frame = 0; frame < 50; ++frame) {
        juggler.advanceTime(0.5);
    }
    EXPECT_TRUE(juggler.contains(*tween));
    EXPECT_FALSE(tween->isComplete());
    // 7200 whole runs of 0.5 seconds fall away and 0.25 is left, half a run, so x is 5.
    juggler.advanceTime(3600.25); // an hour in the background keeps the phase
    EXPECT_DOUBLE_EQ(dot->x(), 5.0);
}

// Step and duration are both 0, so progress cannot be found by dividing one by the other; the
// tween has to count as finished.
TEST(Tween, ZeroDurationCompletesOnItsFirstFrame) {
    Juggler juggler;
    auto dot = std::make_shared<Dot>();
    bool completed = false;
    juggler.tween(dot, 0.0)->scaleTo(2.0).setOnComplete([&] { completed = true; });
    juggler.advanceTime(0.0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(dot->tweenValue(TweenProperty::ScaleY), 2.0);
}

TEST(Tween, FollowUpStartsFromItsBeginningWhenTheFirstCompletes) {
    Juggler juggler;
    auto dot = std::make_shared<Dot>();
    // Built without a juggler: it is added when the first tween completes, moves from the next
    // frame on and then reads 8 as its start.
    auto back = std::make_shared<Tween>(dot, 0.1);
    back->moveTo(0.0, 0.0);
    auto shake = juggler.tween(dot, 0.1);
    shake->moveTo(8.0, 6.0).setNextTween(back);

    juggler.advanceTime(0.1);
    EXPECT_EQ(dot->x(), 8.0);
    EXPECT_TRUE(juggler.contains(*back));
    juggler.advanceTime(0.1);
    EXPECT_EQ(dot->x(), 0.0);

    // The same pair run again: the finished follow-up is rewound, not completed at once.
    shake->reset(dot, 0.1);
    shake->moveTo(8.0, 6.0).setNextTween(back);
    juggler.add(shake);
    juggler.advanceTime(0.1);
    juggler.advanceTime(0.05);
    EXPECT_DOUBLE_EQ(dot->x(), 4.0);
}

// Jumps past the three runs still to come as well as the rest of this one. A completed tween
// ignores a second call, so the completion cannot run twice.
TEST(Tween, CompleteNowJumpsToTheEndAndRunsTheCompletion) {
    Juggler juggler;
    auto dot = std::make_shared<Dot>();
    auto next = std::make_shared<Tween>(dot, 1.0);
    int completions = 0;
    auto tween = juggler.tween(dot, 2.0, Transition::EaseOutBack);
    tween->moveTo(40.0, 30.0).setRepeatCount(4).setNextTween(next).setOnComplete([&] { ++completions; });
    juggler.advanceTime(0.5);

    tween->completeNow();
    EXPECT_EQ(dot->x(), 40.0);
    EXPECT_EQ(dot->tweenValue(TweenProperty::Y), 30.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(juggler.contains(*tween));
    EXPECT_TRUE(juggler.contains(*next));
    tween->completeNow();
    EXPECT_EQ(completions, 1);
}

TEST(Tween, KillStopsWhereItStandsWithoutCompletion) {
    Juggler juggler;
    auto dot = std::make_shared<Dot>();
    auto other = std::make_shared<Dot>();
    bool completed = false;
    auto tween = juggler.tween(dot, 1.0);
    tween->animate(TweenProperty::X, 100.0).setOnComplete([&] { completed = true; });
    juggler.tween(dot, 1.0)->fadeTo(0.0);
    juggler.tween(other, 1.0)->animate(TweenProperty::X, 100.0);
    juggler.advanceTime(0.5);

    // Takes off both tweens of dot, the motion and the fade, and leaves the one on other. The
    // values stay half-way, at 50 and 0.5.
    juggler.killTweens(*dot);
    juggler.advanceTime(1.0);
    EXPECT_EQ(dot->x(), 50.0);
    EXPECT_EQ(dot->alpha(), 0.5);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(juggler.containsTweens(*dot));
    EXPECT_EQ(other->x(), 100.0);

    auto single = juggler.tween(other, 1.0);
    single->animate(TweenProperty::X, 0.0);
    single->kill();
    EXPECT_EQ(single->juggler(), nullptr);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Tween, EndsSilentlyWhenItsTargetIsGone) {
    Juggler juggler;
    bool completed = false;
    auto dot = std::make_shared<Dot>();
    auto tween = juggler.tween(dot, 1.0);
    tween->fadeTo(0.0).setOnComplete([&] { completed = true; });
    // The tween does not keep its target alive, so this destroys it. The long step would reach the
    // end, yet without a target the completion is skipped.
    dot.reset();
    juggler.advanceTime(2.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(juggler.size(), 0u);
}

// A display object is written to without a reference each frame; one that is gone still ends
// its tweens silently, and a target of another kind that drops itself while it is written stays
// until the tween is done with it.
TEST(Tween, TargetsThatGoAreNeverWrittenAfterwards) {
    Juggler juggler;
    bool completed = false;
    auto quad = std::make_shared<platform::Quad>(10, 10);
    auto moving = juggler.tween(quad, 1.0);
    moving->moveTo(100, 50).setOnComplete([&] { completed = true; });
    juggler.advanceTime(0.5);
    EXPECT_EQ(quad->x(), 50.0);
    EXPECT_EQ(quad->y(), 25.0);
    quad.reset();
    juggler.advanceTime(1.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(juggler.size(), 0u);

    // Drops the last outside reference while its first property is being written. Unless the tween
    // holds the target until the frame's writes are done, the write of Y would go to a destroyed
    // object.
    struct SelfDropping : Dot {
        std::shared_ptr<SelfDropping>* owner = nullptr;
        bool* gone = nullptr;
        int* writesWhileGone = nullptr;
        ~SelfDropping() override { *gone = true; }
        void setTweenValue(TweenProperty property, double value) override {
            if (*gone) {
                ++*writesWhileGone;
            }
            // The value is stored first, because the reset destroys the object if nobody else
            // holds it.
            Dot::setTweenValue(property, value);
            owner->reset(); // the last reference, while the tween still has Y to write
        }
    };
    bool gone = false;
    int writesWhileGone = 0;
    auto dropping = std::make_shared<SelfDropping>();
    dropping->owner = &dropping;
    dropping->gone = &gone;
    dropping->writesWhileGone = &writesWhileGone;
    auto tween = juggler.tween(dropping, 1.0);
    tween->moveTo(10, 20).setOnComplete([&] { completed = true; });
    juggler.advanceTime(0.5);
    EXPECT_EQ(writesWhileGone, 0);
    EXPECT_TRUE(gone) << "dropped once the frame was done with it";
    juggler.advanceTime(1.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(juggler.size(), 0u);
}

// The tween must be off the juggler before its completion runs, or the removal would undo the add
// made inside the callback. The runs end at 10, 20 and 30 in three frames; the other three show
// that nothing follows.
TEST(Tween, CompletionMayResetAndRerunTheSameTween) {
    Juggler juggler;
    auto dot = std::make_shared<Dot>();
    std::vector<double> ends;
    auto tween = std::make_shared<Tween>(dot, 0.5);
    std::function<void()> again = [&] {
        ends.push_back(dot->x());
        if (ends.size() < 3) {
            tween->reset(dot, 0.5);
            tween->animate(TweenProperty::X, dot->x() + 10.0).setOnComplete(again);
            juggler.add(tween);
        }
    };
    tween->animate(TweenProperty::X, 10.0).setOnComplete(again);
    juggler.add(tween);
    for (int frame = 0; frame < 6; ++frame) {
        juggler.advanceTime(0.5);
    }
    EXPECT_EQ(ends, (std::vector<double>{10.0, 20.0, 30.0}));
}

// Three bad values give three warnings: a duration of -1, a delay that is no number and a repeat
// count of -2. Duration and delay count as 0, so the total is 0.
TEST(Tween, BadDurationsAreTakenAsZeroWithAWarning) {
    testsupport::LogCapture log;
    auto dot = std::make_shared<Dot>();
    Tween tween(dot, -1.0);
    tween.setDelay(std::nan("")).setRepeatCount(-2);
    EXPECT_EQ(tween.totalTime(), 0.0);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 3u);
}
