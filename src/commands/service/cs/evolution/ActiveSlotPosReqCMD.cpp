/*
 * Turns a charge slot request into the activation message: the wait window is raised first, then
 * the mech's id and the position are sent.
 */
#include "commands/service/cs/evolution/ActiveSlotPosReqCMD.h"

#include "enums/EnumEventType.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/evolution.pb.h"
#include "services/SocketService.h"
#include "services/ids/EvolutionIds.h"

namespace vexar {

void ActiveSlotPosReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ActiveSlotPosReqCMD::execute(const ChargeSlotVO& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ActiveSlotPos message;
    // A request without a mech is still sent, with id 0, so the null pointer is not followed; the
    // wait window is up in that case too.
    message.set_norgandbid(request.vexar ? platform::num::toInt32(request.vexar->dbID) : 0);
    message.set_npos(request.pos);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ActiveSlotPos, message);
}

} // namespace vexar
