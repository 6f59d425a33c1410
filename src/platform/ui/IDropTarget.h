// The role of a display object that drags can be dropped on. DragDropManager raises the
// target notifications of DragDropEvent only on objects that take this role; a target accepts
// a drag by calling DragDropManager::acceptDrag while the drag enters or moves over it.
#pragma once

namespace platform {

class IDropTarget {
public:
    virtual ~IDropTarget() = default;
};

} // namespace platform
