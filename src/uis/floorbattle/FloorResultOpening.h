// The opening of the tower's result windows: grown from nothing at the screen's centre to full
// size at the origin, with a bounce at the end.
#pragma once

#include <memory>

namespace platform {
class DisplayObject;
}

namespace vexar {

class FloorResultOpening {
public:
    static constexpr double SECONDS = 1;
    static constexpr double CENTRE_X = 480;
    static constexpr double CENTRE_Y = 320;

    FloorResultOpening() = delete;

    // Starts the opening of the window from scale 0, ending any one still running.
    static void play(const std::shared_ptr<platform::DisplayObject>& window);
};

} // namespace vexar
