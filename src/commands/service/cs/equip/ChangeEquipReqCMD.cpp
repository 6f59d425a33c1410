/*
 * Asks the server to fill or empty one equipment slot and changes no model itself;
 * ChangeEquipAckCMD moves the piece once the answer arrives.
 */
#include "commands/service/cs/equip/ChangeEquipReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/equip.pb.h"
#include "services/SocketService.h"
#include "services/ids/EquipIds.h"

namespace vexar {

void ChangeEquipReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ChangeEquipReqCMD::execute(const ChangeEquipReqVO& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ChangeComponent message;
    message.set_norgandbid(static_cast<std::int32_t>(request.ms));
    // Kinds are sent one higher than they are counted here, so 0 goes out as 1; ChangeEquipAckCMD
    // subtracts it again.
    message.set_ncomponenttype(request.type + 1);
    message.set_ncomponentdbid(static_cast<std::int32_t>(request.equip));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ChangeComponent, message);
}

} // namespace vexar
