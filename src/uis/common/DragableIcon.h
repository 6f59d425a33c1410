// An icon that can be dragged onto another dragable icon, which swaps the two between their
// containers: the troop grid of the formation screen. Only the drag area the owner gives (a
// transparent rectangle over the slot) takes touches. A touch on it that ends, or first moves by
// at most 2 pixels in both directions, is a tap and raises "CLICK" with the icon; a larger first
// move starts a drag of the icon itself, centred under the finger, but only while it shows a
// picture. A drop on another icon raises "DRAG_DROP" on that icon with the drag record; a drag
// that nobody takes puts the icon back where it was.
#pragma once

#include "platform/ui/IDropTarget.h"
#include "uis/common/IconProxy.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
struct Event;
struct Touch;
} // namespace platform

namespace vexar {

class DragableIcon : public IconProxy, public platform::IDropTarget {
public:
    static constexpr const char* DRAG_FORMAT = "DRAGABLE_ICON";
    // Raised on the icon, not bubbling; the data is the icon (std::shared_ptr<DragableIcon>).
    static constexpr const char* CLICK = "CLICK";
    // Raised on the icon that took a drop, not bubbling; the data is the DragRecord after the swap.
    static constexpr const char* DRAG_DROP = "DRAG_DROP";

    // What a drag carries under DRAG_FORMAT (as std::shared_ptr<DragRecord>): the container the
    // icon was dragged from and the icon. After a drop, parent is the container it landed in
    // (the target's former one), and the target stands in the container it came from.
    struct DragRecord {
        std::shared_ptr<platform::DisplayObjectContainer> parent;
        std::shared_ptr<DragableIcon> icon;
    };

    explicit DragableIcon(std::shared_ptr<platform::DisplayObject> dragArea, const std::string& url = {},
                          const std::string& name = {}, std::int32_t align = TOP_LEFT, bool crisp = false,
                          bool upgrade = false);

protected:
    // Also makes the picture and the badges untouchable, so only the drag area takes touches.
    void onComplete() override;

    // The touch being watched; -1 when none.
    std::int32_t _touchID = -1;
    std::shared_ptr<platform::DisplayObject> _dragArea;

private:
    void onTouch(const platform::Event& event);
    void watchedTouchMoved(const platform::Touch& touch);
    void startDragging(const platform::Touch& touch);
    void onDragEnter(const platform::Event& event);
    void onDrop(const platform::Event& event);
    void onDragComplete(const platform::Event& event);
    void raiseClick();
};

} // namespace vexar
