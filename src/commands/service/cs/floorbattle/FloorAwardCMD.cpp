/*
 * Fills the fight result that ClimbFloorCMD created when the replay began, then announces it. The
 * result is shared through FightModel, so an award that finds none there is ignored.
 */
#include "commands/service/cs/floorbattle/FloorAwardCMD.h"

#include "enums/EnumEventType.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/battle.pb.h"

namespace vexar {

void FloorAwardCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    m_entries.inject(injector);
}

void FloorAwardCMD::execute(const protocol::Channel2U_AutoBattleAward& award) {
    const auto& result = m_fightModel->fightResult;
    if (!result) {
        return;
    }
    result->exp = award.naddexp();
    result->yueli = award.naddyueli();
    result->silver = award.naddsilver();
    // This award carries neither rank nor honour, so both are set to 0 explicitly.
    result->rank = 0;
    result->honour = 0;
    if (m_fightModel->enemyVO) {
        m_fightModel->enemyVO->power = 0;
    }
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->power = 0;
    }
    // The ranges decide what kind of reward an id is: 2500 lies within 2001 to 3000 and is
    // equipment.
    result->vecAward = m_entries.entries(award.vfallitems(), AWARD_RANGES);
    m_dispatcher->dispatch(EnumEventType::UPDATE_FIGHTRESULT, result);
}

} // namespace vexar
