#include "commands/service/cs/guild/AllGuildEventAckCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/ListCollection.h"
#include "protocol/guild.pb.h"

namespace vexar {

void AllGuildEventAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

// NOTE: the whole log replaces what the log held, in place, so that a hall and an event window
// opened on an empty log, each asking once, do not show it twice; lists bound to the log keep it.
void AllGuildEventAckCMD::execute(const protocol::Channel2U_GuildEvent& answer) {
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    if (answer.nguilddbid() != m_guildModel->ownGuildId()) {
        return;
    }
    const auto held = m_guildModel->lstGuildEvent;
    m_guildModel->lstGuildEvent.reset();
    for (const auto& event : answer.vevents()) {
        m_guildModel->addEvent(event, true);
    }
    if (held) {
        std::vector<std::any> lines;
        if (const auto& fresh = m_guildModel->lstGuildEvent) {
            for (std::int32_t i = 0; i < fresh->length(); ++i) {
                lines.push_back(fresh->getItemAt(i));
            }
        }
        held->setData(std::move(lines));
        m_guildModel->lstGuildEvent = held;
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDEVENT);
}

} // namespace vexar
