/*
 * Applies a climb answer to the tower state and, for a fought floor, prepares the shared
 * FightModel and requests the fight's resources. The outcome is counted before the replay is
 * prepared, so progress does not depend on whether the fight can be shown. FloorAwardCMD later
 * fills the fight result created here.
 */
#include "commands/service/cs/floorbattle/ClimbFloorCMD.h"

#include "commands/fight/FightPrelude.h"
#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/floorbattle/TowerState.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightResult.h"
#include "enums/EnumFightType.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/floorbattle.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <cmath>

namespace vexar {

void ClimbFloorCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_battleModel);
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
    injector.inject(m_loaders);
}

void ClimbFloorCMD::answered(const protocol::Channel2U_ClimbFloor& answer) {
    const auto& tower = m_battleModel->climbFloorData;
    if (!tower) {
        TowerState::dropBeforeState("ClimbFloorCMD");
        return;
    }
    tower->nmode = answer.nmode();
    if (answer.nmode() == MODE_AUTO) {
        // The fraction is cut off, so a server time of 1234.9 is kept as 1234.
        tower->nautobegintime = platform::num::toInt32(std::trunc(m_pingModel->serverTime()));
        m_dispatcher->dispatch(EnumEventType::UPDATE_FLOORDATA);
    } else if (answer.nmode() == MODE_FOUGHT) {
        countOutcome(answer);
        startReplay(answer);
    }
    // Runs for every mode, after the mode and any start time have been written, since the
    // countdown is checked against the updated tower.
    m_battleModel->checkAutoClimbFloor();
}

// Needs the tower state, which answered has checked. A win on floor 7 makes 8 the current floor
// and leaves the tries alone; any other result keeps 7 and takes one try.
void ClimbFloorCMD::countOutcome(const protocol::Channel2U_ClimbFloor& answer) {
    auto& tower = *m_battleModel->climbFloorData;
    if (answer.nfightret() == EnumFightResult::fightret_win) {
        tower.nculfloor = answer.nfloorid() + 1;
    } else {
        tower.ntryremain -= 1;
        tower.nculfloor = answer.nfloorid();
    }
}

void ClimbFloorCMD::startReplay(const protocol::Channel2U_ClimbFloor& answer) {
    // The outcome is already counted at this point, so returning here skips only the replay.
    if (!m_fightModel->enemyVO) {
        platform::logError("ClimbFloorCMD: a fight without its enemy preview is not shown");
        return;
    }
    FightPrelude::closeCachedWindows(KEPT_WINDOWS);
    FightPrelude::unloadGroups(*m_loaders, UNLOADED_GROUPS);
    m_fightModel->currBattle = nullptr;
    m_fightModel->bCanSkip = true;
    const auto& player = m_selfModel->playerVO;
    player->power = player->getTroopPower();
    // A new result for each fight, in place before the message is parsed, so nothing from an
    // earlier fight is carried over.
    m_fightModel->fightResult = std::make_shared<FightResultVO>(EnumFightType::CLIMBFLOOR);
    m_fightModel->parseFightMsg(answer);
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    auto request = ObjectPool::borrow<LoadGroupVO>();
    // SHOW_FIGHT is handed over as a deferred event instead of being dispatched here, because the
    // fight needs its group loaded first.
    request->init(FightModel::FIGHT_GROUP, platform::DeferredEvent(EnumEventType::SHOW_FIGHT));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

} // namespace vexar
