// A full-screen paged list: the return frame (background, close and return buttons) around a
// list shown a page at a time and paged by swiping. A subclass sets the page size and the list
// area in its constructor and builds each page in buildList.
#pragma once

#include "uis/common/SwipePagedFrame.h"
#include "uis/common/WithReturnWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class WithReturnSwipWnd : public SwipePagedFrame<WithReturnWnd> {
public:
    // The list area is w x h at (x0, y0); the arrows stand 10 inside its left and right edges.
    explicit WithReturnSwipWnd(std::shared_ptr<platform::DisplayObject> background = nullptr,
                               std::int32_t pageNum = 4, double w = 875, double h = 510, double x0 = 0,
                               double y0 = 0);
};

} // namespace vexar
