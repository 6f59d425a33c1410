/*
 * Reports the rise to the platform kit and then opens the window with the player record, which
 * already holds the new level, and the old level from the event.
 */
#include "commands/city/ShowViewUpgradeCMD.h"

#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "services/IPlatformService.h"
#include "uis/city/ViewUpgradeWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewUpgradeCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_platformModel);
    injector.inject(m_viewManager);
}

void ShowViewUpgradeCMD::execute(const std::int32_t& oldLevel) {
    // Comes before the level test, so the rise to level 2 is reported although it shows no window.
    m_platformModel->updateRoleData(IPlatformService::ROLE_LEVEL_UP);
    const PlayerVO& player = *m_selfModel->playerVO;
    // Looks at the level reached, not at the step: a rise from 1 to 3 does open the window.
    if (player.level == FIRST_RISE_LEVEL) {
        return;
    }
    // The callback captures player and oldLevel by reference, so it must run before execute()
    // returns.
    openWindow<ViewUpgradeWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                               [&](ViewUpgradeWnd& window) { window.setData(player, oldLevel); });
}

} // namespace vexar
