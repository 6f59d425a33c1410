// The game server's answer to the game-server login ("4103", Channel2U_Login): the role enters
// the game. A refusal changes no model: it closes both sockets and shows the error table's text
// in a message box whose OK leads back to the server selection. Otherwise the player's
// record takes the snapshot (experience within the level, the folded sign-in day, times in the
// client's units), the other models their parts of it; a role without a head (or with a head the
// pilot table lacks) goes to character creation, every other role loads the city and reports
// its entry to the platform kit. Either way the game-server ping starts, the login-server socket
// closes and the world boss's state is asked for.
//
// The character-creation window is made by its class name (REG_CHAR_WND) through the
// application's class space, where the window registers itself.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_Login;
}

namespace vexar {

class ArenaModel;
class BossWarModel;
class ErrorConfig;
class LoginModel;
class PilotConfig;
class ShopConfig;
class TechConfig;
class PingModel;
class PlatformModel;
class PlayerExpConfig;
class PlayerVO;
class SelfModel;
class SocketService;
class TitleConfig;
class TQViewManager;
class VipConfig;

class LoginCSAckCMD : public MessageCommand<protocol::Channel2U_Login> {
public:
    static constexpr const char* REG_CHAR_WND = "uis.login.RegCharWnd";


    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_Login& answer) override;

private:
    void writeIdentity(const protocol::Channel2U_Login& answer, PlayerVO& player);
    void writeLevelAndCurrencies(const protocol::Channel2U_Login& answer, PlayerVO& player);
    void writeExperience(const protocol::Channel2U_Login& answer, PlayerVO& player);
    void writeVip(const protocol::Channel2U_Login& answer, PlayerVO& player);
    void writeDailyState(const protocol::Channel2U_Login& answer, PlayerVO& player);
    void writeCounters(const protocol::Channel2U_Login& answer, PlayerVO& player);
    void enterCity();
    void openCharacterCreation();
    void leaveLoginServer();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<TitleConfig> m_titleConfig;
    std::shared_ptr<PlayerExpConfig> m_playerExpConfig;
    std::shared_ptr<VipConfig> m_vipConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<TechConfig> m_techConfig;
    std::shared_ptr<ShopConfig> m_shopConfig;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<ErrorConfig> m_errorConfig;
};

} // namespace vexar
