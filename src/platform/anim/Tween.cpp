/*
 * Moves up to six properties of a target along one easing curve. Each frame adds its seconds to a
 * clock that starts at minus the delay; from zero on, the start values are captured once and every
 * channel is written from the same progress. A frame inside a started run takes a short path,
 * while starts, repeats and ends go through advanceOn(). Both a run-out tween and completeNow()
 * end in finish(), which leaves the juggler, queues the follow-up and then calls the completion.
 */
#include "platform/anim/Tween.h"

#include "platform/anim/Juggler.h"
#include "platform/log/Log.h"

#include <cmath>
#include <string>

namespace platform {
namespace {

// NaN, infinities and negative values become 0 with a warning, so the frame code can rely on
// finite durations and delays that are not negative.
double checkedSeconds(double seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0) {
        return seconds;
    }
    logWarning(std::string("tween: ") + what + " of " + std::to_string(seconds) + " s taken as 0");
    return 0.0;
}

} // namespace

Tween::Tween(std::shared_ptr<Tweenable> target, double seconds, Transition transition) {
    reset(std::move(target), seconds, transition);
}

void Tween::reset(std::shared_ptr<Tweenable> target, double seconds, Transition transition) {
    m_targetIdentity = target.get();
    setFirstRead(m_targetIdentity);
    // Asked once per reset; the answer decides for the whole tween whether frames hold a reference
    // to the target.
    m_quietTarget = target && target->setsValuesQuietly();
    m_target = target;
    m_totalTime = checkedSeconds(seconds, "duration");
    m_currentTime = 0.0;
    m_delay = 0.0;
    m_transition = transition;
    m_channelCount = 0;
    m_movesOnly = false;
    m_repeatCount = 1;
    m_repeatsLeft = 1;
    m_started = false;
    m_complete = false;
    m_onComplete = nullptr;
    m_nextTween.reset();
}

// Animating a property again replaces its end value and keeps its channel, so no property is
// written twice in a frame.
Tween& Tween::animate(TweenProperty property, double endValue) {
    for (std::size_t i = 0; i < m_channelCount; ++i) {
        if (m_properties[i] == property) {
            m_channels[i].end = endValue;
            return *this;
        }
    }
    // There are as many channels as named properties and repeats were handled above, so only a
    // value outside the enum can find the array full.
    if (m_channelCount == m_channels.size()) {
        logWarning("tween: property " + std::to_string(static_cast<int>(property)) + " is not one a tween knows");
        return *this;
    }
    m_properties[m_channelCount] = property;
    m_channels[m_channelCount++] = {0.0, endValue};
    // Worked out anew for each added channel: a third property turns it off, and Y before X never
    // turns it on. moveTo() on a fresh tween adds them in the order needed here.
    m_movesOnly = m_channelCount == 2 && m_properties[0] == TweenProperty::X && m_properties[1] == TweenProperty::Y;
    return *this;
}

Tween& Tween::moveTo(double x, double y) { return animate(TweenProperty::X, x).animate(TweenProperty::Y, y); }

Tween& Tween::fadeTo(double alpha) { return animate(TweenProperty::Alpha, alpha); }

Tween& Tween::scaleTo(double scale) {
    return animate(TweenProperty::ScaleX, scale).animate(TweenProperty::ScaleY, scale);
}

Tween& Tween::setDelay(double seconds) {
    const double delay = checkedSeconds(seconds, "delay");
    if (!m_started) {
        // The clock stands at minus the delay still to wait, and time already waited counts. With
        // a delay of 2 s and 0.5 s gone it reads -1.5; a new delay of 3 s makes it -1.5 + 2 - 3 =
        // -2.5. Once started, a new delay matters only to a later rewind().
        m_currentTime = m_currentTime + m_delay - delay;
    }
    m_delay = delay;
    return *this;
}

Tween& Tween::setRepeatCount(int count) {
    if (count < 0) {
        logWarning("tween: repeat count " + std::to_string(count) + " taken as 1");
        count = 1;
    }
    m_repeatCount = count;
    m_repeatsLeft = count;
    return *this;
}

Tween& Tween::setOnComplete(std::function<void()> onComplete) {
    m_onComplete = std::move(onComplete);
    return *this;
}

Tween& Tween::setNextTween(std::shared_ptr<Tween> next) {
    m_nextTween = std::move(next);
    return *this;
}

void Tween::advanceTime(double seconds) {
    if (m_complete) {
        return;
    }
    if (!m_quietTarget) {
        advanceHeld(seconds);
        return;
    }
    // Nothing the tween calls before it is done with the target can drop it.
    if (m_target.expired()) {
        kill();
        return;
    }
    Tweenable& target = *m_targetIdentity;
    // Most frames fall inside a run that has started: one write, and nothing to decide after it.
    const double time = m_currentTime + seconds;
    // The duration test keeps the division below from dividing by zero; a tween without duration
    // is left to advanceOn().
    if (m_started && time >= 0.0 && m_totalTime > 0.0) {
        const double ratio = time / m_totalTime;
        if (ratio < 1.0) {
            m_currentTime = time;
            apply(target, ratio);
            return;
        }
    }
    // m_currentTime is still unchanged on this path, so advanceOn() adds the seconds exactly once.
    advanceOn(target, seconds);
}

void Tween::advanceHeld(double seconds) {
    // Setting a value on this target may run handlers that drop it, so the lock keeps it alive
    // until the frame is done.
    const auto target = m_target.lock();
    if (!target) {
        kill();
        return;
    }
    advanceOn(*target, seconds);
}

void Tween::advanceOn(Tweenable& target, double seconds) {
    m_currentTime += seconds;
    // One pass per run that the frame reaches. With a 1 s duration, 3 repeats left and the clock
    // at 2.3, two passes write the end values and take off 1 s each, then the third writes the
    // values at 0.3 and returns. During the delay the clock is negative and nothing is written.
    while (m_currentTime >= 0.0) {
        if (!m_started) {
            // Taken after the delay, so changes made to the target while waiting count; later runs
            // reuse these values.
            captureStartValues(target);
            m_started = true;
        }
        const double ratio = m_totalTime > 0.0 ? m_currentTime / m_totalTime : 1.0;
        apply(target, ratio);
        if (ratio < 1.0) {
            return;
        }
        const bool endless = m_repeatCount == 0;
        if (!endless && m_repeatsLeft <= 1) {
            finish();
            return;
        }
        if (!endless) {
            --m_repeatsLeft;
        }
        if (m_totalTime <= 0.0) {
            // An empty run takes one frame, so an endless one cannot spin.
            m_currentTime = 0.0;
            return;
        }
        // A long frame may cover several runs; an endless tween skips the whole ones at once.
        m_currentTime = endless ? std::fmod(m_currentTime, m_totalTime) : m_currentTime - m_totalTime;
    }
}

void Tween::completeNow() {
    if (m_complete) {
        return;
    }
    // With the target gone nothing is written, yet finish() still runs, so the follow-up and the
    // completion are not skipped here.
    if (const auto target = m_target.lock()) {
        if (!m_started) {
            captureStartValues(*target);
            m_started = true;
        }
        apply(*target, 1.0);
    }
    finish();
}

void Tween::captureStartValues(Tweenable& target) {
    for (std::size_t i = 0; i < m_channelCount; ++i) {
        m_channels[i].start = target.tweenValue(m_properties[i]);
    }
}

void Tween::apply(Tweenable& target, double ratio) {
    // At the end every channel takes its end value as it stands.
    const bool ended = ratio >= 1.0;
    const double progress = ended ? 1.0 : ease(m_transition, ratio);
    const auto valueOf = [&](std::size_t channel) {
        const Channel& moving = m_channels[channel];
        // The end value is used directly because start + (end - start) can miss it by a rounding
        // error.
        return ended ? moving.end : moving.start + (moving.end - moving.start) * progress;
    };
    if (m_movesOnly) {
        target.setTweenPosition(valueOf(0), valueOf(1));
        return;
    }
    std::array<TweenValue, kPropertyCount> values;
    for (std::size_t i = 0; i < m_channelCount; ++i) {
        values[i] = {m_properties[i], valueOf(i)};
    }
    target.setTweenValues({values.data(), m_channelCount});
}

void Tween::finish() {
    // Whatever the completion does (drop the last reference, reset this tween), this call ends
    // on a live object.
    const auto self = weak_from_this().lock();
    // Set before any outside code runs, so a completeNow() from the completion returns at once
    // instead of finishing twice.
    m_complete = true;
    m_currentTime = m_totalTime;
    Juggler* const juggler = this->juggler();
    kill();
    if (juggler != nullptr && m_nextTween) {
        // The follow-up may have run before; rewinding makes it wait its delay and capture its
        // start values again.
        m_nextTween->rewind();
        juggler->add(m_nextTween);
    }
    // Called through a copy, since the callback may reset this tween and so clear m_onComplete
    // while it is running.
    const auto onComplete = m_onComplete;
    if (onComplete) {
        onComplete();
    }
}

void Tween::rewind() {
    m_currentTime = -m_delay;
    m_repeatsLeft = m_repeatCount;
    m_started = false;
    m_complete = false;
}

} // namespace platform
