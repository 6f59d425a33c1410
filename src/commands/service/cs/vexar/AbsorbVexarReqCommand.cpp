/*
 * Packs the absorbing mech and its materials into one message and sends it before START_ABSORB is
 * raised. No model changes here, and a request without a target neither sends nor raises anything.
 */
#include "commands/service/cs/vexar/AbsorbVexarReqCommand.h"

#include "enums/EnumEventType.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/mechgrowth.pb.h"
#include "services/SocketService.h"
#include "services/ids/MechGrowthIds.h"

namespace vexar {

void AbsorbVexarReqCommand::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void AbsorbVexarReqCommand::execute(const AbsorbRequestVO& request) {
    if (!request.target) {
        return;
    }
    protocol::U2Channel_OrganSuck absorb;
    absorb.set_ntargetorgandb(static_cast<std::int32_t>(request.target->dbID));
    // Reads up to the first null entry, so the materials must be packed from the front: with ids
    // 5, 8, null, 9 only 5 and 8 are sent.
    for (const auto& material : request.vecVexar) {
        if (!material) {
            break;
        }
        absorb.add_vmeterials(static_cast<std::int32_t>(material->dbID));
    }
    m_socketServ->send(EnumProto::U2CHANEL_NMID_OrganSuck, absorb);
    m_dispatcher->dispatch(EnumEventType::START_ABSORB);
}

} // namespace vexar
