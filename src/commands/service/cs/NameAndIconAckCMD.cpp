/*
 * Completes an accepted role creation. The WaitedAnswerCMD base supplies the dispatcher and calls
 * answered() for accepted answers; injectRest() adds the models used here.
 */
#include "commands/service/cs/NameAndIconAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/PilotConfig.h"
#include "enums/EnumEventType.h"
#include "login/RoleEntry.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/login.pb.h"

namespace vexar {

void NameAndIconAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_pilotConfig);
    injector.inject(m_platformModel);
}

void NameAndIconAckCMD::answered(const protocol::Channel2U_SetNameAndHead& answer) {
    // Name and head are written first, so the city and the UPDATE_SELFINFO listeners find the
    // finished record.
    const auto& player = m_selfModel->playerVO;
    player->name = answer.strname();
    RoleEntry::setHead(*player, *m_pilotConfig, answer.nheadid());
    RoleEntry::loadCity(*m_dispatcher);
    m_dispatcher->dispatch(EnumEventType::UPDATE_SELFINFO, player);
    // Creation is reported before entry, each as its own update.
    m_platformModel->updateRoleData(IPlatformService::ROLE_CREATED);
    m_platformModel->updateRoleData(IPlatformService::ROLE_ENTERED_GAME);
}

} // namespace vexar
