/*
 * Takes the player from the campaign into a stage fight. The old fight and the scene layer are
 * cleared first; then prepareFight fills the fight model from the answer, and the fight's
 * resources are loaded, with SHOW_FIGHT as the event that follows the load. The answer already
 * holds the fight's outcome, so the win is counted before anything is shown.
 */
#include "commands/service/cs/battle/EnterTranscriptAckCMD.h"

#include "commands/fight/FightPrelude.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightResult.h"
#include "enums/EnumFightType.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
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

void EnterTranscriptAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_battleModel);
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_loaders);
}

void EnterTranscriptAckCMD::execute(const protocol::Channel2U_EnterBattle& answer) {
    // The wait, the old fight and the scene layer go whatever the result, so a refused entry also
    // clears them.
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    m_dispatcher->dispatch(EnumEventType::REMOVE_FIGHT);
    m_viewManager->removeAll(TQViewManager::SCENE_LAYER, {.release = true});
    if (answer.nenterret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nenterret());
        return;
    }
    // The enemy preview must have been stored before this answer arrives; prepareFight writes to
    // it without a further check.
    if (!m_fightModel->enemyVO) {
        platform::logError("EnterTranscriptAckCMD: a fight without its enemy preview is not shown");
        return;
    }
    // The model is filled before the load is requested, so that it is complete when SHOW_FIGHT is
    // raised.
    prepareFight(answer);
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(FightModel::FIGHT_GROUP, platform::DeferredEvent(EnumEventType::SHOW_FIGHT));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

void EnterTranscriptAckCMD::prepareFight(const protocol::Channel2U_EnterBattle& answer) {
    const auto stage = m_battleModel->getBattleInfoByID(static_cast<std::uint32_t>(answer.nbattleid()));
    if (!stage) {
        platform::logError("EnterTranscriptAckCMD: stage " + std::to_string(answer.nbattleid()) +
                           " is not the player's; the fight is shown without it");
    }
    // Only a win adds to the stage's fights; a lost fight leaves the count as it was.
    if (stage && answer.nfightret() == EnumFightResult::fightret_win) {
        stage->fightCount += 1;
    }
    FightPrelude::closeCachedWindows();
    FightPrelude::unloadGroups(*m_loaders, UNLOADED_GROUPS);
    // Assigned even when the stage is null, so that the stage of an earlier fight does not linger
    // in the model.
    m_fightModel->currBattle = stage;
    const auto& player = m_selfModel->playerVO;
    // Either condition is enough to allow skipping: full stars on this stage, or a VIP level of at
    // least FREE_SKIP_VIP. Without a stage only the VIP level can allow it.
    m_fightModel->bCanSkip =
        (stage && stage->comment == FULL_STARS) || (player && player->vipLevel >= FREE_SKIP_VIP);
    // With no stage to take a level from, the preview keeps the level it had.
    if (stage) {
        m_fightModel->enemyVO->level = stage->level;
    }
    m_fightModel->enemyVO->power = 0;
    // Each fight gets a new result object, in place before the message is parsed, so nothing from
    // the previous result carries over.
    m_fightModel->fightResult = std::make_shared<FightResultVO>(EnumFightType::TRANSCRIPT);
    m_fightModel->parseFightMsg(answer);
}

} // namespace vexar
