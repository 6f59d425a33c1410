// What the egg window's frame does: closing goes back to the city (the tutorial hears it), the
// return button hides the window for reuse. When the window leaves the display for good its tabs
// go with it, and the next SHOW_EGG builds a new window.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/egg/EggWnd.h"

namespace vexar {

class EggWndMediator : public WndMediator<EggWnd> {
public:
    EggWndMediator();

protected:
    void onRemove() override;
};

} // namespace vexar
