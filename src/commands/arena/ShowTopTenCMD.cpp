/*
 * Puts a newly made TopTenWnd on the user-interface layer at every call, without looking in the
 * window cache, and then sends the list request, so the dialog is added before an answer can come
 * in.
 */
#include "commands/arena/ShowTopTenCMD.h"

#include "platform/container/Injector.h"
#include "services/SocketService.h"
#include "services/ids/ArenaIds.h"
#include "uis/arena/TopTenWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void ShowTopTenCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_socketServ);
}

void ShowTopTenCMD::execute() {
    m_viewManager->addView(std::make_shared<TopTenWnd>(), TQViewManager::UI_LAYER,
                           {.modal = true, .hideOthers = false});
    m_socketServ->send(EnumProto::U2CHANEL_NMID_PKRankTen);
}

} // namespace vexar
