/*
 * Checks a new role's name and sends it with the chosen head; the server's answer is handled by
 * NameAndIconAckCMD.
 */
#include "commands/service/cs/NameAndIconReqCMD.h"

#include "commands/login/LoginAlert.h"
#include "configs/WordFilterConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "login/NameAndHeadVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/login.pb.h"
#include "services/SocketService.h"
#include "services/ids/LoginIds.h"

namespace vexar {

void NameAndIconReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
    injector.inject(m_wordFilter);
}

void NameAndIconReqCMD::execute(const NameAndHeadVO& choice) {
    // Tested before SHOW_WAIT: a rejected name sends no request, so no answer would come to take a
    // wait window down.
    if (!m_wordFilter->check(choice.name)) {
        LoginAlert::plain(*m_dispatcher, GlobalString::ILLEGAL_WORD);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_SetNameAndHead naming;
    naming.set_nheadid(choice.head);
    naming.set_strname(choice.name);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_SetNameAndHead, naming);
}

} // namespace vexar
