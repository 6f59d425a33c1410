/*
 * Replaces the player's technology record with the table row for the answered level, then raises
 * two events that depend on that change.
 */
#include "commands/service/cs/formation/UpgradeTechAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/TechConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/formation.pb.h"

namespace vexar {

void UpgradeTechAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_techConf);
}

void UpgradeTechAckCMD::answered(const protocol::Channel2U_UpGradeTech& answer) {
    PlayerVO& player = *m_selfModel->playerVO;
    // Taken before techVO is replaced, because SHOW_ZHANLIEFFECT carries the old power; read after
    // the swap, it could no longer serve as the earlier value.
    const std::int32_t powerBefore = player.getTroopPower();
    player.techVO = m_techConf->getTechByID(answer.ntechlv());
    m_dispatcher->dispatch(EnumEventType::UPDATE_TECH);
    m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, powerBefore);
}

} // namespace vexar
