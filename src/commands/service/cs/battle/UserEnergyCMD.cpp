/*
 * Takes the server's energy value into the player record and passes that record on to the windows.
 */
#include "commands/service/cs/battle/UserEnergyCMD.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/battle.pb.h"

namespace vexar {

void UserEnergyCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void UserEnergyCMD::execute(const protocol::Channel2U_UserEnergy& energy) {
    const auto& player = m_selfModel->playerVO;
    // Energy is held in currHP and replaced, not added to: 80 held and 75 sent gives 75.
    player->currHP = energy.nenergy();
    m_dispatcher->dispatch(EnumEventType::UPDATE_SELFINFO, player);
}

} // namespace vexar
