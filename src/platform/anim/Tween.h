// Animates properties of one target from where they stand when the tween starts to given end
// values, over a duration fixed when the tween is made (a later change of the fight speed does
// not touch running tweens). Runs on a Juggler. The target is held weakly: a tween whose target
// is gone ends silently at its next frame, without calling anything.
#pragma once

#include "platform/anim/Animatable.h"
#include "platform/anim/Transition.h"
#include "platform/anim/Tweenable.h"
#include "platform/memory/Prefetch.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class alignas(kCacheLine) Tween final : public Animatable, public std::enable_shared_from_this<Tween> {
public:
    Tween(std::shared_ptr<Tweenable> target, double seconds, Transition transition = Transition::Linear);

    // Makes this a new tween of the target: properties, delay, repeats, callbacks and the
    // follow-up are cleared. The juggler it runs on, if any, keeps it.
    void reset(std::shared_ptr<Tweenable> target, double seconds, Transition transition = Transition::Linear);

    Tween& animate(TweenProperty property, double endValue);
    Tween& moveTo(double x, double y);
    Tween& fadeTo(double alpha);
    Tween& scaleTo(double scale);

    // Seconds to wait before the start values are taken and the motion begins.
    Tween& setDelay(double seconds);
    // How many times the motion runs, each run from the same start values; 0 runs it without end.
    Tween& setRepeatCount(int count);
    Tween& setOnComplete(std::function<void()> onComplete);
    // Started on the same juggler, from its beginning, when this tween completes.
    Tween& setNextTween(std::shared_ptr<Tween> next);

    // Jumps to the end values and completes as if the time had run out: repeats are dropped,
    // the follow-up starts (when this runs on a juggler) and the completion is called.
    void completeNow();

    bool isComplete() const { return m_complete; }
    bool isTweening(const Tweenable& target) const { return m_targetIdentity == &target; }
    std::shared_ptr<Tweenable> target() const { return m_target.lock(); }
    double totalTime() const { return m_totalTime; }
    // Seconds into the current run; negative while the delay runs.
    double currentTime() const { return m_currentTime; }
    Transition transition() const { return m_transition; }
    const std::shared_ptr<Tween>& nextTween() const { return m_nextTween; }

    void advanceTime(double seconds) override;

private:
    static constexpr std::size_t kPropertyCount = 6;
    struct Channel {
        double start = 0.0;
        double end = 0.0;
    };

    // A frame of a tween whose target is held for the frame (one that does not set its values
    // quietly).
    void advanceHeld(double seconds);
    // The general frame: the delay, the start values, the end and the repeats.
    void advanceOn(Tweenable& target, double seconds);
    void captureStartValues(Tweenable& target);
    // Inlined where the frame calls it: a frame inside a run is one call from the juggler.
    [[gnu::always_inline]] inline void apply(Tweenable& target, double ratio);
    void finish();
    void rewind();

    // What every frame reads comes first: with the tween on a cache line of its own, a frame of a
    // tween of one or two properties reads two lines of it.
    std::weak_ptr<Tweenable> m_target;
    // The target itself, read only while m_target says it lives.
    Tweenable* m_targetIdentity = nullptr;
    // Whether the target sets its values quietly (Tweenable::setsValuesQuietly).
    bool m_quietTarget = false;
    bool m_started = false;
    bool m_complete = false;
    std::uint8_t m_channelCount = 0;
    Transition m_transition = Transition::Linear;
    double m_totalTime = 0.0;
    double m_currentTime = 0.0;
    // One channel per property at most, in the order they were first animated: channel i moves
    // m_properties[i]. The properties are kept apart so that two channels fit on the second line.
    std::array<TweenProperty, kPropertyCount> m_properties{};
    // Whether the channels are an x and a y, in that order: the tween only moves its target.
    bool m_movesOnly = false;
    std::array<Channel, kPropertyCount> m_channels{};
    int m_repeatCount = 1;
    int m_repeatsLeft = 1;
    double m_delay = 0.0;
    std::function<void()> m_onComplete;
    std::shared_ptr<Tween> m_nextTween;
};

} // namespace platform
