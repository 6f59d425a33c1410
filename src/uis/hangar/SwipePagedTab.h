// A hangar tab whose cards come in pages of four that a swipe turns (TabAllMS, TabFragment, the
// mech picker's pages): the pager of uis/common/SwipePager.h over the tab, the swipe reaching
// the band between the tab bar and the page counter.
#pragma once

#include "uis/common/SwipePager.h"

#include <memory>

namespace vexar {

class SwipePagedTab : public SwipePager<BaseWnd> {
protected:
    // Puts the frame, the touch band, the swipe pane and the arrow marks into the tab.
    void buildPager(const std::shared_ptr<platform::Sprite>& frame);
};

} // namespace vexar
