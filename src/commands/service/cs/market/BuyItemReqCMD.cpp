/*
 * Turns a purchase parameter into a single socket message and keeps no record of it. The wait
 * window goes up before the send, and BuyItemCMD takes it down when the answer arrives.
 */
#include "commands/service/cs/market/BuyItemReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/market.pb.h"
#include "services/SocketService.h"
#include "services/ids/MarketIds.h"

namespace vexar {

void BuyItemReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void BuyItemReqCMD::execute(const ItemCountParam& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_BuyItem message;
    // Id and count go out as given; no range is checked here.
    message.set_nitemid(request.id);
    message.set_ncount(request.count);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_BuyItem, message);
}

} // namespace vexar
