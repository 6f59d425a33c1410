// The client around the core commands, for their tests: a container on a root view holding the
// view manager, the socket service over hand-driven connections, the ping model on a frame
// clock, the guide arrow, the loader queue over a temporary folder, the platform runtime and the
// frame loop on a manual clock, with the English texts. A test binds the command it tries and
// drives the rest by hand.
#pragma once

#include "platform/anim/Juggler.h"
#include "platform/app/Application.h"
#include "platform/app/FakeAppRuntime.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/time/Clock.h"
#include "support/FakeSocket.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace vexar {
class PingModel;
class SocketService;
class TQViewManager;
} // namespace vexar

namespace corecmdstest {

// A window of a feature that counts how often it was disposed.
struct CountedWindow : platform::Sprite {
    explicit CountedWindow(std::string windowName) { setName(std::move(windowName)); }
    void dispose() override {
        ++disposals;
        platform::Sprite::dispose();
    }
    int disposals = 0;
};

class CoreCommandsHarness {
public:
    CoreCommandsHarness();
    virtual ~CoreCommandsHarness();

    void add(platform::BeanAddition addition) { container->addBean(std::move(addition)); }
    platform::EventDispatcher& dispatcher() { return container->dispatcher(); }

    // Connects the slot and lets the connection succeed.
    void open(std::uint32_t index);
    // A group of the name with one small file, loaded to completion.
    std::shared_ptr<platform::LoaderGroup> loadedGroup(const std::string& name);

    testsupport::FakeSocket* login = nullptr;
    testsupport::FakeSocket* game = nullptr;
    platform::ManualClock clock;
    platform::Application application{clock};
    platform::Juggler juggler;
    testsupport::TempFolder files;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<vexar::TQViewManager> viewManager;
    std::shared_ptr<vexar::SocketService> service;
    std::shared_ptr<vexar::PingModel> pingModel;
    std::shared_ptr<platform::MovieClip> arrow;
    std::shared_ptr<platform::LoaderQueue> loaders;
    std::shared_ptr<platform::FakeAppRuntime> runtime = std::make_shared<platform::FakeAppRuntime>();
    platform::EventDispatcher rootView;
    std::unique_ptr<platform::Container> container;
};

} // namespace corecmdstest
