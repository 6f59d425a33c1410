/*
 * Raises the wait window, then sends the box id it was given, without checking the id here.
 */
#include "commands/service/cs/item/OpenItemReqCommand.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/item.pb.h"
#include "services/SocketService.h"
#include "services/ids/ItemIds.h"

namespace vexar {

void OpenItemReqCommand::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void OpenItemReqCommand::execute(const std::int32_t& request) {
    // Goes before the send, so the wait window is already asked for when the answer that closes it
    // comes.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_OpenItem message;
    message.set_nitemid(request);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_OpenItem, message);
}

} // namespace vexar
