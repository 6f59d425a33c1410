/*
 * Sends the sale request for one piece, raising the wait window before the message goes out.
 */
#include "commands/service/cs/equip/SellComponentReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/equip.pb.h"
#include "services/SocketService.h"
#include "services/ids/EquipIds.h"

namespace vexar {

void SellComponentReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void SellComponentReqCMD::execute(const std::uint32_t& pieceDBID) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_SellComponent message;
    // The wire field is signed: an id of 4294967295 travels as -1, and SellComponentCMD casts the
    // answered id back to unsigned before looking the piece up.
    message.set_ncomponentdbid(static_cast<std::int32_t>(pieceDBID));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_SellComponent, message);
}

} // namespace vexar
