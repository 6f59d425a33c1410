// Runs on QUIT_GAME: the soft reset that takes a logged-in client back to the zone list as if it
// had just started, without restarting the process. Code, tables, the container, the timers and
// the wait and loading windows stay; the login's state of the session (the fight speed and the
// guild-war waits), whatever registered in NewLoginHooks (the models' records of the account,
// pinging, lists half received), the guide arrow, both window layers, the sounds playing, the
// connections, every other cached window, the windows that no cache holds (made anew at each
// login, as the login and character-creation windows are) and the feature groups are reset. Data
// true also logs out of the platform kit. Raised by the settings window and by the OK of the
// lost-connection, loader-error, login-refusal and wait time-out alerts, and by the platform
// kits' logout notices.
#pragma once

#include "platform/container/TypedCommand.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class EventDispatcher;
class LoaderQueue;
class MovieClip;
class SoundManager;
} // namespace platform

namespace vexar {

class LoginModel;
class PlatformModel;
class SocketService;
class TQViewManager;

class QuitGameCMD : public platform::TypedCommand<bool> {
public:
    // Cached windows that any screen may need and that survive the reset.
    static constexpr std::array<std::string_view, 2> KEPT_WINDOWS{"WaitWnd", "LoadingWnd"};
    // Unloaded in this order, so they can be loaded again; ICON_GROUP is disposed instead, and
    // the icon widget builds it again on demand.
    static constexpr std::array<std::string_view, 15> FEATURE_GROUPS{
        "logingroup",       "icongroup", "pilotgroup", "formationgroup",  "egggroup",
        "fightgroup",       "bossgroup", "arenagroup", "guildgroup",      "vipgroup",
        "floorbattlegroup", "minegroup", "gnakugroup", "transcriptgroup", "citygroup"};
    static constexpr std::string_view ICON_GROUP = "icongroup";
    // On these platforms the kit's logout ends in its own logout notice, which raises QUIT_GAME
    // without data; only that second reset shows the zone list.
    static constexpr std::array<std::string_view, 3> KIT_NOTICE_PLATFORMS{"tbp", "lj", "ljios"};

    void inject(platform::Injector& injector) override;
    void execute(const bool& platformLogout) override;

private:
    void recomputeZones();
    void resetLoginState();
    void forgetTheAccount();
    void takeOffGuideArrow();
    void emptyLayers();
    void stopSounds();
    void closeSockets();
    void disposeCachedWindows();
    void disposeUncachedWindows();
    void unloadFeatureGroups();
    void logOutOfThePlatform(bool platformLogout);
    void showZones(bool platformLogout);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<platform::MovieClip> m_arrow;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
    std::shared_ptr<platform::SoundManager> m_sounds;
};

} // namespace vexar
