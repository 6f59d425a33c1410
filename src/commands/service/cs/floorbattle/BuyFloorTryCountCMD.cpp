/*
 * Copies the server's two counts into the tower state held by BattleModel and then refreshes its
 * listeners. An answer that comes before that state exists is dropped.
 */
#include "commands/service/cs/floorbattle/BuyFloorTryCountCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/floorbattle/TowerState.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/floorbattle.pb.h"

namespace vexar {

void BuyFloorTryCountCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_battleModel);
}

void BuyFloorTryCountCMD::answered(const protocol::Channel2U_BuyFloorTryCount& answer) {
    const auto& tower = m_battleModel->climbFloorData;
    if (!tower) {
        TowerState::dropBeforeState("BuyFloorTryCountCMD");
        return;
    }
    // Both counts are overwritten rather than counted up, so the same answer applied twice gives
    // the same result.
    tower->ntryremain = answer.ntryremain();
    tower->nbuytrycount = answer.nbuytrycount();
    m_dispatcher->dispatch(EnumEventType::UPDATE_FLOORDATA);
}

} // namespace vexar
