/*
 * Opens the war records window and either fills it from the held records or requests them.
 */
#include "commands/guildwar/ShowGuildWarCMD.h"

#include "models/GuildWarModel.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildWarIds.h"
#include "uis/guildwar/GuildWarWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildWarCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildWarModel);
}

void ShowGuildWarCMD::execute() {
    // A copy and not a reference, so the filling and the request below decide on the same value
    // even if the model changes during the opening.
    const auto records = m_guildWarModel->guildWarVO->vecGuildWarRec;
    openWindow<GuildWarWnd>(*m_viewManager, {.modal = true}, [&](GuildWarWnd& window) {
        if (records) {
            window.setData(*records);
        }
    });
    // The exact opposite of the filling condition: each run either fills the window or sends the
    // request, not both.
    if (!records) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildWarRec);
    }
}

} // namespace vexar
