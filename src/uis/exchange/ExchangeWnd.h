// The mech exchange: a return frame with one tab, "Exchange", whose panel lists the offers
// (TabExchangeVexar). The close button goes back to the city, the return button hides the
// window for reuse, which keeps its tab and page. Cached as "ExchangeWnd"; ShowExchangeCMD opens
// and fills it.
#pragma once

#include "uis/common/RecordTabs.h"
#include "uis/common/WithReturnTabWnd.h"
#include "uis/exchange/TabExchangeVexar.h"


namespace vexar {

class ExchangeWnd : public RecordTabs<WithReturnTabWnd, TabExchangeVexar::Offers> {
public:
    ExchangeWnd();

    // Keeps the offers, selects the first tab when none is, then updates.
    void setData(const TabExchangeVexar::Offers& offers) override;
    // Shows the selected tab again, handing it the offers.
    void update();
};

} // namespace vexar
