// The client's root view, made by the display engine once it runs. It loads the resource
// groups every later screen needs (feeding the launcher's loading screen), registers fonts and
// sounds, starts the frame signal GlobalVar::g_sigLoop, restores the stored sound switch and
// installs what the windows work with (WindowEnvironment) and builds the object container with
// the view manager, the guide arrow, the frame loop, the frame clock, the windows' environment and
// the one-time start-up commands, whose chain runs inside the creation and ends with SHOW_ZONE;
// then the launcher's loading screen goes. The commands and the windows' view groups come from
// vxrClient, which makes the root: the chain sits above the views. While the GPU context is lost
// it shows the wait picture on the native layer instead of the GPU layer.
#pragma once

#include "ClientEnvironment.h"
#include "platform/container/BeanAddition.h"
#include "platform/display/Sprite.h"
#include "platform/signal/Connection.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Container;
class DisplayEngine;
class FileLoader;
class LoaderGroup;
class MovieClip;
class ViewGroups;
} // namespace platform

namespace vexar {

// What the start-up floor gives the root: the one-time commands of the start-up chain, added to
// the container after its first beans, and the filing of the windows in their view groups.
struct StartUpChain {
    std::vector<platform::BeanAddition> commands;
    std::function<void(platform::ViewGroups&)> registerViews;
};

class MySwf;
class ViewAnnouncer;
struct WindowEnvironment;

class GameRoot final : public platform::Sprite {
public:
    static constexpr const char* COMMON_GROUP = "commongroup";
    static constexpr const char* WAIT_LOADER = "wait";
    static constexpr double WAIT_WIDTH = 410;
    static constexpr double WAIT_HEIGHT = 44;
    static constexpr std::int32_t LOADING_STATE = 3;

    // The groups that load as part of the common group, in order.
    static const std::array<const char*, 5>& appendedGroups();
    // The packages whose views the container announces to mediators.
    static const std::array<const char*, 18>& viewGroupNames();
    // The configured view groups with every window class registered in its group, the
    // toolkit's announced windows among them.
    // The view groups, with the windows the start-up chain files in them.
    platform::ViewGroups viewGroups() const;
    // The wait picture of the language's picture folder.
    static std::string waitPicturePath(std::string_view language);

    // Both must outlive the root; the engine makes the root, start() follows at once. The
    // start-up commands are added to the container after its first beans.
    GameRoot(const ClientEnvironment& environment, platform::DisplayEngine& engine, StartUpChain chain);
    ~GameRoot() override;

    // Loads the common group; on the Baidu edition without a version code shows the update
    // notice instead and goes no further.
    void start();
    // Lets go of the container, which holds this root through the view manager.
    void dispose() override;

    // Null until the common group has loaded.
    platform::Container* container() const { return m_container.get(); }
    // The guide's layout library and its arrow (the bean "mc_arrow"), once built.
    const std::shared_ptr<MySwf>& guideSwf() const { return m_guideSwf; }
    // Null until the wait loader has completed.
    const std::shared_ptr<platform::DisplayObject>& waitPicture() const { return m_waitPicture; }
    // Null unless start() showed the update notice.
    const std::shared_ptr<platform::Sprite>& updateNotice() const { return m_updateNotice; }

private:
    bool needsUpdate() const;
    void showUpdateNotice();
    platform::ScreenSize screenSize() const;

    void loadCommonGroup();
    std::shared_ptr<platform::LoaderGroup> commonGroup();
    void appendWaitPicture(platform::LoaderGroup& group);
    void onChildLoaded(const std::shared_ptr<platform::FileLoader>& loader);
    void onCommonLoaded();

    void registerFonts();
    void installWindowEnvironment();
    void restoreSoundSwitch();
    void registerSounds();
    void buildContainer();

    void onContextLost();
    void onTexturesRestored();

    const ClientEnvironment& m_environment;
    platform::DisplayEngine& m_engine;
    StartUpChain m_chain;
    std::shared_ptr<platform::FileLoader> m_waitLoader;
    std::shared_ptr<platform::DisplayObject> m_waitPicture;
    std::shared_ptr<platform::Sprite> m_updateNotice;
    std::shared_ptr<MySwf> m_guideSwf;
    std::shared_ptr<WindowEnvironment> m_windows;
    std::unique_ptr<platform::Container> m_container;
    std::unique_ptr<ViewAnnouncer> m_announcer;
    std::uint32_t m_updateTimeout = 0;
    platform::ConnectionBag m_groupConnections;
    platform::ConnectionBag m_connections;
};

} // namespace vexar
