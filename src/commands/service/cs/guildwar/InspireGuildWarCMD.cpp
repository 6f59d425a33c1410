#include "commands/service/cs/guildwar/InspireGuildWarCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarroom.pb.h"

namespace vexar {

void InspireGuildWarCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildWarModel);
}

void InspireGuildWarCMD::execute(const protocol::Channel2U_InspireGuildWar& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    m_guildWarModel->guildWarVO->inspire = answer.neffect();
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_UPDATE_INSPIRE);
}

} // namespace vexar
