/*
 * Writes the answer's talents over those of the named pilot through PilotTalentWriter, then raises
 * the refresh. The write comes first so that listeners find the new talents.
 */
#include "commands/service/cs/talent/TalentChangeAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/talent/PilotTalentWriter.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilotstrong.pb.h"

namespace vexar {

void TalentChangeAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_talentConfig);
}

void TalentChangeAckCMD::answered(const protocol::Channel2U_ChangeTalent& answer) {
    const auto& player = m_selfModel->playerVO;
    // The id 0 stands for no pilot and is not looked up. The event below still goes out then, with
    // the index getPilotIndex gives for a null pilot.
    const auto pilot = answer.npilotdbid() != 0 ? player->getPilotByDBID(answer.npilotdbid()) : nullptr;
    if (pilot) {
        PilotTalentWriter::write(*pilot, answer.vtalentid(), *m_talentConfig);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOTINFO, m_selfModel->getPilotIndex(pilot.get()));
}

} // namespace vexar
