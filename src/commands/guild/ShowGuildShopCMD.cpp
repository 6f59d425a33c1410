/*
 * Opens the guild shop on a requested pane and fills it from the shop configuration, without a
 * request to the server.
 */
#include "commands/guild/ShowGuildShopCMD.h"

#include "configs/GuildShopConfig.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "uis/guild/GuildShopWnd.h"
#include "uis/guild/TabShop.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildShopCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_guildShopConfig);
}

void ShowGuildShopCMD::execute(const std::string& pane) {
    // Checked ahead of openWindow, so the tabs are built once per window and exist before
    // navicatTo picks one.
    const bool isNew = !cachedWindow<GuildShopWnd>();
    const auto window = openWindow<GuildShopWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    // The pane is passed on unchecked, even when empty, so the caller has to name a valid one.
    window->navicatTo(pane);
    window->setData(TabShop::Entries(m_guildShopConfig->vecShop));
}

} // namespace vexar
