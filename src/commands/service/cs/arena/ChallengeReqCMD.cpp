/*
 * Opens the wait window and sends a challenge to the chosen player.
 */
#include "commands/service/cs/arena/ChallengeReqCMD.h"

#include "enums/EnumEventType.h"
#include "models/vo/PlayerId.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"
#include "services/SocketService.h"
#include "services/ids/ArenaIds.h"

namespace vexar {

void ChallengeReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ChallengeReqCMD::execute(const std::uint32_t& userdbid) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_Challenge challenge;
    // The id is unsigned here but signed on the wire: 3000000000 goes out as -1294967296, the same
    // 32 bits.
    challenge.set_nenemydbid(wirePlayerId(userdbid));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_Challenge, challenge);
}

} // namespace vexar
