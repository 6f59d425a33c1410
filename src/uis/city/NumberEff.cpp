/*
 * Plays the change of a number from an old value to a new one. setData shows the old value and
 * registers a timer, after which rollUp writes the new value and lays a glitter clip over each
 * digit. From the last digit to the first, settleNext removes the clip and starts that digit's
 * bounce, which bounceStep drives. Both chains of delayed calls share m_next, the digit to settle
 * next, and m_bouncing, the digit in motion. EFF_COMPLETE follows the first digit's bounce, or
 * comes at once for a negative value.
 */
#include "uis/city/NumberEff.h"

#include "platform/anim/DelayedCall.h"
#include "platform/anim/Juggler.h"
#include "platform/display/MovieClip.h"
#include "tqfw/util/TimerManager.h"
#include "uis/common/MySwf.h"
#include "uis/common/NumberBlue.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

// A power below 0 (a sum past the 32-bit range wraps) has no digits to draw: it shows as 0.
std::int32_t shownValue(std::int32_t value) { return std::max(value, 0); }

} // namespace

NumberEff::NumberEff(TimerManager& timers) : m_timers(timers), m_row(std::make_shared<NumberBlue>(-1, NumberBlue::RIGHT)) {
    initSignal(EFF_COMPLETE);
    m_row->setGad(DIGIT_GAP);
    addQuiackChild(m_row);
}

// The timers and delayed calls outlive a widget that is dropped without being disposed; they
// reach it only while it lives.
std::function<void()> NumberEff::whileAlive(void (NumberEff::*step)()) {
    // The weak pointer is empty unless a shared_ptr owns the widget, and then the steps do
    // nothing.
    return [self = weak_from_this(), step] {
        if (const auto alive = self.lock()) {
            (static_cast<NumberEff&>(*alive).*step)();
        }
    };
}

void NumberEff::setData(std::int32_t oldValue, std::int32_t newValue) {
    for (const auto& glitter : m_glitters) {
        glitter->stop();
        glitter->removeFromParent();
    }
    m_value = newValue;
    m_row->setData(shownValue(oldValue));
    // A start still pending, or an effect half way through, would otherwise run on beside the new
    // one with indices meant for the old digits.
    m_timers.removeTimer(START_EFFECT);
    stopIntervals();
    m_timers.registerTimer(START_EFFECT, 1, 1, [rollUp = whileAlive(&NumberEff::rollUp)](const TimerManager::Arguments&) { rollUp(); });
}

std::size_t NumberEff::glittersShown() const {
    std::size_t shown = 0;
    for (const auto& glitter : m_glitters) {
        shown += glitter->parent() != nullptr ? 1 : 0;
    }
    return shown;
}

void NumberEff::rollUp() {
    m_row->setData(shownValue(m_value));
    if (m_value < 0) {
        // Nothing to roll: the effect goes on to its end at once.
        m_next = -1;
        m_bouncing = -1;
        dispatchSignals(EFF_COMPLETE);
        return;
    }
    const auto& digits = m_row->vecNum();
    // The value is not negative here, so its text has one character per digit: 1250 gives 4, and
    // m_next starts at 3.
    const auto count = std::to_string(m_value).size();
    // Clips are kept between runs and added only when a longer number comes; spare ones stay
    // without a parent.
    while (m_glitters.size() < count) {
        auto glitter = s_commSwf().createMovieClip("mc_blue_num_eff");
        glitter->setTouchable(false);
        m_glitters.push_back(std::move(glitter));
    }
    for (std::size_t position = 0; position < count; ++position) {
        const auto& glitter = m_glitters[position];
        glitter->setPosition(digits[position]->x(), 0);
        m_row->box()->addQuiackChild(glitter);
        glitter->gotoAndPlay(0);
    }
    m_next = static_cast<std::int32_t>(count) - 1;
    m_bouncing = -1;
    scheduleSettling();
}

void NumberEff::scheduleSettling() {
    m_settling = juggler().delayCall(whileAlive(&NumberEff::settleNext), SETTLE_SECONDS);
}

void NumberEff::scheduleBounce() {
    m_bouncingCall = juggler().delayCall(whileAlive(&NumberEff::bounceStep), BOUNCE_SECONDS);
}

void NumberEff::settleNext() {
    m_settling.reset();
    if (m_next < 0) {
        return;
    }
    const auto position = static_cast<std::size_t>(m_next);
    m_glitters[position]->stop();
    m_glitters[position]->removeFromParent();
    const auto& digits = m_row->vecNum();
    // The previous digit may still be in mid-bounce. Its remaining steps are dropped below, so it
    // is put back on its line here.
    if (m_bouncing >= 0) {
        digits[static_cast<std::size_t>(m_bouncing)]->setY(0);
    }
    m_bouncing = m_next;
    m_step = 0;
    // Left in place, the old call would advance m_step alongside the new one, and offsets would be
    // skipped.
    if (m_bouncingCall) {
        juggler().remove(*m_bouncingCall);
    }
    scheduleBounce();
    --m_next;
    if (m_next >= 0) {
        scheduleSettling();
    }
}

void NumberEff::bounceStep() {
    m_bouncingCall.reset();
    if (m_bouncing < 0) {
        return;
    }
    m_row->vecNum()[static_cast<std::size_t>(m_bouncing)]->setY(BOUNCE[m_step]);
    ++m_step;
    // m_next falls below 0 only when the first digit settles, so the bounces of the other digits
    // end without the signal.
    if (m_step < BOUNCE.size()) {
        scheduleBounce();
    } else if (m_next < 0) {
        dispatchSignals(EFF_COMPLETE);
    }
}

void NumberEff::stopIntervals() {
    for (auto* call : {&m_settling, &m_bouncingCall}) {
        if (*call) {
            juggler().remove(**call);
            call->reset();
        }
    }
}

void NumberEff::dispose() {
    // Pending calls and the timer go first, so that no step fires after the base class has
    // disposed the widget.
    stopIntervals();
    m_timers.removeTimer(START_EFFECT);
    BaseWnd::dispose();
}

} // namespace vexar
