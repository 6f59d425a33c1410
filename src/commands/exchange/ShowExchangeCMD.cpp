/*
 * Builds the tab on the first showing and refills the window from the exchange table on every
 * event.
 */
#include "commands/exchange/ShowExchangeCMD.h"

#include "configs/ExchangeVexConfig.h"
#include "platform/container/Injector.h"
#include "uis/exchange/ExchangeWnd.h"
#include "uis/exchange/TabExchangeVexar.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowExchangeCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_exchangeConf);
}

void ShowExchangeCMD::execute() {
    const bool isNew = !cachedWindow<ExchangeWnd>();
    const auto window = openWindow<ExchangeWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    // The table's rows are wrapped in the tab's own Offers type, the form in which the window's
    // data is handed over here.
    window->setData(TabExchangeVexar::Offers(m_exchangeConf->vec()));
}

} // namespace vexar
