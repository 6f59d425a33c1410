/*
 * Opens the guild password dialog on top of the current windows; no data is passed to it.
 */
#include "commands/guild/ShowGuildPwdCMD.h"

#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/guild/GuildPwdWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildPwdCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildPwdCMD::execute() {
    // As hideOthers is off, the windows beneath are not hidden while the dialog is up.
    openWindow<GuildPwdWnd>(*m_viewManager, {.modal = true, .hideOthers = false});
}

} // namespace vexar
