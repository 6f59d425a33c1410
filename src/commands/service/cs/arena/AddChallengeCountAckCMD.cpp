/*
 * Takes over the server's challenge count after a purchase, counts the purchase in the arena model
 * and then asks the arena header to redraw from both.
 */
#include "commands/service/cs/arena/AddChallengeCountAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/ArenaModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"

namespace vexar {

void AddChallengeCountAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_arenaModel);
    injector.inject(m_selfModel);
}

void AddChallengeCountAckCMD::answered(const protocol::Channel2U_AddPKCount& answer) {
    // Without a player only the count is skipped; the purchase is still counted and the redraw
    // still raised.
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->pkcount = answer.ncount();
    }
    ++m_arenaModel->nbuychallengecount;
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHALLENGEINFO);
}

} // namespace vexar
