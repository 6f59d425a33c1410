/*
 * Stores the bonus from an accepted inspire request in the shared boss-war record and then
 * announces it.
 */
#include "commands/service/cs/bosswar/InspireBossWarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"

namespace vexar {

void InspireBossWarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_bossWarModel);
}

void InspireBossWarCMD::answered(const protocol::Channel2U_InspireBossWar& answer) {
    // The answer's value replaces the old one and is not added: 10 followed by an answer of 15
    // leaves 15.
    m_bossWarModel->bossWarVO->effect = answer.neffect();
    m_dispatcher->dispatch(EnumEventType::UPDATE_EFFECT);
}

} // namespace vexar
