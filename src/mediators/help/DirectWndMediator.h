// The help pages' mediator: the close button hides the window for its next opening, so the
// window below shows again.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/help/DirectWnd.h"

namespace vexar {

class DirectWndMediator : public WndMediator<DirectWnd> {
public:
    DirectWndMediator() {
        onClick(DirectWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    }
};

} // namespace vexar
