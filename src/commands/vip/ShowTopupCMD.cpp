/*
 * Opens the window only when there is a player record, because the row lookup and setData both
 * take the record itself rather than a pointer.
 */
#include "commands/vip/ShowTopupCMD.h"

#include "configs/PayConfig.h"
#include "configs/VipConfig.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "uis/vip/TopupWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowTopupCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_vipConfig);
    injector.inject(m_payConfig);
    injector.inject(m_pingModel);
    injector.inject(m_viewManager);
}

void ShowTopupCMD::execute() {
    // A reference to the model's own pointer, not a copy, so the lambda sees what playerVO holds
    // when it runs.
    const auto& player = m_selfModel->playerVO;
    if (!player) {
        platform::logError("ShowTopupCMD: no player record; the top-up window stays closed");
        return;
    }
    openWindow<TopupWnd>(*m_viewManager, {.modal = true}, [&](TopupWnd& window) {
        window.setAwards(m_selfModel->arrAwardedGift);
        // The row is worked out from the same record that is passed beside it, so the two agree.
        window.setData(TopupWnd::nextVipRow(*m_vipConfig, *player), *player, m_payConfig->dict(), m_pingModel->serverTime());
    });
}

} // namespace vexar
