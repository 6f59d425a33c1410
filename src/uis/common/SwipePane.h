// The base of HorSwipePane and VertSwipePane: a container that holds the page on show and slides
// a new page in along its axis. An immediate append replaces every page at once; a previous or
// next append puts the new page one interval before or after the current one and moves the pane
// by one interval the other way over the slide time, with an in-out back easing (a small pull
// back at the start, a small overshoot at the end). When the slide ends it settles: every page
// but the current one is released, the current one moves to 0 on the axis and the pane back to
// its start point, so the page stays where it is on the screen. A slide that another append
// interrupts settles at once, so a pane never holds more than two pages.
//
// Releasing a page gives an IconProxy back to its object pool and disposes anything else.
#pragma once

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace platform {
class Juggler;
class Tween;
} // namespace platform

namespace vexar {

class SwipePane : public platform::Sprite {
public:
    static constexpr std::int32_t APPEND_IMMEDIATE = 0;
    static constexpr std::int32_t APPEND_PREV = 1;
    static constexpr std::int32_t APPEND_NEXT = 2;
    static constexpr double DEFAULT_ANI_TIME = 0.5;

    // The page becomes the current page; a mode other than APPEND_PREV and APPEND_NEXT appends
    // at once.
    void appendItem(std::shared_ptr<platform::DisplayObject> item, std::int32_t mode = APPEND_IMMEDIATE);
    // Stops a slide and releases every page.
    void clearAll();
    void dispose() override;

    bool isSliding() const { return m_sliding; }
    const std::shared_ptr<platform::DisplayObject>& currentItem() const { return _currItem; }

protected:
    enum class Axis { X, Y };

    SwipePane(Axis axis, platform::Point startPt, std::int32_t interval, double aniTime);

    platform::Point _startPt;
    // The distance between two pages, normally the page width (or height).
    std::int32_t _interval;
    double _aniTime;
    // The pane's one tween, reset for every slide.
    std::shared_ptr<platform::Tween> _tween;
    std::shared_ptr<platform::DisplayObject> _currItem;

private:
    void slideIn(std::shared_ptr<platform::DisplayObject> item, double offset);
    void stopSlide();
    void settle();
    void releaseAllBut(const platform::DisplayObject* kept);
    static void release(const std::shared_ptr<platform::DisplayObject>& item);
    void setAlong(platform::DisplayObject& object, double value) const;

    Axis m_axis;
    platform::Juggler& m_juggler;
    bool m_sliding = false;
};

} // namespace vexar
