/*
 * Hides the dialog on either button and, on confirm, repacks the chosen id and count into an
 * OpenItemExParam.
 */
#include "mediators/item/OpenItemWndMediator.h"

#include "platform/events/EventDispatcher.h"
#include "services/ids/ItemIds.h"
#include "uis/common/OpenItemExParam.h"

namespace vexar {

OpenItemWndMediator::OpenItemWndMediator() {
    onClick(OpenItemWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(OpenItemWnd::CLICK_OK, [this](const ItemCountParam& request) {
        // The dialog is hidden before the request is dispatched, not when an answer comes.
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_OpenItemEx, OpenItemExParam{request.id, request.count});
    });
}

} // namespace vexar
