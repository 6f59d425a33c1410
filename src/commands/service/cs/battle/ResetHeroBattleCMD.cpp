/*
 * Applies a bought reset to the stage record held by the campaign model, then tells the windows;
 * the dispatcher comes from the base class.
 */
#include "commands/service/cs/battle/ResetHeroBattleCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/vo/BattleVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/battle.pb.h"

#include <string>

namespace vexar {

void ResetHeroBattleCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_battleModel);
}

void ResetHeroBattleCMD::answered(const protocol::Channel2U_ResetHeroBattle& answer) {
    // Despite its name the field is used as a stage id, just as ResetHeroBattleReqCMD fills it.
    const auto stage = m_battleModel->getBattleInfoByID(static_cast<std::uint32_t>(answer.nchapterid()));
    if (!stage) {
        platform::logWarning("ResetHeroBattleCMD: the campaign holds no stage " +
                             std::to_string(answer.nchapterid()));
        return;
    }
    stage->fightCount = 0;
    // A stage with 3 fights and 1 purchase today ends with 0 fights and 2 purchases.
    ++stage->ndayreset;
    m_dispatcher->dispatch(EnumEventType::UPDATE_BATTLE);
}

} // namespace vexar
