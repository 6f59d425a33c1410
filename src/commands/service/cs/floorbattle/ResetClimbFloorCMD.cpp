#include "commands/service/cs/floorbattle/ResetClimbFloorCMD.h"

#include "commands/service/cs/floorbattle/TowerState.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/floorbattle.pb.h"

namespace vexar {

void ResetClimbFloorCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_battleModel);
}

void ResetClimbFloorCMD::execute(const protocol::Channel2U_ResetClimbFloor& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    const auto& tower = m_battleModel->climbFloorData;
    if (!tower) {
        TowerState::dropBeforeState("ResetClimbFloorCMD");
        return;
    }
    TowerState::copy(answer, *tower);
    m_dispatcher->dispatch(EnumEventType::UPDATE_FLOORDATA);
}

} // namespace vexar
