// The glue between the display tree and the object container: every object attached beneath
// the root view by the ordinary add is announced to the container (which tells the mediators of
// registered window classes), and every one detached from beneath it by the ordinary remove is
// withdrawn. The quick add raises neither, so a window moved or re-shown that way keeps its
// mediator. GameRoot keeps one for as long as its container lives.
#pragma once

#include "platform/signal/Connection.h"

#include <memory>

namespace platform {
class Container;
class DisplayObject;
class DisplayObjectContainer;
class Stage;
} // namespace platform

namespace vexar {

class ViewAnnouncer {
public:
    // The stage must hold the root; both and the container must outlive the announcer.
    ViewAnnouncer(platform::Stage& stage, const platform::DisplayObjectContainer& root,
                  platform::Container& container);

private:
    bool isBeneathRoot(const platform::DisplayObject& object) const;

    const platform::DisplayObjectContainer& m_root;
    platform::Container& m_container;
    platform::ConnectionBag m_connections;
};

} // namespace vexar
