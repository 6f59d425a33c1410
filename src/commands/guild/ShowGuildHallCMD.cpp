/*
 * Fills the hall window with the event log, the hall building, the player's own entry and the
 * guild, then requests the log if the model has none.
 */
#include "commands/guild/ShowGuildHallCMD.h"

#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuildIds.h"
#include "uis/guild/GuildHallWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowGuildHallCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_guildModel);
}

void ShowGuildHallCMD::execute() {
    const auto window = openWindow<GuildHallWnd>(*m_viewManager, {.modal = true});
    window->setData(m_guildModel->lstGuildEvent, m_guildModel->build(GuildModel::HALL), m_guildModel->selfInfo(),
                    m_guildModel->selfGuildInfo());
    // Only a null log leads to a request. A log that is held but empty counts as present here,
    // whereas ShowGuildEventCMD asks again in that case.
    if (!m_guildModel->lstGuildEvent) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GuildEvent);
    }
}

} // namespace vexar
