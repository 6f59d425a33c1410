/*
 * Stores the player's own rank and rank time from a join answer, then has the arena header redraw.
 * A result code other than 0 raises the error and returns first, leaving the old rank and time in
 * place.
 */
#include "commands/service/cs/arena/JoinRankAckCMD.h"

#include "enums/EnumEventType.h"
#include "models/ArenaModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"

namespace vexar {

void JoinRankAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_arenaModel);
}

void JoinRankAckCMD::execute(const protocol::Channel2U_JoinRank& answer) {
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    m_arenaModel->selfRank = answer.nrank();
    m_arenaModel->selfRankTime = answer.nranktime();
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHALLENGEINFO);
}

} // namespace vexar
