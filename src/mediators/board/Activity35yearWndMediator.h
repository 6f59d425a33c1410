// The announcement board's mediator: the close button takes the board off the screen, neither
// kept hidden nor disposed; the window stays in the cache until the next quit to the login.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/board/Activity35yearWnd.h"

namespace vexar {

class Activity35yearWndMediator : public WndMediator<Activity35yearWnd> {
public:
    Activity35yearWndMediator() {
        onClick(Activity35yearWnd::CLICK_CLOSE, [this] { closeView(); });
    }
};

} // namespace vexar
