// What every window and the resource-group loader work with: the loader queue that holds the
// loaded layouts, the shared texture store, the frame clock that runs clips, tweens and delayed
// calls, and the player of the named sounds. The root view installs one at start-up, before the
// first window is made, and files it as a bean for the commands; windows, which the container
// does not make, read it from the session (GameSession::windows()).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Juggler;
class LoaderQueue;
class TQAssetManager;
} // namespace platform

namespace vexar {

struct WindowEnvironment {
    platform::LoaderQueue* loaders = nullptr;
    std::shared_ptr<platform::TQAssetManager> assets;
    platform::Juggler* juggler = nullptr;
    // Plays a sound registered at start-up by its name ("button", "select"); may be empty.
    std::function<void(const std::string& name)> playSound;
    // The display engine's stage width: 960, or 1136 on wide screens, where the frames move their
    // edge controls outwards.
    double stageWidth = 960;
};

} // namespace vexar
