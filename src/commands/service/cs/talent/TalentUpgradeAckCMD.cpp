/*
 * Handles an upgrade answer for a talent held by a pilot as well as for one held by none. Either
 * way both refresh events go out; the talent write needs a pilot that is found, and the power
 * effect one in the main troop.
 */
#include "commands/service/cs/talent/TalentUpgradeAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/talent/PilotTalentWriter.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/pilotstrong.pb.h"

#include <optional>

namespace vexar {

void TalentUpgradeAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_talentConfig);
}

void TalentUpgradeAckCMD::answered(const protocol::Channel2U_UpGradeTalent& answer) {
    const auto& player = m_selfModel->playerVO;
    std::optional<std::int32_t> powerBefore;
    // With the pilot id 0 the troop is not asked at all. For a main-troop pilot the power is taken
    // before the write below, since the effect is given the old value.
    if (answer.npilotdbid() != 0 &&
        player->checkPoiltInMainTroop(platform::num::toUint32(answer.npilotdbid()))) {
        powerBefore = player->getTroopPower();
    }
    const auto pilot = answer.npilotdbid() != 0 ? player->getPilotByDBID(answer.npilotdbid()) : nullptr;
    if (pilot) {
        PilotTalentWriter::write(*pilot, answer.vtalentid(), *m_talentConfig);
    }
    // For the pilot id 0 the pointer is null here, and the index is whatever getPilotIndex gives
    // for it.
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOTINFO, m_selfModel->getPilotIndex(pilot.get()));
    m_dispatcher->dispatch(EnumEventType::UPDATE_TALENT_UPGRADE);
    if (powerBefore) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, *powerBefore);
    }
}

} // namespace vexar
