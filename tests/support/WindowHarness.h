// Windows as the client shows them, for the tests of windows, their mediators and the commands
// that open them: a stage holding the root view with the view manager's layers, a container that
// announces the common windows to their mediators, the common layout and its atlas loaded from
// content/ through the loader queue, a frame loop on a manual clock driving the frame clock, the
// loader queue and the timer manager (500 ms units), and a record of the sounds played. The container
// also holds the frame loop, the frame clock and the windows' environment as beans. Everything the
// windows leave in the process (the window cache, pooled toasts) is dropped when the harness goes.
#pragma once

#include "global/WindowEnvironment.h"
#include "platform/anim/Juggler.h"
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/time/Clock.h"
#include "support/TempFolder.h"
#include "tqfw/util/TimerManager.h"
#include "views/TQViewManager.h"
#include "views/ViewAnnouncer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class WindowHarness {
public:
    // The language of the run (GlobalConfig::g_language; the texts are English throughout). Without
    // a picture factory, textures have their sizes but nothing to draw.
    explicit WindowHarness(const std::string& language = "en",
                           std::shared_ptr<platform::TextureFactory> pictures = nullptr,
                           double stageWidth = 960);
    ~WindowHarness();
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    // A bean or binding of the test, added to the container.
    void add(platform::BeanAddition addition) { container->addBean(std::move(addition)); }
    platform::EventDispatcher& dispatcher() { return container->dispatcher(); }

    // Runs frames frameMs apart until ms have passed.
    void advance(std::int64_t ms, std::int64_t frameMs = 10);
    // A finger down and up at the centre of what the object covers on the stage.
    void tap(const platform::DisplayObject& object);
    // Adds a loader configuration: groups of loaders whose urls lie below content/, "generated:/"
    // (what the build made from it) or "temp:/" (files, this test's own folder).
    void addLoaderConfiguration(const std::string& xml);

    platform::ManualClock clock;
    platform::Application application{clock};
    platform::Juggler juggler;
    platform::ScopedConnection frameClock;
    TempFolder files;
    platform::LoaderQueue loaders;
    platform::ScopedConnection loaderPolls;
    std::shared_ptr<platform::TQAssetManager> assets;
    // Installed in the session for the windows, and a bean for the commands.
    std::shared_ptr<vexar::WindowEnvironment> windows;
    vexar::TimerManager timers{application};
    std::vector<std::string> sounds;
    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<vexar::TQViewManager> viewManager;
    std::unique_ptr<platform::Container> container;
    std::unique_ptr<vexar::ViewAnnouncer> announcer;

private:
    void loadCommonGroup();
    int m_nextTouch = 1;
};

} // namespace testsupport
