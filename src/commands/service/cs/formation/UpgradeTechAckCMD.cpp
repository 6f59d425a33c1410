#include "commands/service/cs/formation/UpgradeTechAckCMD.h"

#include "configs/TechConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/formation.pb.h"

namespace vexar {

void UpgradeTechAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_techConf);
}

void UpgradeTechAckCMD::execute(const protocol::Channel2U_UpGradeTech& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    PlayerVO& player = *m_selfModel->playerVO;
    const std::int32_t powerBefore = player.getTroopPower();
    player.techVO = m_techConf->getTechByID(answer.ntechlv());
    m_dispatcher->dispatch(EnumEventType::UPDATE_TECH);
    m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, powerBefore);
}

} // namespace vexar
