/*
 * Reuses or rebuilds the market window, then refills it at every opening. Whether the limited shop
 * is open is fixed when the window is constructed, so a change of that state needs a new window.
 */
#include "commands/market/ShowMarketCMD.h"

#include "configs/ShopConfig.h"
#include "global/GlobalVar.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/market/MarketWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowMarketCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_shopConf);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
}

void ShowMarketCMD::execute() {
    // One scaled reading serves both the open test and the hours left, so the two agree; a server
    // time of 1,700,000 becomes 1,700,000,000.
    const double now = m_pingModel->serverTime() * 1000;
    const bool open = m_shopConf->limitOpenAt(now);
    auto window = cachedWindow<MarketWnd>();
    if (window && window->hasLimit() != open) {
        // Its mediator forgets the cache entry as the window leaves for good.
        forgetWindow<MarketWnd>();
        // The local pointer still holds the old window here, although its cache entry is gone.
        window->removeFromParent(true);
        window = nullptr;
    }
    const bool isNew = !window;
    if (isNew) {
        window = std::make_shared<MarketWnd>(open);
        GlobalVar::g_Views[windowCacheKey<MarketWnd>()] = window;
    }
    m_viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = true});
    if (isNew) {
        window->buildUI();
        window->setPlayervo(m_selfModel->playerVO);
    }
    window->setData(m_shopConf->vec());
    // Without a value the time display is left alone.
    if (const auto hours = MarketWnd::hoursLeft(*m_shopConf, now)) {
        window->updateOverTime(*hours);
    }
}

} // namespace vexar
