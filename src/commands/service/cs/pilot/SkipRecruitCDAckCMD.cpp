/*
 * Ends a slot's wait early: the slot becomes recruitable, its end time is cleared and the pilot
 * named in the answer becomes its offer. The slot is changed in place, and UPDATE_RECRUIT follows
 * when all of it is set.
 */
#include "commands/service/cs/pilot/SkipRecruitCDAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/pilot/PilotRecords.h"
#include "commands/service/cs/pilot/RecruitSlots.h"
#include "configs/PilotConfig.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/RecruitVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilot.pb.h"

namespace vexar {

void SkipRecruitCDAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_pilotConf);
    injector.inject(m_talentConf);
}

void SkipRecruitCDAckCMD::answered(const protocol::Channel2U_FinishRefrash& answer) {
    const auto slot = recruitSlotAt(*m_selfModel, answer.nindex());
    // An index without a slot changes nothing and raises no event.
    if (!slot) {
        return;
    }
    slot->state = RecruitVO::STATE_RECRUITABLE;
    slot->endTime = 0;
    // The offer is replaced only when the pilot table knows the id; otherwise the slot keeps what
    // it had, which is null after a refresh.
    if (auto offer = offeredPilot(answer.npilotid(), answer.ntalentid(), PilotTables{*m_pilotConf, *m_talentConf})) {
        slot->pilot = std::move(offer);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_RECRUIT);
}

} // namespace vexar
