/*
 * Decides once whether the guild list is held, opens the ranking window with or without data, and
 * raises the request only in the second case.
 */
#include "commands/guildwar/ShowGuildWarRankCMD.h"

#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "uis/guildwar/GuildWarRankWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildWarRankCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildWarRankCMD::execute() {
    // Read before the window opens, so that the fill and the request below follow the same answer.
    const bool held = m_guildModel->vecGuild != nullptr;
    openWindow<GuildWarRankWnd>(*m_viewManager, {.modal = true, .hideOthers = false}, [&](GuildWarRankWnd& window) {
        if (held) {
            window.setData(m_guildModel->vecSourceGuild);
        }
    });
    // Raised after openWindow returns, so whatever handles the event runs with the window already
    // opened.
    if (!held) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildList);
    }
}

} // namespace vexar
