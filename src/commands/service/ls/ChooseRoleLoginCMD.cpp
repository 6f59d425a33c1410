/*
 * Sends the login request for a chosen role, identified by its nroledbid alone.
 */
#include "commands/service/ls/ChooseRoleLoginCMD.h"

#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "login/RoleVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/login.pb.h"
#include "services/SocketService.h"
#include "services/ids/LoginIds.h"

namespace vexar {

void ChooseRoleLoginCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ChooseRoleLoginCMD::execute(const std::shared_ptr<RoleVO>& role) {
    // Checked before the wait window is shown, since without a request no answer would come to
    // take it down.
    if (!role) {
        platform::logError("ChooseRoleLoginCMD: no role was chosen");
        return;
    }
    // Shown before sending, so the window is already up when the answer arrives.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2LS_RoleLogin login;
    login.set_nroledbid(role->nroledbid);
    m_socketServ->send(EnumProto::U2LS_NMID_ChooseRoleLogin, login);
}

} // namespace vexar
