/*
 * Opens the entry window, builds its tabs once, requests the guild list if needed and then selects
 * the tab. The pane string drives both the tab shown and whether the tab bar can be used.
 */
#include "commands/guild/ShowGuildEntryCMD.h"

#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/GuildEntryWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildEntryCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildEntryCMD::execute(const std::string& pane) {
    // Has to be read before openWindow, which may itself create the window and so hide that it is
    // new.
    const bool isNew = !cachedWindow<GuildEntryWnd>();
    const auto window = openWindow<GuildEntryWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    if (!m_guildModel->vecGuild || m_guildModel->vecGuild->empty()) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildList);
    }
    if (!pane.empty()) {
        window->navicatTo(pane);
    }
    // Pane "0" gives false and locks the bar; "1", "-1" and an empty string give true. It is set
    // on every opening, so a lock from an earlier visit does not linger in the cached window.
    window->enableTab(pane != GuildEntryWnd::GUILDLIST_PANE);
}

} // namespace vexar
