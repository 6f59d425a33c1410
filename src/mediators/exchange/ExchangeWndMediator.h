// The exchange window's own buttons: closing goes back to the city, returning hides the window
// for reuse. When the window leaves the display for good, its tab goes with it and the cache
// lets it go.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/exchange/ExchangeWnd.h"

namespace vexar {

class ExchangeWndMediator : public WndMediator<ExchangeWnd> {
public:
    ExchangeWndMediator();

protected:
    void onRemove() override;
};

} // namespace vexar
