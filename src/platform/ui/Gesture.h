// The base of touch gestures (the swipe gesture of the paged lists): it watches one target and
// hands the derived gesture the first touch of every touch event on the target or its children.
// It stops watching when it is disposed or destroyed; the target is not kept alive by it.
#pragma once

#include "platform/display/Touch.h"
#include "platform/signal/Connection.h"

#include <memory>

namespace platform {

class DisplayObject;

class Gesture {
public:
    explicit Gesture(const std::shared_ptr<DisplayObject>& target);
    virtual ~Gesture() = default;
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;

    // nullptr once the target is gone.
    std::shared_ptr<DisplayObject> target() const { return m_target.lock(); }
    void dispose() { m_listening.disconnect(); }

protected:
    virtual void onTouch(const Touch& touch) = 0;

private:
    std::weak_ptr<DisplayObject> m_target;
    ScopedConnection m_listening;
};

} // namespace platform
