// The platform information page's mediator: the close button hides the page for its next
// opening, and the settings panel beneath is the top window again.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/platforminfo/ViewGovInfoWnd.h"

namespace vexar {

class ViewGovInfoWndMediator : public WndMediator<ViewGovInfoWnd> {
public:
    ViewGovInfoWndMediator() {
        onClick(ViewGovInfoWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    }
};

} // namespace vexar
