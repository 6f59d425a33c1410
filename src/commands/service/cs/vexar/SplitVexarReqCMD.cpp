/*
 * Asks for the wait window, then sends one message with the pair's database id. That is the id of
 * the pair record, not of its mech or pilot, and SplitVexarCMD searches the pair list by the same
 * kind of id.
 */
#include "commands/service/cs/vexar/SplitVexarReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/vexarcompose.pb.h"
#include "services/SocketService.h"
#include "services/ids/VexarComposeIds.h"

namespace vexar {

void SplitVexarReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void SplitVexarReqCMD::execute(const std::uint32_t& pairDBID) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_SplitVexar message;
    message.set_nvexardbid(static_cast<std::int32_t>(pairDBID));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_SplitVexar, message);
}

} // namespace vexar
