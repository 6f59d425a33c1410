/*
 * Replaces the talents of the named pilot with those of the answer, then raises two refreshes,
 * both after the write so that listeners read the new list.
 */
#include "commands/service/cs/talent/TalentCopyAckCMD.h"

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
#include "protocol/pilotstrong.pb.h"

namespace vexar {

void TalentCopyAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_talentConfig);
}

void TalentCopyAckCMD::answered(const protocol::Channel2U_RecordTalent& answer) {
    const auto& player = m_selfModel->playerVO;
    const auto pilot = answer.npilotdbid() != 0 ? player->getPilotByDBID(answer.npilotdbid()) : nullptr;
    if (pilot) {
        // The last argument empties the list first: a pilot with three talents and an answer with
        // two known ids ends with two, where the default would keep the third.
        PilotTalentWriter::write(*pilot, answer.vtalentid(), *m_talentConfig, true);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOTINFO, m_selfModel->getPilotIndex(pilot.get()));
    // The event carries an empty pointer, so it names no particular mech.
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR, std::shared_ptr<VexarVO>());
}

} // namespace vexar
