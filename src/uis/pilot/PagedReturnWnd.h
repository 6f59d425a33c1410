// A full-screen return frame whose cards come in pages of four that a swipe turns (AllPilotWnd,
// PilotSchoolWnd): the title tab, then the pager of uis/common/SwipePager.h, the swipe reaching
// everything below the title.
#pragma once

#include "uis/common/SwipePager.h"

#include <memory>
#include <string>

namespace vexar {

class PagedReturnWnd : public SwipePager<WithReturnWnd> {
protected:
    // The title tab showing the text, then the frame (which takes no touches), the touch band,
    // the swipe pane and the arrow marks, in that order.
    void buildPager(const std::string& title, const std::shared_ptr<platform::Sprite>& frame);
};

} // namespace vexar
