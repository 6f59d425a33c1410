/*
 * Hands the event list held by the mine model to the window at each opening. Nothing is requested
 * from the server here, so the window starts with what the model already holds.
 */
#include "commands/mine/ShowMineBattleInfoCMD.h"

#include "models/MineModel.h"
#include "platform/container/Injector.h"
#include "uis/mine/MineBattleInfoWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowMineBattleInfoCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_mineModel);
}

void ShowMineBattleInfoCMD::execute() {
    openWindow<MineBattleInfoWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                                  [&](MineBattleInfoWnd& window) { window.setData(m_mineModel->lstMineEvent); });
}

} // namespace vexar
