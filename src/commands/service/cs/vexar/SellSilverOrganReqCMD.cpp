/*
 * Sends the bare message id. No mech ids go with it, and the player's state stays untouched until
 * SellSilverOrganCMD handles the answer.
 */
#include "commands/service/cs/vexar/SellSilverOrganReqCMD.h"

#include "platform/container/Injector.h"
#include "services/SocketService.h"
#include "services/ids/MechGrowthIds.h"

namespace vexar {

void SellSilverOrganReqCMD::inject(platform::Injector& injector) {
    injector.inject(m_socketServ);
}

void SellSilverOrganReqCMD::execute() {
    m_socketServ->send(EnumProto::U2CHANEL_NMID_SellSilverOrgan);
}

} // namespace vexar
