/*
 * Writes the rewards of a challenge into the current fight result and sends that same object out
 * with UPDATE_FIGHTRESULT, so listeners read the new numbers from it.
 */
#include "commands/service/cs/arena/ChallengeAwardCMD.h"

#include "enums/EnumEventType.h"
#include "models/FightModel.h"
#include "models/vo/FightResultVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/arena.pb.h"

namespace vexar {

void ChallengeAwardCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_fightModel);
}

void ChallengeAwardCMD::execute(const protocol::Channel2U_ChallengeAward& answer) {
    const auto& result = m_fightModel->fightResult;
    if (!result) {
        platform::logWarning("ChallengeAwardCMD: challenge rewards without a fight result are dropped");
        return;
    }
    // The amounts replace what the result held and are not added up, so a repeated message does
    // not double them.
    result->exp = answer.naddexp();
    result->silver = answer.naddsilver();
    result->honour = answer.naddhoner();
    result->friendPoint = answer.naddsnspoint();
    m_dispatcher->dispatch(EnumEventType::UPDATE_FIGHTRESULT, result);
}

} // namespace vexar
