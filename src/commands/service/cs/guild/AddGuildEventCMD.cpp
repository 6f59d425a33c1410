/*
 * Passes a pushed event on to the guild model's log.
 */
#include "commands/service/cs/guild/AddGuildEventCMD.h"

#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "protocol/guild.pb.h"

namespace vexar {

void AddGuildEventCMD::inject(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void AddGuildEventCMD::execute(const protocol::Channel2U_AddGuildEvent& answer) {
    // Without this test addEvent would start a log holding just this one event.
    if (m_guildModel->lstGuildEvent) {
        m_guildModel->addEvent(answer.tevent(), false);
    }
}

} // namespace vexar
