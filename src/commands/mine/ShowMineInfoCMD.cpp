/*
 * Stamps a copy of the record with the server time read at the moment of opening and shows that
 * copy. The sender's record stays unchanged, and any time it carried is replaced.
 */
#include "commands/mine/ShowMineInfoCMD.h"

#include "models/PingModel.h"
#include "platform/container/Injector.h"
#include "uis/mine/MineInfoWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowMineInfoCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_pingModel);
}

void ShowMineInfoCMD::execute(const MineInfoParam& record) {
    MineInfoParam shown = record;
    shown.servertime = m_pingModel->serverTime();
    openWindow<MineInfoWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                            [&](MineInfoWnd& window) { window.setData(shown); });
}

} // namespace vexar
