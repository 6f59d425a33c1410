/*
 * Opens GuildAdWnd as a modal dialog that leaves the other windows in place, filled with strad
 * from the player's own guild info.
 */
#include "commands/guild/ShowGuildADCMD.h"

#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/guild/GuildAdWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildADCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

// Needs selfGuildInfo to be present, as strad is read from it without a test.
void ShowGuildADCMD::execute() {
    openWindow<GuildAdWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                           [&](GuildAdWnd& dialog) { dialog.setData(m_guildModel->selfGuildInfo()->strad); });
}

} // namespace vexar
