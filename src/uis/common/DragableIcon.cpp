/*
 * Turns touches on the drag area into a tap or a drag, and a drop on another icon into a swap of
 * containers. onTouch watches one finger from its beginning and settles on its first move or its
 * end. A drag carries a shared record of the icon and its container; onDrop on the target rewrites
 * that container, and onDragComplete on the dragged icon then reads it, so the same code finishes
 * a drop and returns an untaken icon.
 */
#include "uis/common/DragableIcon.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"
#include "platform/log/Log.h"
#include "platform/ui/DragDropEvent.h"
#include "platform/ui/DragDropManager.h"

#include <cmath>

namespace vexar {
namespace {

// A first move of at most this many pixels along both axes still counts as a tap.
constexpr double kTapSlop = 2;

std::shared_ptr<DragableIcon::DragRecord> recordOf(const platform::Event& event) {
    const auto* drag = platform::DragDropEvent::from(event);
    const auto* record = drag && drag->dragData
                             ? drag->dragData->dataForFormatAs<std::shared_ptr<DragableIcon::DragRecord>>(
                                   DragableIcon::DRAG_FORMAT)
                             : nullptr;
    return record ? *record : nullptr;
}

// The shared pointer keeps the container alive for as long as a drag record holds it; an icon
// without a parent gives null.
std::shared_ptr<platform::DisplayObjectContainer> holderOf(const platform::DisplayObject& object) {
    platform::DisplayObjectContainer* parent = object.parent();
    return parent ? std::static_pointer_cast<platform::DisplayObjectContainer>(parent->protect()) : nullptr;
}

} // namespace

// The base is built without the picture's location, since a virtual call from its constructor
// would not reach this class's onComplete.
DragableIcon::DragableIcon(std::shared_ptr<platform::DisplayObject> dragArea, const std::string& url,
                           const std::string& name, std::int32_t align, bool crisp, bool upgrade)
    : _dragArea(std::move(dragArea)) {
    if (_dragArea) {
        addQuiackChild(_dragArea);
    } else {
        platform::logWarning("DragableIcon: no drag area given; the icon takes no touches");
    }
    addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& event) { onTouch(event); });
    addEventListener(platform::DragDropEvent::DRAG_ENTER,
                     [this](const platform::Event& event) { onDragEnter(event); });
    addEventListener(platform::DragDropEvent::DRAG_DROP,
                     [this](const platform::Event& event) { onDrop(event); });
    addEventListener(platform::DragDropEvent::DRAG_COMPLETE,
                     [this](const platform::Event& event) { onDragComplete(event); });
    // Requested only now, so that a picture that is cached already shows through this class's
    // completion.
    if (!url.empty()) {
        setUrl(url, name, align, crisp, upgrade);
    }
}

void DragableIcon::onComplete() {
    // The base creates the image on its first completion, so the parts can be made untouchable
    // only after this call.
    IconProxy::onComplete();
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(_image),
                             std::static_pointer_cast<platform::DisplayObject>(_imgCrisp),
                             std::static_pointer_cast<platform::DisplayObject>(_imgUpgrade)}) {
        if (part) {
            part->setTouchable(false);
        }
    }
}

void DragableIcon::onTouch(const platform::Event& event) {
    const auto* touches = platform::TouchEvent::from(event);
    if (!touches || !_dragArea || platform::DragDropManager::isDragging()) {
        return;
    }
    // While no finger is watched, moves and ends are passed over: a touch counts from its
    // beginning on the drag area.
    if (_touchID < 0) {
        if (const auto* began = touches->getTouch(*_dragArea, platform::TouchPhase::Began)) {
            _touchID = began->id;
        }
        return;
    }
    const auto* watched = touches->getTouch(*this, std::nullopt, _touchID);
    if (!watched) {
        _touchID = -1;
        return;
    }
    if (watched->phase == platform::TouchPhase::Moved) {
        // Cleared before the move is judged, so the first move decides alone and later moves of
        // the same finger are ignored.
        _touchID = -1;
        watchedTouchMoved(*watched);
    } else if (watched->phase == platform::TouchPhase::Ended) {
        _touchID = -1;
        raiseClick();
    }
}

void DragableIcon::watchedTouchMoved(const platform::Touch& touch) {
    const double dx = touch.global.x - touch.previousGlobal.x;
    const double dy = touch.global.y - touch.previousGlobal.y;
    // A move by (2, -2) is a tap and one by (3, 0) is not.
    if (std::abs(dx) <= kTapSlop && std::abs(dy) <= kTapSlop) {
        raiseClick();
    } else if (_image && _image->visible()) {
        // setUrl hides the picture until its loader completes, so during that time a larger move
        // does nothing.
        startDragging(touch);
    }
}

void DragableIcon::startDragging(const platform::Touch& touch) {
    auto self = std::static_pointer_cast<DragableIcon>(protect());
    auto data = std::make_shared<platform::DragData>();
    data->setDataForFormat(DRAG_FORMAT, std::make_shared<DragRecord>(DragRecord{holderOf(*this), self}));
    // The icon's centre goes under the finger.
    const platform::Rect covered = getBounds(parent());
    // For bounds from 40 to 140 and x = 40 the offset is 40 - 90 = -50.
    const double offsetX = x() - (covered.x + covered.width / 2);
    const double offsetY = y() - (covered.y + covered.height / 2);
    platform::DragDropManager::startDrag(self, touch, std::move(data), self, offsetX, offsetY);
}

void DragableIcon::onDragEnter(const platform::Event& event) {
    const auto* drag = platform::DragDropEvent::from(event);
    if (drag && drag->dragData && drag->dragData->hasDataForFormat(DRAG_FORMAT)) {
        platform::DragDropManager::acceptDrag(*this);
    }
}

void DragableIcon::onDrop(const platform::Event& event) {
    const auto record = recordOf(event);
    const auto mine = holderOf(*this);
    if (!record || !record->icon || !record->parent || !mine) {
        platform::logWarning("DragableIcon: a drop without its record or slots is ignored");
        // Returning here leaves the record as it was, so the dragged icon goes back to where it
        // came from.
        return;
    }
    const auto self = protect();
    record->icon->setPosition(0, 0);
    mine->addQuiackChild(record->icon);
    // Needs the former container, so it must run before the record's parent is overwritten with
    // the new one.
    record->parent->addQuiackChild(self);
    record->parent = mine;
    dispatchEventWith(DRAG_DROP, false, record);
}

void DragableIcon::onDragComplete(const platform::Event& event) {
    const auto record = recordOf(event);
    if (!record || !record->parent) {
        return;
    }
    // After a drop the record names the target's container, otherwise the one the drag began in.
    setPosition(0, 0);
    record->parent->addQuiackChild(protect());
}

void DragableIcon::raiseClick() {
    dispatchEventWith(CLICK, false, std::static_pointer_cast<DragableIcon>(protect()));
}

} // namespace vexar
