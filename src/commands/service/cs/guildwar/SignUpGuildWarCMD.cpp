/*
 * Marks the player's guild membership as signed up once the server agrees, then announces it. The
 * answer's content is not read, as its success is all that matters here.
 */
#include "commands/service/cs/guildwar/SignUpGuildWarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarroom.pb.h"

namespace vexar {

void SignUpGuildWarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void SignUpGuildWarCMD::answered(const protocol::Channel2U_SignUpGuildWar&) {
    if (!m_guildModel->userGuildVO) {
        return;
    }
    m_guildModel->userGuildVO->bsigninwar = true;
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_SIGNUP);
}

} // namespace vexar
