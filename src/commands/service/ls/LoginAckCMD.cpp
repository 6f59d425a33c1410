/*
 * Splits the login result into two paths: acceptance fills the login model and connects to the
 * game server, anything else goes through onRefused. Both paths then report to the platform model.
 */
#include "commands/service/ls/LoginAckCMD.h"

#include "commands/login/LoginAlert.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "models/PlatformModel.h"
#include "models/vo/PlayerId.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/login.pb.h"
#include "services/SocketService.h"

namespace vexar {

void LoginAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loginModel);
    injector.inject(m_platformModel);
    injector.inject(m_socketServ);
}

void LoginAckCMD::execute(const protocol::LS2U_Login& answer) {
    if (answer.bver() == ACCEPTED) {
        // The code and the id are opaque 32 bits, kept as they came.
        m_loginModel->authenCode = static_cast<std::uint32_t>(answer.nauthencode());
        m_loginModel->channelIP = answer.strip();
        m_loginModel->channelPort = static_cast<std::uint32_t>(answer.nport());
        m_loginModel->dbID = playerIdOf(answer.ndbid());
        m_loginModel->snsID = answer.strsnsid();
        // Connecting comes after the model is filled, so the login data is in place before the new
        // socket can be used.
        m_socketServ->connect(GlobalVar::g_idCS, answer.strip(), answer.nport());
    } else {
        onRefused(answer.bver());
    }
    // Only code 3 reports a failure; maintenance (2) or a wrong password (4) still passes true.
    m_platformModel->loginVerify(answer.bver() != VERIFICATION_FAILED);
}

void LoginAckCMD::onRefused(std::int32_t result) {
    // Stays null for a wrong account, which selects the plain alert below instead of the quitting
    // one.
    const std::string* quittingText = nullptr;
    switch (result) {
    case VERSION_TOO_OLD:
        quittingText = &GlobalString::NEED_UPDATE;
        break;
    case MAINTENANCE:
        quittingText = &GlobalString::GAME_UPDATE;
        break;
    case VERIFICATION_FAILED:
        quittingText = &GlobalString::LOGIN_FAIL2;
        break;
    case WRONG_ACCOUNT:
        break;
    // An unknown code returns before the cleanup, so the socket stays open and no alert is shown.
    default:
        // Left to the wait window's time-out.
        return;
    }
    // The login server is done with this attempt; the next one connects anew.
    m_socketServ->closeSocket(GlobalVar::g_idLS);
    // The wait window goes first, so that it does not cover the alert.
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (quittingText != nullptr) {
        LoginAlert::quitting(*m_dispatcher, *quittingText);
    } else {
        LoginAlert::plain(*m_dispatcher, GlobalString::LOGIN_FAIL);
    }
}

} // namespace vexar
