/*
 * Holds the page on show and moves the whole pane, not the single pages, to bring in another.
 * appendItem either swaps the page at once or goes through slideIn, which hands the tween to the
 * juggler; the tween's completion calls settle, which clears away the old page and resets the
 * positions. m_sliding tells whether the tween is running and has to be removed before anything
 * else moves the pane.
 */
#include "uis/common/SwipePane.h"

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/log/Log.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/IconProxy.h"

#include <vector>

namespace vexar {

SwipePane::SwipePane(Axis axis, platform::Point startPt, std::int32_t interval, double aniTime)
    : _startPt(startPt), _interval(interval), _aniTime(aniTime),
      _tween(std::make_shared<platform::Tween>(nullptr, aniTime, platform::Transition::EaseInOutBack)),
      m_axis(axis), m_juggler(BaseWnd::juggler()) {
    setPosition(_startPt.x, _startPt.y);
}

void SwipePane::appendItem(std::shared_ptr<platform::DisplayObject> item, std::int32_t mode) {
    if (!item) {
        platform::logWarning("SwipePane.appendItem: no page given");
        return;
    }
    if (mode == APPEND_PREV || mode == APPEND_NEXT) {
        slideIn(std::move(item), mode == APPEND_PREV ? -_interval : _interval);
        return;
    }
    // The tween is stopped first, or it would go on moving the pane away from the start point set
    // below. A page that is already in the pane is spared by releaseAllBut, so it can be appended
    // again.
    stopSlide();
    releaseAllBut(item.get());
    setAlong(*item, 0);
    addQuiackChild(item);
    _currItem = std::move(item);
    setPosition(_startPt.x, _startPt.y);
}

void SwipePane::slideIn(std::shared_ptr<platform::DisplayObject> item, double offset) {
    // Settling puts the pane back at its start point, from which the offset of the new page and
    // the target of the tween are both reckoned.
    if (m_sliding) {
        stopSlide();
        settle();
    }
    setAlong(*item, offset);
    addQuiackChild(item);
    _currItem = std::move(item);
    const double start = m_axis == Axis::X ? _startPt.x : _startPt.y;
    _tween->reset(protect(), _aniTime, platform::Transition::EaseInOutBack);
    // The pane travels by the offset the other way: with an interval of 960 the next page stands
    // at 960 and the pane goes to start - 960, so the page ends exactly at the start point. For
    // the previous page both signs turn round.
    _tween->animate(m_axis == Axis::X ? platform::TweenProperty::X : platform::TweenProperty::Y,
                    start - offset);
    _tween->setOnComplete([this] { settle(); });
    m_sliding = true;
    m_juggler.add(_tween);
}

void SwipePane::clearAll() {
    stopSlide();
    releaseAllBut(nullptr);
    _currItem.reset();
    setPosition(_startPt.x, _startPt.y);
}

void SwipePane::dispose() {
    clearAll();
    platform::Sprite::dispose();
}

void SwipePane::stopSlide() {
    if (m_sliding) {
        m_juggler.remove(*_tween);
    }
    m_sliding = false;
}

void SwipePane::settle() {
    m_sliding = false;
    releaseAllBut(_currItem.get());
    if (_currItem) {
        // The page's move to 0 and the pane's return below cancel out on the screen, so they
        // belong together.
        setAlong(*_currItem, 0);
        addQuiackChild(_currItem);
    }
    setPosition(_startPt.x, _startPt.y);
}

void SwipePane::releaseAllBut(const platform::DisplayObject* kept) {
    // A copy of the list, because release takes pages out of the pane while the loop runs; it also
    // keeps each page alive until it has been handled.
    const std::vector<std::shared_ptr<platform::DisplayObject>> pages = children();
    for (const auto& page : pages) {
        if (page.get() != kept) {
            release(page);
        }
    }
}

void SwipePane::release(const std::shared_ptr<platform::DisplayObject>& item) {
    item->removeFromParent();
    if (auto icon = std::dynamic_pointer_cast<IconProxy>(item)) {
        ObjectPool::giveBack(std::move(icon));
    } else {
        item->dispose();
    }
}

void SwipePane::setAlong(platform::DisplayObject& object, double value) const {
    if (m_axis == Axis::X) {
        object.setX(value);
    } else {
        object.setY(value);
    }
}

} // namespace vexar
