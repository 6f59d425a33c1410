// A socket has connected ("1", with its index): on the login-server socket the login goes out,
// the own account's (U2LS_Login, 4097, or 4475 with the password on "ios" and "ios_t") for the
// login type "local", the platform kit's (U2LS_PhoneLogin, 4098) for any other; on the
// game-server socket the game-server login (U2Channel_LoginInfo, 4102) with what the accepted
// login answer handed over.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace vexar {

class LoginModel;
class PlatformModel;
class SocketService;

class ConnectedCMD : public platform::TypedCommand<std::uint32_t> {
public:
    // The client's language as the game server counts it: 0 "cn", 1 "en", 2 "de", 3 "es", -1 any
    // other ("cn_s" and "cn_t" among them).
    static std::int32_t languageIndex(std::string_view language);

    void inject(platform::Injector& injector) override;
    void execute(const std::uint32_t& index) override;

private:
    void sendAccountLogin();
    // A platform key that has no login code sends nothing.
    void sendPlatformLogin();
    void sendGameServerLogin();

    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
