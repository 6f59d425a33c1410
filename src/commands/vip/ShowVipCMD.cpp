/*
 * Fills the window inside the openWindow callback and, with no player record, still opens it with
 * zeros in place of the player's figures.
 */
#include "commands/vip/ShowVipCMD.h"

#include "configs/VipConfig.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "uis/vip/VipWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowVipCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_vipConfig);
    injector.inject(m_viewManager);
}

void ShowVipCMD::execute() {
    const auto& player = m_selfModel->playerVO;
    openWindow<VipWnd>(*m_viewManager, {.modal = true}, [&](VipWnd& window) {
        // A null player counts as 0 paid and level 0; the table is passed either way.
        window.setTotalPay(player ? player->totalpay : 0);
        window.setData(m_vipConfig->dict(), player ? player->vipLevel : 0);
    });
}

} // namespace vexar
