/*
 * Raises SHOW_WAIT and then sends the ids of the mech to advance and of its material. Ownership is
 * not checked and no mech is changed here; AdvancedOrganismAckCMD does that when the answer comes.
 */
#include "commands/service/cs/vexar/AdvancedOrganismReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/mechgrowth.pb.h"
#include "services/SocketService.h"
#include "services/ids/MechGrowthIds.h"

namespace vexar {

void AdvancedOrganismReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void AdvancedOrganismReqCMD::execute(const AdvanceRequestVO& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_AdvancedOrganism advance;
    // The message holds ids as signed numbers, so 3000000000 travels as -1294967296; the answer's
    // command casts back to unsigned.
    advance.set_norgandbid(static_cast<std::int32_t>(request.target));
    advance.set_nmeterialorgan(static_cast<std::int32_t>(request.meterial));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_AdvancedOrganism, advance);
}

} // namespace vexar
