/*
 * Folds the end of an auto-climb into the existing tower state.
 */
#include "commands/service/cs/floorbattle/StopAutoFloorCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/floorbattle/TowerState.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/floorbattle.pb.h"

namespace vexar {

void StopAutoFloorCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_battleModel);
}

void StopAutoFloorCMD::answered(const protocol::Channel2U_StopAutoFloor& answer) {
    const auto& tower = m_battleModel->climbFloorData;
    if (!tower) {
        TowerState::dropBeforeState("StopAutoFloorCMD");
        return;
    }
    // This answer carries four fields only, so they are set one by one and the rest, such as the
    // remaining tries, keep their values.
    tower->nautobeginfloor = answer.nautobeginfloor();
    tower->nstopfloor = answer.nstopfloor();
    tower->nculfloor = answer.nculfloor();
    tower->baward = answer.baward() != 0;
    // Mode and start time are set here, not read from the answer, and must be in place before
    // checkAutoClimbFloor looks at the tower.
    tower->nmode = MODE_STOPPED;
    tower->nautobegintime = 0;
    m_dispatcher->dispatch(EnumEventType::UPDATE_FLOORDATA);
    m_battleModel->checkAutoClimbFloor();
}

} // namespace vexar
