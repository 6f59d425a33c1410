/*
 * Puts one school slot into waiting by changing the shared RecruitVO in place, so the slot list
 * itself is not rebuilt.
 */
#include "commands/service/cs/pilot/RefreshRecruitAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/pilot/RecruitSlots.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/RecruitVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilot.pb.h"

namespace vexar {

void RefreshRecruitAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void RefreshRecruitAckCMD::answered(const protocol::Channel2U_RefrashPilot& answer) {
    const auto slot = recruitSlotAt(*m_selfModel, answer.nindex());
    if (!slot) {
        return;
    }
    slot->endTime = answer.nendtime();
    // The old offer goes with the refresh; SkipRecruitCDAckCMD or the next slot list brings a new
    // one.
    slot->pilot = nullptr;
    m_dispatcher->dispatch(EnumEventType::UPDATE_RECRUIT);
}

} // namespace vexar
