/*
 * Passes the model's event log to the tab whenever an update is announced.
 */
#include "mediators/guild/TabGuildEventMediator.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/ui/ListCollection.h"

namespace vexar {

void TabGuildEventMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void TabGuildEventMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_GUILDEVENT, [this] {
        // A missing log is skipped, so the tab keeps what it last showed; an empty one is passed
        // on.
        if (view() && m_guildModel->lstGuildEvent) {
            view()->setData(m_guildModel->lstGuildEvent);
        }
    });
}

} // namespace vexar
