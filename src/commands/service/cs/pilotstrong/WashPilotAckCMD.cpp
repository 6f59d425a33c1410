/*
 * Applies a wash answer to the pilot it names and then announces the result. The troop's power is
 * read first, the pilot's fields are written next, and the events go out last, so listeners find
 * the new values.
 */
#include "commands/service/cs/pilotstrong/WashPilotAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/WashOperVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/pilotstrong.pb.h"

#include <optional>

namespace vexar {

void WashPilotAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void WashPilotAckCMD::answered(const protocol::Channel2U_WashPilotAttr& answer) {
    const auto& player = m_selfModel->playerVO;
    const auto pilot = player->getPilotByDBID(answer.npilotdbid());
    if (!pilot) {
        return;
    }
    // Read ahead of apply() so that the effect starts from the power before the change; left empty
    // for a pilot outside the main troop, which gets no effect.
    std::optional<std::int32_t> powerBefore;
    if (player->checkPoiltInMainTroop(platform::num::toUint32(answer.npilotdbid()))) {
        powerBefore = player->getTroopPower();
    }
    apply(*pilot, answer);
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOTINFO, m_selfModel->getPilotIndex(pilot.get()));
    if (powerBefore) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, *powerBefore);
    }
}

void WashPilotAckCMD::apply(PilotVO& pilot, const protocol::Channel2U_WashPilotAttr& answer) {
    if (answer.boperate() == WashOperVO::TYPE_WASH) {
        pilot.nprewashagile = answer.nwashagile();
        pilot.nprewashfight = answer.nwashfight();
        pilot.nprewashshot = answer.nwashshoot();
        return;
    }
    // Every operation but a wash ends the pending offer. With 3 as the current agile bonus and 5
    // pending, keeping leaves 3 and 0; a replace answered with 5 leaves 5 and 0.
    pilot.nprewashagile = 0;
    pilot.nprewashfight = 0;
    pilot.nprewashshot = 0;
    if (answer.boperate() == WashOperVO::TYPE_REPLACE) {
        pilot.washAgile = answer.nwashagile();
        pilot.washFight = answer.nwashfight();
        pilot.washShot = answer.nwashshoot();
    }
}

} // namespace vexar
