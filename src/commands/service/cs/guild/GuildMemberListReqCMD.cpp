/*
 * Requests a list for the guild held in userGuildVO, the same record whose id
 * GuildMemberListAckCMD compares with the answer, so an answer that arrives after a change of
 * guild is dropped.
 */
#include "commands/service/cs/guild/GuildMemberListReqCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"

namespace vexar {

void GuildMemberListReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
    injector.inject(m_socketServ);
}

// NOTE: without a membership there is no guild to ask about, and no answer would come.
void GuildMemberListReqCMD::execute(const std::int32_t& type) {
    if (!m_guildModel->userGuildVO) {
        return;
    }
    // Shown only after the membership check: opened earlier, the window would wait for an answer
    // to a request never sent.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_GuildMemberlist message;
    message.set_nguilddbid(m_guildModel->userGuildVO->nguilddbid);
    message.set_ntype(type);
    message.set_npage(0);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_GuildMemberList, message);
}

} // namespace vexar
