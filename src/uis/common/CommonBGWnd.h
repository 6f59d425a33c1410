// The frame of the full-screen feature windows: the common background, stretched to cover the
// wide screen as well, and the close button at the top right, which the window base turns into
// CLICK_CLOSE. The return, help and tab frames build on it.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class DisplayObject;
}

namespace vexar {

class CommonBGWnd : public BaseWnd {
public:
    // A feature with a background of its own (the mines) builds it from its layout and passes
    // it; without one the common layout's "img_common_bg" is used.
    explicit CommonBGWnd(std::shared_ptr<platform::DisplayObject> background = nullptr);

protected:
    // How far controls at the screen's edges move outwards on the 1136-wide stage (88), or 0 on
    // the 960-wide one, where the view manager shifts every layer instead. Read when a frame is
    // built.
    static std::int32_t wideShift();
};

} // namespace vexar
