/*
 * Shows the guild event log held by the model and requests it when there is nothing to show.
 * Building, tab selection and filling follow in that order, so the tab exists before it is chosen
 * and is chosen before data reaches it.
 */
#include "commands/guild/ShowGuildEventCMD.h"

#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/ListCollection.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/GuildEventWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildEventCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildEventCMD::execute() {
    // Taken before the opening, so that buildUI runs for a new window and not again for a cached
    // one.
    const bool isNew = !cachedWindow<GuildEventWnd>();
    const auto window = openWindow<GuildEventWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    window->navicatTo(GuildEventWnd::GUILDEVENT_PANE);
    const auto& log = m_guildModel->lstGuildEvent;
    // The null test comes first because length() may be called only on an existing log.
    if (!log || log->length() == 0) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildEvent);
    }
    // The model's pointer is passed on even when null, so the window has to accept a missing log.
    window->setData(m_guildModel->lstGuildEvent);
}

} // namespace vexar
