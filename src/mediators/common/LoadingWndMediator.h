// The loading window while it is on the display tree: LOADGROUP_PROGRESS shows the fraction in
// its bar, LOADGROUP_COMPLETE takes it off the user-interface layer (the view manager then
// restores any modal window below). Both are ignored while no loading window is shown.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/common/LoadingWnd.h"

namespace vexar {

class LoadingWndMediator : public WndMediator<LoadingWnd> {
protected:
    void onWire(platform::Wiring& wiring) override;
};

} // namespace vexar
