/*
 * Converts the server's role list into records for the role window, using roleOf to join each role
 * with the pilot table and the zones in the login model. The wait window is removed before either
 * outcome is shown. On success the login server's socket is left open, because the chosen role is
 * still to be sent there.
 */
#include "commands/service/ls/RolesCMD.h"

#include "commands/login/LoginAlert.h"
#include "configs/ErrorConfig.h"
#include "configs/PilotConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "login/RoleVO.h"
#include "login/ZoneVO.h"
#include "models/vo/PilotBaseVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/login.pb.h"
#include "services/SocketService.h"

namespace vexar {

void RolesCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loginModel);
    injector.inject(m_pilotConfig);
    injector.inject(m_errorConfig);
    injector.inject(m_socketServ);
}

void RolesCMD::execute(const protocol::LS2U_Roles& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        // Closed before the alert, so the way back to the server selection starts without the old
        // connection.
        m_socketServ->closeSocket(GlobalVar::g_idLS);
        LoginAlert::refused(*m_dispatcher, *m_errorConfig, answer.nret());
        return;
    }
    RoleVO::List roles;
    for (const auto& role : answer.vroles()) {
        roles.push_back(roleOf(role));
    }
    // An answer with no roles still opens the window, with an empty list.
    m_dispatcher->dispatch(EnumEventType::SHOW_ROLES, roles);
}

// Builds a new record from the message, so the result does not depend on the answer's lifetime. A
// role whose zone is not in the list keeps servername as RoleVO sets it.
std::shared_ptr<RoleVO> RolesCMD::roleOf(const protocol::msgRole& role) const {
    auto record = std::make_shared<RoleVO>();
    record->nroledbid = role.nroledbid();
    record->strname = role.strname();
    record->nlevel = role.nlevel();
    record->nheadid = role.nheadid();
    record->nserverid = role.nserverid();
    // An unknown head id is no error: the role is still listed, with iconurl left at its default.
    if (const auto pilot = m_pilotConfig->getPilotByID(role.nheadid())) {
        record->iconurl = pilot->url;
    }
    // The last shown zone of that id, should the list name it twice.
    for (const auto& zone : m_loginModel->zones) {
        if (zone->id == role.nserverid()) {
            record->servername = zone->name;
        }
    }
    return record;
}

} // namespace vexar
