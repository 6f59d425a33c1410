/*
 * Asks for the wait window, then copies the item id and the count of a request into one message
 * and sends it. The body is the honour shop's purchase message, but it travels under the exchange
 * id.
 */
#include "commands/service/cs/vexar/ExchangeItemReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/honorshop.pb.h"
#include "services/SocketService.h"
#include "services/ids/HonorShopIds.h"

namespace vexar {

void ExchangeItemReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ExchangeItemReqCMD::execute(const ExchangeItemParam& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_BuyHonorShopItem message;
    message.set_nitemid(request.id);
    message.set_nnum(request.num);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ExChangeItem, message);
}

} // namespace vexar
