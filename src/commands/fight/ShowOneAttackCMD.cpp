/*
 * Plays a fight forward one step per call and settles it when no step is left. Each execute reads
 * the shared FightModel, whose currFight keeps the position between calls, and either hands one
 * step to the START_ATTACK listeners or goes on to endFight. There the outcome picks the window
 * and the sound, and the rewards go into the same PlayerVO that UPDATE_SELFINFO then carries.
 */
#include "commands/fight/ShowOneAttackCMD.h"

#include "configs/FloorBattleConfig.h"
#include "configs/PlayerExpConfig.h"
#include "enums/EnumBattleState.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightResult.h"
#include "enums/EnumFightType.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundManager.h"
#include "services/ids/FightIds.h"
#include "uis/fight/FightLoseWnd.h"
#include "uis/fight/FightWinWnd.h"
#include "uis/floorbattle/FightFloorLoseWnd.h"
#include "uis/floorbattle/FightFloorWinWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void ShowOneAttackCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_playerExpConfig);
    injector.inject(m_sounds);
    injector.inject(m_viewManager);
    injector.inject(m_battleModel);
    injector.inject(m_floorBattleConfig);
}

void ShowOneAttackCMD::execute() {
    FightModel& fight = *m_fightModel;
    // An index below zero or past the last step ends the fight: with 3 steps, indexes 0, 1 and 2
    // are played and 3 ends it.
    if (fight.currFight >= 0 && fight.currFight < static_cast<std::int32_t>(fight.vecFight.size())) {
        const auto step = fight.vecFight[static_cast<std::size_t>(fight.currFight)];
        // Moved on before the dispatch, so a listener that raises this command again at once gets
        // the next step, not the same one.
        ++fight.currFight;
        m_dispatcher->dispatch(EnumEventType::START_ATTACK, step);
        return;
    }
    endFight();
}

void ShowOneAttackCMD::endFight() {
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ShowFightOver);
    m_sounds->stopAll();
    const auto& result = m_fightModel->fightResult;
    // Without a result there is nothing to show or add, so only the end report and the stopped
    // sounds remain.
    if (!result) {
        return;
    }
    // A draw is treated as a defeat for both the window and the sound.
    const bool lost = result->result == EnumFightResult::fightret_lose || result->result == EnumFightResult::fightret_draw;
    openResultWindow(result, lost);
    m_sounds->playSound(lost ? LOSE_SOUND : WIN_SOUND);
    if (!lost && result->type == EnumFightType::TRANSCRIPT) {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        if (const auto& stage = m_fightModel->currBattle) {
            stage->state = EnumBattleState::battlestate_pass;
            stage->bFight = true;
        }
    }
    // Rewards go to the player after a defeat too; a boss fight is left out here.
    if (result->type != EnumFightType::BOSS) {
        addRewards();
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_SELFINFO, m_selfModel->playerVO);
}

void ShowOneAttackCMD::openResultWindow(const std::shared_ptr<FightResultVO>& result, bool lost) {
    if (result->type == EnumFightType::CLIMBFLOOR) {
        openTowerResultWindow(result, lost);
        return;
    }
    const AddViewOptions options{.modal = true, .hideOthers = false};
    if (lost) {
        const auto window = std::make_shared<FightLoseWnd>();
        window->setData(result);
        m_viewManager->addView(window, TQViewManager::UI_LAYER, options);
    } else {
        const auto window = std::make_shared<FightWinWnd>();
        window->setData(result);
        m_viewManager->addView(window, TQViewManager::UI_LAYER, options);
    }
}

void ShowOneAttackCMD::openTowerResultWindow(const std::shared_ptr<FightResultVO>& result, bool lost) {
    const AddViewOptions options{.modal = true, .hideOthers = false};
    if (lost) {
        const auto window = std::make_shared<FightFloorLoseWnd>();
        window->setData(towerDefeat());
        m_viewManager->addView(window, TQViewManager::UI_LAYER, options);
    } else {
        const auto window = std::make_shared<FightFloorWinWnd>();
        window->setData(result);
        m_viewManager->addView(window, TQViewManager::UI_LAYER, options);
    }
}

FightFloorLoseData ShowOneAttackCMD::towerDefeat() const {
    FightFloorLoseData defeat;
    const auto& steps = m_fightModel->vecFight;
    // With no step to read, round keeps its default, and so does floor when there is no tower
    // data.
    if (!steps.empty() && steps.back()) {
        defeat.round = steps.back()->round;
    }
    defeat.survive = m_selfModel->getTroopSurvive();
    if (const auto& tower = m_battleModel->climbFloorData) {
        defeat.floor = m_floorBattleConfig->getFloorBattleByID(tower->nculfloor);
    }
    return defeat;
}

void ShowOneAttackCMD::addRewards() {
    const auto& player = m_selfModel->playerVO;
    if (!player) {
        return;
    }
    // endFight has already checked that a result is there, so it is read without another test.
    const FightResultVO& result = *m_fightModel->fightResult;
    player->currExp += result.exp;
    // Without the ladder's row of the present level its need is unknown (0), and no level is
    // earned against it.
    if (m_playerExpConfig->getMaxExp(player->level) > 0 && player->currExp >= player->maxExp) {
        const std::int32_t oldLevel = player->level;
        player->level += 1;
        // The old need must come off before it is replaced. The ladder holds running totals, so a
        // level's own need is the difference of two rows: with totals 100 and 250 for levels 1 and
        // 2, a level 1 player with 90 of 100 who earns 30 reaches 120, becomes level 2, keeps 20
        // and now needs 150.
        player->currExp -= player->maxExp;
        player->maxExp = m_playerExpConfig->getMaxExp(player->level) - m_playerExpConfig->getMaxExp(player->level - 1);
        m_selfModel->upgradeVexars();
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWUPGRADE, oldLevel);
    }
    player->yueli += result.yueli;
    player->silver += result.silver;
    player->honor += result.honour;
}

} // namespace vexar
