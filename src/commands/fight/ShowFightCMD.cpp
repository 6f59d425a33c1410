/*
 * Switches the screen from the windows to a fight replay, working from what the fight model
 * already holds. It clears the interface and frees loader groups, then puts up the HUD, music and
 * scene, and last dispatches the event that starts the replay. The order matters: old views and
 * sounds go before new ones come, and the scene stands before any listener of the start event
 * runs. Missing music or background is logged and the fight goes on without it.
 */
#include "commands/fight/ShowFightCMD.h"

#include "commands/fight/FightPrelude.h"
#include "configs/FightBgConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "global/WindowEnvironment.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/FightBackgroudVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/display/Image.h"
#include "platform/events/EventDispatcher.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/anim/Juggler.h"
#include "platform/sound/Music.h"
#include "platform/sound/SoundManager.h"
#include "uis/common/MySwf.h"
#include "uis/fight/FightWnd.h"
#include "views/TQViewManager.h"
#include "views/fight/FightPace.h"
#include "views/fight/GridLayer.h"
#include "views/fight/VexarLayer.h"

namespace vexar {

void ShowFightCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_fightBgConfig);
    injector.inject(m_loaders);
    injector.inject(m_sounds);
    injector.inject(m_juggler);
    injector.inject(m_windows);
}

void ShowFightCMD::execute() {
    // Without a fight result the kind is 0.
    const std::int32_t kind = m_fightModel->fightResult ? m_fightModel->fightResult->type : 0;
    const bool bossFight = kind == EnumFightType::BOSS;
    // Runs before showHud, so that the clearing cannot take the new HUD with it.
    m_viewManager->removeAll(TQViewManager::UI_LAYER);
    // A named local, because the span only points at the array and must not outlive it.
    const std::array<std::string_view, 1> bossKept = {BOSS_WINDOW};
    FightPrelude::closeCachedWindows(bossFight ? std::span<const std::string_view>(bossKept)
                                               : std::span<const std::string_view>());
    freeGroups(bossFight);
    showHud();
    // Has to precede playMusic, or it would silence the track just started.
    m_sounds->stopAll();
    playMusic(kind);
    buildScene();
    // Reset before either event goes out, so that listeners start from the first fight.
    m_fightModel->currFight = 0;
    // With no fights listed the ready animation is passed over and the attack event is sent at
    // once.
    if (m_fightModel->vecFight.empty()) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ONE_ATTACK);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_READY_ANIM);
}

void ShowFightCMD::freeGroups(bool bossFight) {
    // The first name in the list is disposed, the others only unloaded; subspan(1) below leaves
    // the first one out of the second treatment.
    if (const auto icons = m_loaders->group(FREED_GROUPS.front())) {
        icons->dispose();
    }
    FightPrelude::unloadGroups(*m_loaders, std::span(FREED_GROUPS).subspan(1));
    // In a boss fight the boss window stays cached, so its group stays loaded too.
    if (!bossFight) {
        const std::array<std::string_view, 1> boss = {BOSS_GROUP};
        FightPrelude::unloadGroups(*m_loaders, boss);
    }
}

void ShowFightCMD::showHud() {
    auto hud = std::make_shared<FightWnd>();
    // Both sides are needed for the data; if either is missing the HUD still appears, unfilled,
    // with its skip setting.
    if (m_selfModel->playerVO && m_fightModel->enemyVO) {
        hud->setData(*m_selfModel->playerVO, *m_fightModel->enemyVO);
    }
    hud->showSkip(m_fightModel->bCanSkip);
    m_viewManager->addView(hud);
}

void ShowFightCMD::playMusic(std::int32_t kind) {
    // The fallback for every other kind, and also for a transcript fight that has no current
    // battle.
    std::int32_t background = OTHER_MUSIC;
    if (kind == EnumFightType::TRANSCRIPT && m_fightModel->currBattle) {
        background = m_fightModel->currBattle->background;
    } else if (kind == EnumFightType::ARENA) {
        background = ARENA_MUSIC;
    }
    const auto record = m_fightBgConfig->getBackgroundVO(background);
    // The old sounds have already been stopped, so returning here leaves the fight silent.
    if (!record) {
        platform::logError("ShowFightCMD: no fight background " + std::to_string(background));
        return;
    }
    // Named after the record's id, so a track is registered on its first use and found again by
    // hasSound in later fights.
    const std::string name = MUSIC + std::to_string(record->id);
    if (!m_sounds->hasSound(name)) {
        m_sounds->addExternalSound(name, record->musicUrl);
    }
    platform::playMusic(*m_sounds, *m_juggler, name, MUSIC_FADE_SECONDS);
}

void ShowFightCMD::buildScene() {
    // Both a missing asset manager and an unknown picture end as an empty optional and so share
    // the warning below.
    const auto texture = m_windows->assets ? m_windows->assets->getTexture(m_fightModel->fightBG) : std::nullopt;
    if (texture) {
        auto background = std::make_shared<platform::Image>(*texture);
        background->setPosition(BACKGROUND_X, 0);
        m_viewManager->addView(background, TQViewManager::SCENE_LAYER);
    } else {
        platform::logWarning("ShowFightCMD: the background " + m_fightModel->fightBG + " has not been loaded");
    }
    // One opened library serves the whole scene: the view manager stores it, the grid layer is
    // built from a reference to it and the mech layer receives the shared pointer.
    const auto swf = FightPace::openLibrary(FightWnd::FIGHT_LAYOUT);
    m_viewManager->fightSwf = swf;
    // The scene layer receives the background, then the grid, then the mechs; keep this order, as
    // it decides which is drawn over which.
    m_viewManager->addView(std::make_shared<GridLayer>(*swf), TQViewManager::SCENE_LAYER);
    m_viewManager->addView(std::make_shared<VexarLayer>(swf), TQViewManager::SCENE_LAYER);
}

} // namespace vexar
