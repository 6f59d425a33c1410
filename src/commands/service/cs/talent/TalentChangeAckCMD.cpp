#include "commands/service/cs/talent/TalentChangeAckCMD.h"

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

void TalentChangeAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_talentConfig);
}

void TalentChangeAckCMD::execute(const protocol::Channel2U_ChangeTalent& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    const auto& player = m_selfModel->playerVO;
    const auto pilot = answer.npilotdbid() != 0 ? player->getPilotByDBID(answer.npilotdbid()) : nullptr;
    if (pilot) {
        PilotTalentWriter::write(*pilot, answer.vtalentid(), *m_talentConfig);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_PILOTINFO, m_selfModel->getPilotIndex(pilot.get()));
}

} // namespace vexar
