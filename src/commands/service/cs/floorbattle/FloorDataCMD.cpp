/*
 * Fills the tower state held in BattleModel, which the reset and stop answers require to exist
 * before they touch it.
 */
#include "commands/service/cs/floorbattle/FloorDataCMD.h"

#include "commands/service/cs/floorbattle/TowerState.h"
#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VipVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/floorbattle.pb.h"

#include <string>

namespace vexar {

void FloorDataCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_battleModel);
    injector.inject(m_selfModel);
    injector.inject(m_vipConfig);
}

void FloorDataCMD::execute(const protocol::Channel2U_ClimbFloorData& data) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    // Taken by reference, so the object made below lands in the model itself and not in a local
    // pointer.
    auto& tower = m_battleModel->climbFloorData;
    if (!tower) {
        tower = std::make_shared<ClimbFloorDataVO>();
    }
    const std::int32_t vipLevel = m_selfModel->playerVO->vipLevel;
    if (const auto vip = m_vipConfig->getVIPByID(vipLevel)) {
        // TowerState::copy doesn't write this field, so a level absent from the table leaves the
        // earlier value standing.
        tower->nmaxremain = vip->floorTime;
    } else {
        platform::logError("FloorDataCMD: the VIP table has no level " + std::to_string(vipLevel) +
                           "; the tower's resets a day are kept");
    }
    TowerState::copy(data, *tower);
    // Runs after the copy, because the countdown has to follow the mode just received, and before
    // listeners redraw.
    m_battleModel->checkAutoClimbFloor();
    m_dispatcher->dispatch(EnumEventType::UPDATE_FLOORDATA);
}

} // namespace vexar
