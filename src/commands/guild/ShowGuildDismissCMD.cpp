/*
 * Puts up the disband dialog without handing it any data; execute is a single window opening.
 */
#include "commands/guild/ShowGuildDismissCMD.h"

#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/guild/GuildDismissWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildDismissCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildDismissCMD::execute() {
    // With hideOthers off, the menu from which the dialog is reached stays in view behind it.
    openWindow<GuildDismissWnd>(*m_viewManager, {.modal = true, .hideOthers = false});
}

} // namespace vexar
