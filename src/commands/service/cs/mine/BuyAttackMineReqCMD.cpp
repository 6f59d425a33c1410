/*
 * Passes the grade straight into a purchase request without checking its range. The counters
 * change only when BuyAttackMineAckCMD handles the answer, so nothing has to be undone after a
 * refusal.
 */
#include "commands/service/cs/mine/BuyAttackMineReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/mine.pb.h"
#include "services/SocketService.h"
#include "services/ids/MineIds.h"

namespace vexar {

void BuyAttackMineReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void BuyAttackMineReqCMD::execute(const std::int32_t& grade) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_BuyAttactCount message;
    message.set_nminequality(grade);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_BuyAttackMine, message);
}

} // namespace vexar
