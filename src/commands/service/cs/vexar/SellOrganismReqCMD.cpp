/*
 * Asks for the wait window, then sends one sale message carrying the mech's database id. The id is
 * unsigned in the client and signed on the wire, hence the cast here and the reverse one in
 * SellOrganismCMD.
 */
#include "commands/service/cs/vexar/SellOrganismReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/vexarcompose.pb.h"
#include "services/SocketService.h"
#include "services/ids/VexarComposeIds.h"

namespace vexar {

void SellOrganismReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void SellOrganismReqCMD::execute(const std::uint32_t& mechDBID) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_SellOrganism message;
    message.set_norgandbid(static_cast<std::int32_t>(mechDBID));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_SellOrganism, message);
}

} // namespace vexar
