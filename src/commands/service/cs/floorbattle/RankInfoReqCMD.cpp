/*
 * Raises the wait window, then sends the wanted rank type. RankInfoCMD lifts the window when the
 * list arrives, with or without rows, and files the list under the type found in its rows, not the
 * one asked for here.
 */
#include "commands/service/cs/floorbattle/RankInfoReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/rank.pb.h"
#include "services/SocketService.h"
#include "services/ids/RankIds.h"

namespace vexar {

void RankInfoReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void RankInfoReqCMD::execute(const std::int32_t& rankType) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_RankInfo request;
    request.set_nranktype(rankType);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_Rank_Req, request);
}

} // namespace vexar
