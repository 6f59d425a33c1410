/*
 * Forwards the stage's attach and detach signals to the container, filtered to the objects
 * strictly inside the root.
 */
#include "views/ViewAnnouncer.h"

#include "platform/container/Container.h"
#include "platform/display/Stage.h"

namespace vexar {

ViewAnnouncer::ViewAnnouncer(platform::Stage& stage, const platform::DisplayObjectContainer& root,
                             platform::Container& container)
    : m_root(root), m_container(container) {
    m_connections += stage.addedBeneath.add([this](const std::shared_ptr<platform::DisplayObject>& object) {
        if (isBeneathRoot(*object)) {
            m_container.announceViewAdded(object);
        }
    });
    m_connections +=
        stage.removedFromBeneath.add([this](const std::shared_ptr<platform::DisplayObject>& object) {
            // A removal is announced only if the object still counts as inside the root when the
            // signal arrives.
            if (isBeneathRoot(*object)) {
                m_container.announceViewRemoved(object);
            }
        });
}

// The root is refused by address first, so attaching or detaching the root itself announces
// nothing.
bool ViewAnnouncer::isBeneathRoot(const platform::DisplayObject& object) const {
    return &object != &m_root && object.isInside(m_root);
}

} // namespace vexar
