#include "uis/exchange/ExchangeWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/exchange/TabExchangeVexar.h"

#include <string>

namespace vexar {

ExchangeWnd::ExchangeWnd() {
    addTab(GlobalString::BTNNAME_EXCHANGEVEX, TabClass::of<TabExchangeVexar>());
}

void ExchangeWnd::setData(const std::any& data) {
    WithReturnTabWnd::setData(data);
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
