/*
 * Opens the management menu and sets it up from the player's own guild entry, leaving the guild
 * home visible underneath.
 */
#include "commands/guild/ShowGuildManageCMD.h"

#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/guild/GuildManageWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildManageCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildManageCMD::execute() {
    // The menu takes the entry itself and not a pointer, so selfInfo() must be non-null here: the
    // command presupposes that the player's own membership is held.
    openWindow<GuildManageWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                               [&](GuildManageWnd& menu) { menu.setData(*m_guildModel->selfInfo()); });
}

} // namespace vexar
