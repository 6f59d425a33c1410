/*
 * Opens the war award window on a numbered tab and fills it with data assembled from the guild
 * model, the battle configuration and the item table.
 */
#include "commands/guildwar/ShowGuildWarAwardCMD.h"

#include "configs/GuildBattleConfig.h"
#include "configs/ItemConfig.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "uis/guildwar/GuildWarAwardData.h"
#include "uis/guildwar/GuildWarAwardWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <string>

namespace vexar {

void ShowGuildWarAwardCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
    injector.inject(m_battleConfig);
    injector.inject(m_itemConfig);
}

void ShowGuildWarAwardCMD::execute(const std::int32_t& tab) {
    // Must precede openWindow, after which a new window could no longer be told from a cached one.
    const bool isNew = !cachedWindow<GuildWarAwardWnd>();
    const auto window = openWindow<GuildWarAwardWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    // Tabs are addressed by text, so tab 0 becomes "0". buildUI has to have run by then.
    window->navicatTo(std::to_string(tab));
    // The award data is assembled anew at each opening, so a cached window does not keep showing
    // claims from an earlier one.
    window->setData(GuildWarAwardData::of(*m_guildModel, *m_battleConfig, m_itemConfig));
}

} // namespace vexar
