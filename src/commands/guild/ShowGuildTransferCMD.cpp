/*
 * Opens the hand-over dialog for one guild officer, who arrives as the command's data and is
 * passed straight to the dialog.
 */
#include "commands/guild/ShowGuildTransferCMD.h"

#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "uis/guild/GuildTransferWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildTransferCMD::inject(platform::Injector& injector) { injector.inject(m_viewManager); }

void ShowGuildTransferCMD::execute(const std::shared_ptr<GuildMemberVO>& officer) {
    // Without an officer there is nobody to hand over to, so nothing opens and a dialog already
    // cached stays untouched.
    if (!officer) {
        return;
    }
    openWindow<GuildTransferWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                                 [&](GuildTransferWnd& dialog) { dialog.setData(officer); });
}

} // namespace vexar
