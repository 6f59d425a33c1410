/*
 * Checks an assemble click against the fragment count held on the client, then either raises an
 * alert or sends the request over the socket. Bag changes run the other way: the view's last
 * request is copied, given the bag's current fragments and set again. Nothing is taken from the
 * bag here when a request is sent.
 */
#include "mediators/hangar/TabFragmentMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/vo/CrispVO.h"
#include "models/vo/ItemVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/vexar.pb.h"
#include "services/SocketService.h"
#include "services/ids/VexarIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ShowAllMSParam.h"

namespace vexar {

TabFragmentMediator::TabFragmentMediator() {
    onClick(TabFragment::CLICK_ASSEMBLE, [this](const std::shared_ptr<ItemVO>& stack) { assemble(*stack); });
}

void TabFragmentMediator::onInject(platform::Injector& injector) {
    injector.inject(m_socketServ);
    injector.inject(m_packModel);
}

// NOTE: the tab is redrawn from the bag's present list rather than from the request it kept, so
// stacks the bag added or removed since the hangar opened show too.
void TabFragmentMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_PACK, [this] {
        if (!view()) {
            return;
        }
        // request() can be null, and a default request then stands in. The copy keeps the other
        // settings of the request, such as the page, and only the fragments are replaced.
        const auto* kept = view()->request();
        ShowAllMSParam request = kept ? *kept : ShowAllMSParam{};
        request.fragments = m_packModel->fragments();
        view()->setData(request);
    });
}

void TabFragmentMediator::assemble(const ItemVO& stack) {
    // A stack without a crisp has no needNum to compare and no id to send, so the click is dropped
    // silently.
    if (!stack.crisp) {
        return;
    }
    // Having exactly the needed number is enough: with needNum 30, a count of 29 raises the alert
    // and 30 sends the request.
    if (stack.count < stack.crisp->needNum) {
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::FRAGMENT_NOT_ENOUGH);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        return;
    }
    // The wait event is dispatched before the send, and only on this path, so a refused click
    // never raises it.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_CrispToVexar request;
    // Only the crisp's id is sent; the count checked above is not part of the request.
    request.set_ncrispid(static_cast<std::int32_t>(stack.crisp->id));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_CrispToVexar, request);
}

} // namespace vexar
