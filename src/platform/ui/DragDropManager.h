// Drag and drop on the stage, one drag at a time: a source starts a drag of one touch with the
// data it carries and, optionally, an avatar (the picture that follows the finger). While the
// touch moves, the drop target under it (the nearest object taking the IDropTarget role) hears
// DRAG_ENTER, DRAG_MOVE and DRAG_EXIT and may accept the drag; when the touch ends over a target
// that accepted, the target hears DRAG_DROP. Either way the avatar leaves the stage, if it is
// still there, and the source hears DRAG_COMPLETE with isDropped. The formation grid's icons
// are sources and targets at once.
//
// The avatar is added on top of the stage with the ordinary add and does not take touches
// during the drag, so the target below it is found. The drag follows its touch through the touch
// events that reach the stage; cancelDrag ends one whose touch no longer can.
#pragma once

#include "platform/display/Touch.h"
#include "platform/ui/DragData.h"

#include <memory>

namespace platform {

class DisplayObject;

class DragDropManager {
public:
    DragDropManager() = delete;

    // Refused with a warning (false) while another drag runs or when the source is not on a
    // stage. The avatar is placed at the touch plus the offset, in stage coordinates.
    static bool startDrag(const std::shared_ptr<DisplayObject>& source, const Touch& touch,
                          std::shared_ptr<DragData> data, std::shared_ptr<DisplayObject> avatar = nullptr,
                          double avatarOffsetX = 0.0, double avatarOffsetY = 0.0);
    static bool isDragging();
    // nullptr while no drag runs.
    static std::shared_ptr<DragData> dragData();
    static std::shared_ptr<DisplayObject> dragSource();
    // Only the target under the drag may accept it; any other object is logged and ignored.
    static void acceptDrag(const DisplayObject& target);
    // Ends the drag running, if any, as a drag that nobody took.
    static void cancelDrag();
};

} // namespace platform
