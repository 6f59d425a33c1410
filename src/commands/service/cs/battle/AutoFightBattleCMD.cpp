/*
 * Starts or refuses a sweep and sets up the counters that the later award pushes work on.
 * AutoBattleAwardCMD adds 1 to killnum for each round of the stage listed here, so the list and
 * the counters must be ready before the events go out.
 */
#include "commands/service/cs/battle/AutoFightBattleCMD.h"

#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/vo/BattleVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/battle.pb.h"

#include <string>

namespace vexar {

void AutoFightBattleCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_battleModel);
}

void AutoFightBattleCMD::execute(const protocol::Channel2U_AutoFightBattle& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    // Cleared before the result is checked, so that after a refusal no earlier stage goes on
    // counting rounds.
    m_battleModel->autoFightVec.clear();
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    const auto stage = m_battleModel->getBattleInfoByID(static_cast<std::uint32_t>(answer.nbattleid()));
    if (!stage) {
        platform::logWarning("AutoFightBattleCMD: the campaign holds no stage " +
                             std::to_string(answer.nbattleid()));
        return;
    }
    stage->killnum = 0;
    stage->totalkillnum = answer.ncount();
    // All rounds are added at once when the sweep is accepted: 3 fights and a sweep of 5 give 8.
    // The sum is formed as a double, which avoids signed integer overflow.
    stage->fightCount = platform::num::toInt32(static_cast<double>(stage->fightCount) + answer.ncount());
    m_battleModel->autoFightVec.push_back(stage);
    m_dispatcher->dispatch(EnumEventType::SHOW_AUTOFIGHT);
    m_dispatcher->dispatch(EnumEventType::UPDATE_BATTLE);
}

} // namespace vexar
