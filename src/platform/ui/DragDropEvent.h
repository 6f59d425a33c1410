// The notifications of a drag, raised (not bubbling) by DragDropManager: on the source when the
// drag starts and when it completes, dropped or not; on a drop target when the drag enters it,
// moves over it, leaves it and is dropped on it.
#pragma once

#include "platform/display/DisplayEvent.h"
#include "platform/display/Point.h"
#include "platform/ui/DragData.h"

#include <memory>
#include <string>

namespace platform {

struct DragDropEvent : DisplayEvent {
    static constexpr const char* DRAG_START = "dragStart";
    static constexpr const char* DRAG_COMPLETE = "dragComplete";
    static constexpr const char* DRAG_ENTER = "dragEnter";
    static constexpr const char* DRAG_MOVE = "dragMove";
    static constexpr const char* DRAG_EXIT = "dragExit";
    static constexpr const char* DRAG_DROP = "dragDrop";

    DragDropEvent(std::string eventType, std::shared_ptr<DragData> data, bool dropped = false, Point at = {})
        : DisplayEvent(std::move(eventType)), dragData(std::move(data)), isDropped(dropped), local(at) {}

    std::shared_ptr<DragData> dragData;
    // On DRAG_COMPLETE: whether a target accepted the drag and took the drop.
    bool isDropped = false;
    // Where the touch is, in the coordinates of the object raising the event (targets only).
    Point local;

    static const DragDropEvent* from(const Event& event) {
        return dynamic_cast<const DragDropEvent*>(&event);
    }
};

} // namespace platform
