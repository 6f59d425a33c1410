// The activity window's mediator: closing moves the tutorial on and goes back to the city;
// the window leaving the display frees its panels.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/activity/ActivityWnd.h"

namespace vexar {

class ActivityWndMediator : public WndMediator<ActivityWnd> {
public:
    ActivityWndMediator();

protected:
    void onRemove() override;
};

} // namespace vexar
