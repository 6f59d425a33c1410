/*
 * Runs one drag at a time from a touch to its end. startDrag fills the shared Drag and listens for
 * touches on the stage; onTouch then moves the avatar, lets updateTarget tell targets of entering,
 * moving and leaving, and on release drops the data if the target has accepted it. complete ends
 * each drag, dropped or cancelled. Event handlers run in the middle of these steps and may end the
 * drag or start another, so code that goes on after raising an event checks the drag's serial
 * before it touches the shared state again.
 */
#include "platform/ui/DragDropManager.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/log/Log.h"
#include "platform/ui/DragDropEvent.h"
#include "platform/ui/IDropTarget.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace platform {
namespace {

// The state of a running drag. The shared pointers keep the source, avatar, stage and target alive
// until it ends.
struct Drag {
    // Tells this drag from a later one that occupies the same storage.
    std::uint64_t serial = 0;
    std::shared_ptr<DisplayObject> source;
    std::shared_ptr<DragData> data;
    std::shared_ptr<DisplayObject> avatar;
    Point avatarOffset;
    // The avatar's own setting, given back when the drag ends.
    bool avatarWasTouchable = true;
    std::shared_ptr<DisplayObject> stage;
    int touchId = -1;
    Point lastGlobal;
    std::shared_ptr<DisplayObject> target;
    // Holds for the current target only; leaving that target clears it.
    bool accepted = false;
    ScopedConnection touches;
};

// The one drag of the program; the stage takes one touch-driven drag at a time.
std::optional<Drag>& running() {
    static std::optional<Drag> drag;
    return drag;
}

// Whether the drag with that serial still runs: handlers may end it and start another.
bool stillRunning(std::uint64_t serial) {
    return running() && running()->serial == serial;
}

// Tells one object of the drag, with the touch position converted to that object's coordinates.
void raise(DisplayObject& object, const char* type, const std::shared_ptr<DragData>& data, bool dropped,
           Point global) {
    DragDropEvent event(type, data, dropped, object.globalToLocal(global));
    object.dispatchDisplayEvent(event);
}

// The nearest drop target at or above the object hit, so touching a plain child of a target counts
// as touching the target. Null when nothing is hit or no ancestor is a target.
std::shared_ptr<DisplayObject> dropTargetAt(DisplayObject& stage, Point global) {
    auto hit = stage.hitTest(stage.globalToLocal(global));
    for (DisplayObject* node = hit.get(); node != nullptr; node = node->parent()) {
        if (dynamic_cast<IDropTarget*>(node) != nullptr) {
            return node->protect();
        }
    }
    return nullptr;
}

void placeAvatar(const Drag& drag, Point global) {
    const Point onStage = drag.stage->globalToLocal(global);
    // A touch at (200, 150) on the stage with offset (-20, -20) puts the avatar at (180, 130).
    drag.avatar->setPosition(onStage.x + drag.avatarOffset.x, onStage.y + drag.avatarOffset.y);
}

void updateTarget(Drag& drag, Point global) {
    const std::uint64_t serial = drag.serial;
    const auto under = dropTargetAt(*drag.stage, global);
    if (under == drag.target) {
        if (under) {
            raise(*under, DragDropEvent::DRAG_MOVE, drag.data, false, global);
        }
        return;
    }
    // The target is cleared before its exit is raised, so acceptDrag called from that handler is
    // refused.
    if (const auto left = std::exchange(drag.target, nullptr)) {
        drag.accepted = false;
        raise(*left, DragDropEvent::DRAG_EXIT, drag.data, false, global);
    }
    // A handler above may have ended the drag.
    if (!stillRunning(serial) || !under) {
        return;
    }
    // Set before the event, because acceptDrag compares against it and a target may accept from
    // within its DRAG_ENTER handler.
    drag.target = under;
    raise(*under, DragDropEvent::DRAG_ENTER, drag.data, false, global);
}

// Needs a running drag. A target that took the drop gets no DRAG_EXIT; one still under a drag that
// was cancelled or not accepted does.
void complete(bool dropped) {
    // The drag is over before anyone hears of it, so a handler may start the next one.
    Drag drag = std::move(*running());
    running().reset();
    drag.touches.disconnect();
    const Point global = drag.lastGlobal;
    if (drag.target && !dropped) {
        raise(*drag.target, DragDropEvent::DRAG_EXIT, drag.data, false, global);
    }
    if (drag.avatar) {
        drag.avatar->setTouchable(drag.avatarWasTouchable);
        // The avatar may not be on the stage, as when a DRAG_START handler cancels before it is
        // added, or may have been moved to another parent.
        if (drag.avatar->parent() == drag.stage.get()) {
            drag.avatar->removeFromParent();
        }
    }
    raise(*drag.source, DragDropEvent::DRAG_COMPLETE, drag.data, dropped, global);
}

void onTouch(const Event& event) {
    const auto* touches = TouchEvent::from(event);
    if (touches == nullptr || !running()) {
        return;
    }
    Drag& drag = *running();
    const int id = drag.touchId;
    const auto found = std::find_if(touches->touches.begin(), touches->touches.end(),
                                    [id](const Touch& touch) { return touch.id == id; });
    // Other fingers are ignored, as are reports in which the drag's own touch has not moved or
    // ended.
    if (found == touches->touches.end() || found->phase == TouchPhase::Stationary ||
        found->phase == TouchPhase::Began) {
        return;
    }
    const Touch touch = *found;
    const std::uint64_t serial = drag.serial;
    drag.lastGlobal = touch.global;
    if (drag.avatar) {
        placeAvatar(drag, touch.global);
    }
    updateTarget(drag, touch.global);
    // A release also passes through updateTarget first, so the drop goes to whatever lies under
    // the final position.
    if (touch.phase != TouchPhase::Ended || !stillRunning(serial)) {
        return;
    }
    // Held locally, so the target outlives its DRAG_DROP handler even if that ends the drag.
    const auto target = running()->accepted ? running()->target : nullptr;
    if (target) {
        raise(*target, DragDropEvent::DRAG_DROP, running()->data, true, touch.global);
    }
    // If the drop handler has cancelled the drag, complete has already run and must not run twice.
    if (stillRunning(serial)) {
        complete(target != nullptr);
    }
}

} // namespace

bool DragDropManager::startDrag(const std::shared_ptr<DisplayObject>& source, const Touch& touch,
                                std::shared_ptr<DragData> data, std::shared_ptr<DisplayObject> avatar,
                                double avatarOffsetX, double avatarOffsetY) {
    if (running()) {
        logWarning("DragDropManager.startDrag: a drag is running already; the new one is refused");
        return false;
    }
    Stage* const stage = source ? source->stage() : nullptr;
    if (stage == nullptr) {
        logWarning("DragDropManager.startDrag: the source is not on a stage; no drag starts");
        return false;
    }
    static std::uint64_t serials = 0;
    Drag& drag = running().emplace();
    // Counts up for each drag started, so a serial is not reused by the next drag.
    drag.serial = ++serials;
    drag.source = source;
    drag.data = data ? std::move(data) : std::make_shared<DragData>();
    drag.avatar = std::move(avatar);
    drag.avatarOffset = {avatarOffsetX, avatarOffsetY};
    drag.stage = stage->protect();
    drag.touchId = touch.id;
    drag.lastGlobal = touch.global;
    drag.touches = stage->addEventListener(TouchEvent::TOUCH, onTouch);

    const std::uint64_t serial = drag.serial;
    const auto dragged = drag.data;
    raise(*source, DragDropEvent::DRAG_START, dragged, false, touch.global);
    // A DRAG_START handler may cancel the drag; the caller then learns that none is running.
    if (!stillRunning(serial)) {
        return false;
    }
    if (!running()->avatar) {
        return true;
    }
    Drag& started = *running();
    started.avatarWasTouchable = started.avatar->touchable();
    // Keeps the avatar, which lies under the finger, from taking touches itself while it is
    // dragged.
    started.avatar->setTouchable(false);
    placeAvatar(started, touch.global);
    stage->addChild(started.avatar);
    return true;
}

bool DragDropManager::isDragging() {
    return running().has_value();
}

// Null without a drag, and already null in DRAG_COMPLETE handlers, since complete clears the drag
// first; they find the data in the event.
std::shared_ptr<DragData> DragDropManager::dragData() {
    return running() ? running()->data : nullptr;
}

std::shared_ptr<DisplayObject> DragDropManager::dragSource() {
    return running() ? running()->source : nullptr;
}

// Only the target now under the drag can accept, and the acceptance is read when the touch ends.
void DragDropManager::acceptDrag(const DisplayObject& target) {
    auto& drag = running();
    if (!drag || drag->target.get() != &target) {
        logWarning("DragDropManager.acceptDrag: \"" + target.name() +
                   "\" is not under the drag; not accepted");
        return;
    }
    drag->accepted = true;
}

// Does nothing without a drag; otherwise the source gets DRAG_COMPLETE with isDropped false.
void DragDropManager::cancelDrag() {
    if (running()) {
        complete(false);
    }
}

} // namespace platform
