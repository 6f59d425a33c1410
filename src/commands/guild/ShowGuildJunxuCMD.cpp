/*
 * Fills the supplies window with its building, the player's own entry and the guild. It works
 * purely from held data and sends no request.
 */
#include "commands/guild/ShowGuildJunxuCMD.h"

#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "uis/guild/GuildJunxuWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildJunxuCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildJunxuCMD::execute() {
    const auto window = openWindow<GuildJunxuWnd>(*m_viewManager, {.modal = true});
    // The values are read from the model at each opening, so a cached window is refreshed too.
    window->setData(m_guildModel->build(GuildModel::JUNXU), m_guildModel->selfInfo(), m_guildModel->selfGuildInfo());
}

} // namespace vexar
