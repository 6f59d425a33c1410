// The bubbling event the stage raises on a touch's target whenever a touch begins, moves or
// ends. It carries every touch on the stage at that moment: the one that changed with its
// phase, the others as stationary.
#pragma once

#include "platform/display/DisplayEvent.h"
#include "platform/display/Touch.h"

#include <optional>
#include <vector>

namespace platform {

struct TouchEvent : DisplayEvent {
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> eventTouches)
        : DisplayEvent(TOUCH, {}, true), touches(std::move(eventTouches)) {}

    std::vector<Touch> touches;

    // The first touch whose target lies inside the object, in the given phase when one is given
    // and with the given id when it is not negative; nullptr when there is none.
    const Touch* getTouch(const DisplayObject& target, std::optional<TouchPhase> phase = std::nullopt,
                          int id = -1) const;
    std::vector<const Touch*> getTouches(const DisplayObject& target,
                                         std::optional<TouchPhase> phase = std::nullopt) const;

    static const TouchEvent* from(const Event& event) { return dynamic_cast<const TouchEvent*>(&event); }
};

} // namespace platform
