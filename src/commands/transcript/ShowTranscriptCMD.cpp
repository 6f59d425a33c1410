#include "commands/transcript/ShowTranscriptCMD.h"

#include "configs/BattleConfig.h"
#include "configs/GuideConfig.h"
#include "enums/EnumBattleState.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleChapterVO.h"
#include "models/vo/BattleFamilyVO.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"
#include "uis/guide/GuideWnd.h"
#include "uis/transcript/GoChapterVO.h"
#include "uis/transcript/TranscriptWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <cstdint>

namespace vexar {

void ShowTranscriptCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_loaders);
    injector.inject(m_battleConf);
    injector.inject(m_battleModel);
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_guideConfig);
}

void ShowTranscriptCMD::execute(const std::shared_ptr<GoChapterVO>& choice) {
    leaveTheFight();
    const bool isNew = !cachedWindow<TranscriptWnd>();
    const auto map = cachedOrNewWindow<TranscriptWnd>();
    if (isNew) {
        map->setChapterBattleCount(m_battleConf->vecChapterBattleCount());
    }
    // The opener chooses the tab without the mediator's check, which would still see the chapter
    // shown before.
    std::int32_t notedLength = 0;
    if (choice) {
        map->setCurrTab(choice->type - 1);
        map->currChapterID = choice->chapterID;
    } else if (const auto* list = m_battleModel->battlesOfType(map->getCurrTab() + 1)) {
        notedLength = static_cast<std::int32_t>(list->size());
    }
    map->setData(*m_selfModel->playerVO, m_battleModel->dictBattleInfo);
    const auto tab = static_cast<std::size_t>(map->getCurrTab());
    std::int32_t& lastShown = m_battleModel->vecLastBattleIndex[tab];
    if (lastShown + 1 != notedLength) {
        map->showOpenBattle();
    }
    if (const auto* list = m_battleModel->battlesOfType(map->getCurrTab() + 1)) {
        lastShown = static_cast<std::int32_t>(list->size()) - 1;
    }
    m_viewManager->addView(map, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = true});
    m_fightModel->fightResult.reset();
    if (choice) {
        showPosterOfFreshChapter(*map, choice->chapterID);
    }
    if (bossStageAwaits(map->getCurrTab())) {
        startBossGuide();
    }
}

// The sixth normal stage is the first boss: while it is the newest, not yet won, normal stage,
// every showing of the normal tab points the player at it.
bool ShowTranscriptCMD::bossStageAwaits(std::int32_t tab) {
    if (GlobalConfig::g_bForAudit || tab != 0) {
        return false;
    }
    const auto* normal = m_battleModel->battlesOfType(BattleModel::TYPE_NORMAL);
    return normal && normal->size() == BOSS_STAGE_COUNT && normal->back() &&
           normal->back()->state == EnumBattleState::battlestate_active;
}

// The guide overlay is made when none is cached; the main tutorial resumes at the step noted here
// when the boss guide ends.
void ShowTranscriptCMD::startBossGuide() {
    if (!cachedWindow<GuideWnd>()) {
        const auto guide = cachedOrNewWindow<GuideWnd>();
        guide->initGuide(m_guideConfig->dict);
        m_viewManager->addView(guide, TQViewManager::SYSINFO_LAYER);
    }
    PlayerVO& player = *m_selfModel->playerVO;
    m_selfModel->oldStep = std::min(player.freshtask, GlobalVar::g_totalStep);
    player.freshtask = EnumGuideStep::GUIDE_BOSS;
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, true);
}

// The fight window closes, the fight's scene and layout go, and the last fight's map files.
void ShowTranscriptCMD::leaveTheFight() {
    m_dispatcher->dispatch(EnumEventType::REMOVE_FIGHT);
    m_viewManager->removeAll(TQViewManager::SCENE_LAYER, {.release = true});
    if (const auto mapFiles = m_loaders->group(FightModel::FIGHT_ONLY_GROUP)) {
        mapFiles->dispose();
    }
}

void ShowTranscriptCMD::showPosterOfFreshChapter(TranscriptWnd& map, std::int32_t chapterID) {
    const auto place = BattleModel::chapterPlace(chapterID);
    if (!place) {
        return;
    }
    const auto& family = m_battleModel->getBattleFamily()[place->family];
    if (!family || place->index >= family->vecChapter.size()) {
        return;
    }
    if (!family->vecChapter[place->index]->bPassOne) {
        map.showPoster(chapterID);
    }
}

} // namespace vexar
