/*
 * Hides the dialog on either button and, on confirm, forwards the click's ItemCountParam unchanged
 * as the sell request.
 */
#include "mediators/item/SellItemWndMediator.h"

#include "platform/events/EventDispatcher.h"
#include "services/ids/ItemIds.h"

namespace vexar {

SellItemWndMediator::SellItemWndMediator() {
    onClick(SellItemWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(SellItemWnd::CLICK_OK, [this](const ItemCountParam& request) {
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_SellItem, request);
    });
}

} // namespace vexar
