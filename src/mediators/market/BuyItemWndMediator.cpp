#include "mediators/market/BuyItemWndMediator.h"

#include "platform/events/EventDispatcher.h"
#include "services/ids/MarketIds.h"

namespace vexar {

BuyItemWndMediator::BuyItemWndMediator() {
    onClick(BuyItemWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(BuyItemWnd::CLICK_OK, [this](const ItemCountParam& request) {
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_BuyItem, request);
    });
}

} // namespace vexar
