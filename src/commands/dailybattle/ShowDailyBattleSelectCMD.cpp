/*
 * Passes the kind on unchecked and fills the window in the opener's callback. Nothing is kept
 * between two events, so a reopened window gets what the two models hold at that moment.
 */
#include "commands/dailybattle/ShowDailyBattleSelectCMD.h"

#include "models/DailyBattleModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/dailybattle/DailyBattleSelectWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowDailyBattleSelectCMD::inject(platform::Injector& injector) {
    injector.inject(m_dailyBattleModel);
    injector.inject(m_selfModel);
    injector.inject(m_viewManager);
}

void ShowDailyBattleSelectCMD::execute(const std::int32_t& type) {
    openWindow<DailyBattleSelectWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                                     [&](DailyBattleSelectWnd& window) {
                                         // The callback captures type by reference and so is valid
                                         // only while execute runs.
                                         window.setData(m_dailyBattleModel->dict(), type,
                                                        m_dailyBattleModel->dailyBattleData, m_selfModel->playerVO);
                                     });
}

} // namespace vexar
