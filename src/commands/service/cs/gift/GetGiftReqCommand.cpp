/*
 * Raises the wait window and sends the claim with the gift id as given, without a check of its
 * own.
 */
#include "commands/service/cs/gift/GetGiftReqCommand.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/gift.pb.h"
#include "services/SocketService.h"
#include "services/ids/GiftIds.h"

namespace vexar {

void GetGiftReqCommand::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void GetGiftReqCommand::execute(const std::int32_t& giftId) {
    // Comes before the send, so the wait is already announced when the request leaves.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_GetGift message;
    message.set_ngiftid(giftId);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_GetGiftAward, message);
}

} // namespace vexar
