#include "commands/service/cs/guild/GuildCreateCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"

namespace vexar {

void GuildCreateCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

void GuildCreateCMD::execute(const protocol::Channel2U_CreateGuild& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    m_guildModel->setUserGuidInfo(*m_guildModel->selfGuildInfo(), answer.tguild());
    m_dispatcher->dispatch(EnumEventType::REMOVE_GUILDENTRY);
}

} // namespace vexar
