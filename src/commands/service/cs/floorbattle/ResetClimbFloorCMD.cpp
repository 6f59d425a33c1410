/*
 * Overwrites the existing tower state with the one after a reset and announces it; it never
 * creates the state, which FloorDataCMD does.
 */
#include "commands/service/cs/floorbattle/ResetClimbFloorCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/floorbattle/TowerState.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/floorbattle.pb.h"

namespace vexar {

void ResetClimbFloorCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_battleModel);
}

void ResetClimbFloorCMD::answered(const protocol::Channel2U_ResetClimbFloor& answer) {
    const auto& tower = m_battleModel->climbFloorData;
    // Without this check the copy would dereference a null pointer when no floor data has come
    // yet.
    if (!tower) {
        TowerState::dropBeforeState("ResetClimbFloorCMD");
        return;
    }
    TowerState::copy(answer, *tower);
    m_dispatcher->dispatch(EnumEventType::UPDATE_FLOORDATA);
}

} // namespace vexar
