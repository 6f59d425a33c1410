// The mine map's own buttons: closing goes back to the city, returning hides the map for reuse.
// When the map leaves the display for good, its tab goes with it and the cache lets it go.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/mine/MineWnd.h"

namespace vexar {

class MineWndMediator : public WndMediator<MineWnd> {
public:
    MineWndMediator();

protected:
    void onRemove() override;
};

} // namespace vexar
