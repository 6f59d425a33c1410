/*
 * Raises the wait window and sends the item id of the pack handed over by the event.
 */
#include "commands/service/cs/item/OpenVIPGiftReqCommand.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/item.pb.h"
#include "services/SocketService.h"
#include "services/ids/ItemIds.h"

namespace vexar {

void OpenVIPGiftReqCommand::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void OpenVIPGiftReqCommand::execute(const std::shared_ptr<ItemVO>& request) {
    // Tested before SHOW_WAIT: nothing is sent for a null pack, so no answer would come to close a
    // wait window raised first.
    if (!request) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_OpenVipItem message;
    message.set_nitemid(request->id);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_OpenVipItem, message);
}

} // namespace vexar
