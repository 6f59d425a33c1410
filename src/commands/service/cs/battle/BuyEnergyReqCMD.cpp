/*
 * Raises the wait and then sends the bare message id. The energy and the purchase count stay
 * unchanged until BuyEnergyCMD handles the answer.
 */
#include "commands/service/cs/battle/BuyEnergyReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/BattleIds.h"

namespace vexar {

void BuyEnergyReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void BuyEnergyReqCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_BuyEnergy);
}

} // namespace vexar
