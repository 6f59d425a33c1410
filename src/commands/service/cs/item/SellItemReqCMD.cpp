/*
 * Raises the wait window, then copies the id and the count from the event into the message and
 * sends it.
 */
#include "commands/service/cs/item/SellItemReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/item.pb.h"
#include "services/SocketService.h"
#include "services/ids/ItemIds.h"

namespace vexar {

void SellItemReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void SellItemReqCMD::execute(const ItemCountParam& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_SellItem message;
    // Neither value is checked here; a count of 0 goes out like any other and is left to the
    // server.
    message.set_nitemid(request.id);
    message.set_ncount(request.count);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_SellItem, message);
}

} // namespace vexar
