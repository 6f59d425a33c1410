// Every value the client changes while it runs, in one object: the settings the edition fixes at
// start-up, the state of the running client, the state of the current login, the per-frame signal
// and what the windows work with. The names the game uses stay as they are: each field of
// GlobalConfig, GlobalVar and KitSettings is a reference bound to its field here, so callers read
// and write GlobalVar::g_Views as before while the value lives in the session. A new login resets
// the login's part; each test starts with a fresh session (tests/support/session/).
#pragma once

#include "global/WindowEnvironment.h"
#include "platform/signal/Signal.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class EventDispatcher;
} // namespace platform

namespace vexar {

class GlobalConfig;
class GlobalVar;
class ILauncher;
class KitSettings;

class GameSession final {
public:
    // Fixed when the client starts, for the whole process; only the sound switch changes later.
    // Read as GlobalConfig and KitSettings.
    struct Settings {
        ILauncher* g_Loader = nullptr;
        std::string CLIENTVERSION = "2014093005";
        std::string CLIENTVERCODE;
        std::string PACKAGE_NAME;
        std::string g_language = "cn_s";
        std::string g_Platform = "tolque";
        bool g_bForAudit = false;
        bool g_bTaobao = false;
        bool g_bSound = true;
        std::map<std::string, std::string> g_snsParam;
        // Empty until the edition sets them; nothing is sent to an address not set.
        std::string accountServiceHost;
        std::string ljPayNotifyUrl;
        std::string socialPageUrl;
        std::string noticeServer;
        std::string appName = "Vexar";
    };

    // The running client's state, kept across logins: the design size, the server clock the ping
    // model keeps running, the GPU-context dispatcher, the device flag, the window cache (whose
    // windows quitting disposes while the keys stay), the numerals of the edition and the servers'
    // summer time from the server list. Read as GlobalVar.
    struct Client {
        std::uint32_t g_width = 960;
        std::uint32_t g_height = 640;
        std::uint32_t g_halfWidth = 480;
        std::uint32_t g_halfHeight = 320;
        double g_ServerTime = std::numeric_limits<double>::quiet_NaN();
        std::shared_ptr<platform::EventDispatcher> g_Dispather;
        bool g_bMobile = false;
        std::map<std::string, std::shared_ptr<platform::DisplayObject>> g_Views;
        std::array<std::string, 10> g_chineseNum = {"一", "二", "三", "四", "五",
                                                    "六", "七", "八", "九", "十"};
        bool g_bSummer = false;
    };

    // What one login sets and the next must not see: the fight speed and the guild-war waits the
    // server pushed for that player. Read as GlobalVar.
    struct Login {
        std::int32_t g_speedFactor = 1;
        std::int32_t g_guildWar_relive_time = 20;
        std::int32_t g_guildWar_action_time = 15;
    };

    // Puts the login's part back to its start values; quitting to the zone list calls it, so the
    // next login starts as the first did. The settings and the client's state stay.
    static void newLogin();
    // Puts the whole session back as the process starts it: start values everywhere, no listener
    // on the frame signal, no window environment. Each test begins so.
    static void startFresh();

    // What the windows work with; an empty environment until the root view installs one.
    static const WindowEnvironment& windows();
    // Replaces it. What was built over the previous one keeps it; the shared common layout is
    // built again over the new one by the next window.
    static void installWindows(WindowEnvironment environment);
    // Grows with every change of the window environment, fresh sessions included, and never goes
    // back, so what was built over an earlier environment can tell.
    static std::uint64_t windowsGeneration();

private:
    // The names of these classes are bound to the fields of the one session.
    friend class GlobalConfig;
    friend class GlobalVar;
    friend class KitSettings;

    GameSession() = default;

    Settings m_settings;
    Client m_client;
    Login m_login;
    // A signal is neither copied nor moved, so it is emptied in place rather than replaced.
    platform::Signal<> m_sigLoop{"g_sigLoop"};
    WindowEnvironment m_windows;

    static GameSession s_session;
};

} // namespace vexar
