// What every window and the resource-group loader work with: the loader queue that holds the
// loaded layouts, the shared texture store, the frame clock that runs clips, tweens and delayed
// calls, and the player of the named sounds. The client installs one at start-up, before the
// first window is made; a test installs its own.
#pragma once

#include <cstdint>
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

    // The installed environment; an empty one before the first install.
    static const WindowEnvironment& current();
    // Replaces the installed environment. What was built over the previous one keeps it; the
    // shared common layout is built again over the new one by the next window.
    static void install(WindowEnvironment environment);
    // Grows with every install, so what was built over an earlier environment can tell.
    static std::uint64_t generation();
};

} // namespace vexar
