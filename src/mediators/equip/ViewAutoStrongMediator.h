// Closing the auto-strengthen result: either button moves the tutorial on and hides the window
// for reuse, which shows the firm again.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/equip/ViewAutoStrongWnd.h"

namespace vexar {

class ViewAutoStrongMediator : public WndMediator<ViewAutoStrongWnd> {
public:
    ViewAutoStrongMediator();
};

} // namespace vexar
