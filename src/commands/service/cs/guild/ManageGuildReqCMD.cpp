/*
 * Copies a management request into one message and fills the text fields by type; a type outside
 * the switch goes out with the ids and the type alone.
 */
#include "commands/service/cs/guild/ManageGuildReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"

namespace vexar {

void ManageGuildReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

// NOTE: the record may hold the guild password; it is sent and never logged.
void ManageGuildReqCMD::execute(const ManageGuildParam& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ManageGuildMember message;
    message.set_nguilddbid(request.guilddbid);
    message.set_nmanagetype(request.type);
    // An act without a target player falls back to the id 0, which ManageGuildAckCMD does not look
    // up in a refusal.
    message.set_nmemberdbid(wirePlayerId(request.userdbid.value_or(0)));
    switch (request.type) {
    case ManageGuildParam::DECLARATION:
        message.set_strad(request.ad);
        break;
    case ManageGuildParam::TRANSFER:
    case ManageGuildParam::DISMISS:
        // The password travels in strad for these two types; strpwd is filled only for PASSWORD,
        // which uses both fields.
        message.set_strad(request.pwd);
        break;
    case ManageGuildParam::PASSWORD:
        message.set_strad(request.ad);
        message.set_strpwd(request.pwd);
        break;
    default:
        break;
    }
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ManageGuildMember, message);
}

} // namespace vexar
