/*
 * Sets the player's pktime to 0 once the server has accepted, then announces the change to the
 * arena header.
 */
#include "commands/service/cs/arena/ResetChallengeCDAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"

namespace vexar {

void ResetChallengeCDAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void ResetChallengeCDAckCMD::answered(const protocol::Channel2U_ClearPKCDTime&) {
    // Without a player record there is nothing to reset, but the event still goes out.
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->pktime = 0;
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHALLENGEINFO);
}

} // namespace vexar
