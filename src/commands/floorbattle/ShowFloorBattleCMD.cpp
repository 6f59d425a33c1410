/*
 * Clears the scene layer and then opens the tower window, filling it from three sources: the
 * player from SelfModel, the floor list from the config and the tower state from BattleModel.
 */
#include "commands/floorbattle/ShowFloorBattleCMD.h"

#include "configs/FloorBattleConfig.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/floorbattle/FloorBattleWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowFloorBattleCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_battleModel);
    injector.inject(m_floorBattleConfig);
}

void ShowFloorBattleCMD::execute() {
    // Emptied before the window is opened, with release set for the views removed.
    m_viewManager->removeAll(TQViewManager::SCENE_LAYER, {.release = true});
    openWindow<FloorBattleWnd>(*m_viewManager, {.modal = true}, [&](FloorBattleWnd& window) {
        window.setPlayervo(m_selfModel->playerVO);
        window.setAwardData(m_floorBattleConfig->vec());
        window.setData(m_battleModel->climbFloorData);
    });
}

} // namespace vexar
