#include "commands/service/cs/bosswar/InspireBossWarCMD.h"

#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"

namespace vexar {

void InspireBossWarCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_bossWarModel);
}

void InspireBossWarCMD::execute(const protocol::Channel2U_InspireBossWar& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    m_bossWarModel->bossWarVO->effect = answer.neffect();
    m_dispatcher->dispatch(EnumEventType::UPDATE_EFFECT);
}

} // namespace vexar
