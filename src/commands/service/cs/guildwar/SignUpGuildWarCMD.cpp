#include "commands/service/cs/guildwar/SignUpGuildWarCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarroom.pb.h"

namespace vexar {

void SignUpGuildWarCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

void SignUpGuildWarCMD::execute(const protocol::Channel2U_SignUpGuildWar& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    if (!m_guildModel->userGuildVO) {
        return;
    }
    m_guildModel->userGuildVO->bsigninwar = true;
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_SIGNUP);
}

} // namespace vexar
