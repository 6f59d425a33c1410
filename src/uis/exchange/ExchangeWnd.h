// The mech exchange: a return frame with one tab, "Exchange", whose panel lists the offers
// (TabExchangeVexar). The close button goes back to the city, the return button hides the
// window for reuse, which keeps its tab and page. Cached as "ExchangeWnd"; ShowExchangeCMD opens
// and fills it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"

#include <any>

namespace vexar {

class ExchangeWnd : public WithReturnTabWnd {
public:
    ExchangeWnd();

    // Keeps the offers (TabExchangeVexar::Offers), selects the first tab when none is, then
    // updates.
    void setData(const std::any& data) override;
    // Shows the selected tab again, handing it the offers.
    void update();
};

} // namespace vexar
