// A paged list inside another window (a tab, a panel): a plain window holding a list shown a
// page at a time and paged by swiping, with its arrows just outside the list area. A subclass
// sets the page size and the list area in its constructor and builds each page in buildList.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/SwipePagedFrame.h"

#include <cstdint>

namespace vexar {

class BaseSwipePanel : public SwipePagedFrame<BaseWnd> {
public:
    // The list area is w x h at (x0, y0).
    explicit BaseSwipePanel(std::int32_t pageNum = 4, double w = 875, double h = 510, double x0 = 0,
                            double y0 = 0);
};

} // namespace vexar
