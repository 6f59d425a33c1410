/*
 * Registers the mech exchange tab, stores the offers through RecordTabs and navigates to a tab to
 * show them.
 */
#include "uis/exchange/ExchangeWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/exchange/TabExchangeVexar.h"

#include <string>

namespace vexar {

ExchangeWnd::ExchangeWnd() {
    addTab(GlobalString::BTNNAME_EXCHANGEVEX, RecordTab::of<TabExchangeVexar>());
}

void ExchangeWnd::setData(const TabExchangeVexar::Offers& offers) {
    RecordTabs::setData(offers);
    // A negative index means no tab is open yet, so the first filling opens tab 0; later ones
    // navigate again to the current tab.
    if (getCurrTab() < 0) {
        navicatTo("0");
        return;
    }
    update();
}

void ExchangeWnd::update() {
    navicatTo(std::to_string(getCurrTab()));
}

} // namespace vexar
