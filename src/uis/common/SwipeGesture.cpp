/*
 * Remembers where a touch began and, when it ends, classifies the difference of the two points and
 * hands the direction to the callback. Both points come from positionOf, so they are measured
 * alike. Paged windows pass the direction on to step, which turns it into a new index and the
 * pane's append mode.
 */
#include "uis/common/SwipeGesture.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/num/Number.h"
#include "uis/common/SwipePane.h"

#include <cstdlib>

namespace vexar {

SwipeGesture::SwipeGesture(const std::shared_ptr<platform::DisplayObject>& target, Callback callback)
    : platform::Gesture(target), m_callback(std::move(callback)) {}

// An empty callback becomes an empty Callback instead of being wrapped; a wrapper would pass the
// check in onTouch and then throw when called.
SwipeGesture::SwipeGesture(const std::shared_ptr<platform::DisplayObject>& target,
                           std::function<void()> callback)
    : SwipeGesture(target, callback ? Callback([callback = std::move(callback)](std::int32_t) { callback(); })
                                    : Callback()) {}

// A move of (10.9, 0) is cut to 10 and is no swipe, (11, 0) is one to the right, (12, -12) ties
// and counts as right, and (-3, 15) is down because y grows downwards.
std::int32_t SwipeGesture::classify(double dx, double dy) {
    const std::int32_t x = platform::num::toInt32(dx);
    const std::int32_t y = platform::num::toInt32(dy);
    if (std::abs(x) <= MIN_DISTANCE && std::abs(y) <= MIN_DISTANCE) {
        return SWIPE_NONE;
    }
    if (std::abs(x) >= std::abs(y)) {
        return x < 0 ? SWIPE_LEFT : SWIPE_RIGHT;
    }
    return y < 0 ? SWIPE_UP : SWIPE_DOWN;
}

void SwipeGesture::onTouch(const platform::Touch& touch) {
    if (touch.phase == platform::TouchPhase::Began) {
        _startPt = positionOf(touch);
        return;
    }
    if (touch.phase != platform::TouchPhase::Ended) {
        return;
    }
    const platform::Point end = positionOf(touch);
    const std::int32_t direction = classify(end.x - _startPt.x, end.y - _startPt.y);
    if (m_callback) {
        m_callback(direction);
    }
}

// Falls back to global coordinates when the target is gone or has no parent.
platform::Point SwipeGesture::positionOf(const platform::Touch& touch) const {
    const auto watched = target();
    const platform::DisplayObjectContainer* parent = watched ? watched->parent() : nullptr;
    return parent ? touch.location(*parent) : touch.global;
}

std::optional<SwipeGesture::Step> SwipeGesture::step(std::int32_t direction, std::int32_t index,
                                                     std::int64_t count) {
    if (direction == SWIPE_LEFT && index + 1 < count) {
        return Step{index + 1, SwipePane::APPEND_NEXT};
    }
    // The second bound matters when index lies beyond a shrunk count: with 3 entries, index 3
    // steps back to 2, but index 5 leads nowhere because 4 does not exist either.
    if (direction == SWIPE_RIGHT && index > 0 && index - 1 < count) {
        return Step{index - 1, SwipePane::APPEND_PREV};
    }
    return std::nullopt;
}

} // namespace vexar
