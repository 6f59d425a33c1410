/*
 * Handles a registration result and, when a password came with it, goes straight on to a login.
 * The old socket is closed first, so CONNECT_LS starts from a new connection.
 */
#include "commands/service/ls/RegCMD.h"

#include "commands/login/LoginAlert.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/login.pb.h"
#include "services/SocketService.h"

namespace vexar {

void RegCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loginModel);
    injector.inject(m_socketServ);
}

void RegCMD::execute(const protocol::LS2U_Register& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    m_socketServ->closeSocket(GlobalVar::g_idLS);
    if (answer.nret() != 0) {
        LoginAlert::plain(*m_dispatcher, ACCOUNT_EXISTS);
        return;
    }
    // Tests whether the field was sent, not whether it has text: an empty password that was sent
    // still counts.
    const bool withPassword = answer.has_strpwd();
    m_loginModel->account = withPassword ? answer.straccount() : std::string();
    m_loginModel->snsID = m_loginModel->account;
    m_loginModel->passwd = withPassword ? answer.strpwd() : std::string();
    // Sent after the fields are set, and on both paths, so the window also shows them cleared.
    m_dispatcher->dispatch(EnumEventType::UPDATE_LOGIN);
    if (!withPassword) {
        return;
    }
    // The login type and stored credentials are settled before CONNECT_LS, which starts the login.
    m_loginModel->loginType = LoginModel::LOCAL;
    m_loginModel->storeAccount(answer.straccount());
    m_loginModel->storePassword(answer.strpwd());
    m_dispatcher->dispatch(EnumEventType::CONNECT_LS);
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
}

} // namespace vexar
