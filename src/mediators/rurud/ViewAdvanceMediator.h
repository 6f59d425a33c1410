// The advance preview's only button, close, hides it for its next opening.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/rurud/ViewAdvanceWnd.h"

namespace vexar {

class ViewAdvanceMediator : public WndMediator<ViewAdvanceWnd> {
public:
    ViewAdvanceMediator();
};

} // namespace vexar
