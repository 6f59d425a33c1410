/*
 * Writes the learned talents into the pilot and then tells the views, the guide and the power
 * effect, in that order. The power is read before the write and used after it, so the two steps
 * must stay on either side of it.
 */
#include "commands/service/cs/talent/TalentLearnAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/talent/PilotTalentWriter.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/pilotstrong.pb.h"

#include <optional>

namespace vexar {

void TalentLearnAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_talentConfig);
}

void TalentLearnAckCMD::answered(const protocol::Channel2U_LearnTalent& answer) {
    const auto& player = m_selfModel->playerVO;
    // Holds the old power only when the pilot is in the main troop; empty means no effect at the
    // end.
    std::optional<std::int32_t> powerBefore;
    if (player->checkPoiltInMainTroop(platform::num::toUint32(answer.npilotdbid()))) {
        powerBefore = player->getTroopPower();
    }
    const auto pilot = answer.npilotdbid() != 0 ? player->getPilotByDBID(answer.npilotdbid()) : nullptr;
    if (pilot) {
        PilotTalentWriter::write(*pilot, answer.vtalentid(), *m_talentConfig);
    }
    // Raised even when no pilot was found; the index then comes from a null pilot, and the guide
    // and mech events follow all the same.
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOTINFO, m_selfModel->getPilotIndex(pilot.get()));
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR, std::shared_ptr<VexarVO>());
    if (powerBefore) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, *powerBefore);
    }
}

} // namespace vexar
