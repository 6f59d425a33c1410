/*
 * Opens the fight screen for a daily battle once the server has answered. Old fight views are
 * cleared first, then a refusal or a missing enemy preview ends the command early; otherwise the
 * fight model is prepared and the fight group is loaded. SHOW_FIGHT is deferred until that load is
 * done, so the frames are already parsed when it fires.
 */
#include "commands/service/cs/dailybattle/EnterDailyBattleAckCMD.h"

#include "commands/fight/FightPrelude.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "protocol/battle.pb.h"
#include "tqfw/util/ObjectPool.h"
#include "views/TQViewManager.h"

namespace vexar {

void EnterDailyBattleAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_loaders);
}

void EnterDailyBattleAckCMD::execute(const protocol::Channel2U_EnterBattle& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    m_dispatcher->dispatch(EnumEventType::REMOVE_FIGHT);
    // Runs before the result is checked, so the scene layer is emptied on a refused entry too.
    m_viewManager->removeAll(TQViewManager::SCENE_LAYER, {.release = true});
    if (answer.nenterret() != 0) {
        m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nenterret());
        return;
    }
    // The enemy preview is not part of this command's work; it must be in the fight model before
    // the answer arrives.
    if (!m_fightModel->enemyVO) {
        platform::logError("EnterDailyBattleAckCMD: a fight without its enemy preview is not shown");
        return;
    }
    prepareFight(answer);
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(FightModel::FIGHT_GROUP, platform::DeferredEvent(EnumEventType::SHOW_FIGHT));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

void EnterDailyBattleAckCMD::prepareFight(const protocol::Channel2U_EnterBattle& answer) {
    FightPrelude::closeCachedWindowsExcept(KEPT_WINDOWS);
    FightPrelude::unloadGroups(*m_loaders, UNLOADED_GROUPS);
    m_fightModel->currBattle = nullptr;
    m_fightModel->bCanSkip = true;
    const auto& player = m_selfModel->playerVO;
    // The power is recalculated here, so the fight starts from the current troop and not from an
    // earlier figure.
    player->power = player->getTroopPower();
    // The result's type also keeps BossDownAwardCMD from writing a boss award into this fight.
    m_fightModel->fightResult = std::make_shared<FightResultVO>(EnumFightType::DAILYBATTLE);
    m_fightModel->parseFightMsg(answer);
}

} // namespace vexar
