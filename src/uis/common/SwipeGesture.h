// Turns one touch on a target (or on anything inside it) into a swipe direction when the touch
// ends: a move of more than 10 pixels along either axis is a swipe, horizontal when the
// horizontal move is at least the vertical one; anything shorter is SWIPE_NONE. The callback
// hears every ended touch, SWIPE_NONE included. The paged lists and the mech screens page with it.
#pragma once

#include "platform/display/Point.h"
#include "platform/ui/Gesture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vexar {

class SwipeGesture : public platform::Gesture {
public:
    static constexpr std::int32_t SWIPE_NONE = 0;
    static constexpr std::int32_t SWIPE_LEFT = 1;
    static constexpr std::int32_t SWIPE_RIGHT = 2;
    static constexpr std::int32_t SWIPE_DOWN = 3;
    static constexpr std::int32_t SWIPE_UP = 4;
    // Whole pixels a touch must move beyond along an axis to swipe.
    static constexpr std::int32_t MIN_DISTANCE = 10;

    using Callback = std::function<void(std::int32_t direction)>;

    explicit SwipeGesture(const std::shared_ptr<platform::DisplayObject>& target, Callback callback = {});
    // For a callback that wants no direction.
    SwipeGesture(const std::shared_ptr<platform::DisplayObject>& target, std::function<void()> callback);

    // The direction of a move, in whole pixels cut toward zero.
    static std::int32_t classify(double dx, double dy);

    // Where a swipe leads among count entries (or pages) shown one at a time from index: a swipe
    // to the left to the next one, which slides in after the current (SwipePane::APPEND_NEXT), a
    // swipe to the right to the previous one (APPEND_PREV); nowhere past either end or for any
    // other direction.
    struct Step {
        std::int32_t index = 0;
        std::int32_t mode = 0;
    };
    static std::optional<Step> step(std::int32_t direction, std::int32_t index, std::int64_t count);

protected:
    void onTouch(const platform::Touch& touch) override;

    // Where the touch began, in the coordinates of the target's parent.
    platform::Point _startPt;

private:
    platform::Point positionOf(const platform::Touch& touch) const;

    Callback m_callback;
};

} // namespace vexar
