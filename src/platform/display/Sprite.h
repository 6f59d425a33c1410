// A plain container: windows, panels, layers and layout symbols are sprites. A flattened sprite
// may be drawn by the renderer from one cached picture of its content (toasts, the marquee).
#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;

    void flatten() { m_flattened = true; }
    void unflatten() { m_flattened = false; }
    bool isFlattened() const { return m_flattened; }

private:
    bool m_flattened = false;
};

} // namespace platform
