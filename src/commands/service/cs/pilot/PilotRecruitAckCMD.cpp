/*
 * Reports an accepted recruit to the player and moves the tutorial on. The slot is looked up only
 * to decide between the success toast and a warning in the log; neither the slot nor the pilot
 * list is changed.
 */
#include "commands/service/cs/pilot/PilotRecruitAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/pilot/RecruitSlots.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/pilot.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void PilotRecruitAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void PilotRecruitAckCMD::answered(const protocol::Channel2U_RecruitPilot& answer) {
    if (recruitSlotAt(*m_selfModel, answer.nindex())) {
        auto toast = ObjectPool::borrow<MessageVO>();
        toast->init(GlobalString::RECRUIT_SUCC);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, toast);
    } else {
        platform::logWarning("PilotRecruitAckCMD: a recruit in the slot " + std::to_string(answer.nindex()) +
                             ", which the school lacks");
    }
    // Stands outside the branch so that the tutorial advances in both cases.
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
}

} // namespace vexar
