/*
 * Copies the rank answer into the arena model and its reward flag into the player record, and
 * dispatches UPDATE_CHALLENGEINFO last, so that listeners read the new values.
 */
#include "commands/service/cs/arena/PKRankInfoCMD.h"

#include "enums/EnumEventType.h"
#include "models/ArenaModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"

namespace vexar {

void PKRankInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_arenaModel);
    injector.inject(m_selfModel);
}

void PKRankInfoCMD::execute(const protocol::Channel2U_PKRankInfo& answer) {
    m_arenaModel->selfRank = answer.nrank();
    m_arenaModel->lastRank = answer.nlastrank();
    m_arenaModel->selfRankTime = answer.nranktime();
    m_arenaModel->bAutoRank = answer.bautorank() != 0;
    // The player record may be absent; the ranks are kept all the same and only the flag is passed
    // over.
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->bAwardPKRank = answer.baward() != 0;
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHALLENGEINFO);
}

} // namespace vexar
