// A player's walk through the city's windows: each button of the city that shows is tapped in
// turn, and whatever it opens is closed again, the top window first, by its close or return
// button (or, where that does not close it, through the view manager as its closer would),
// until the city shows alone. Every window the city reaches has then been shown once and
// put away in the window cache; the benchmark of the idle city and the test that it draws nothing
// afterwards take that walk.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Container;
class DisplayObject;
} // namespace platform

namespace vexar {
class CityWnd;
class TQViewManager;
} // namespace vexar

namespace vexar::soak {

class CityWalk {
public:
    // Frames a window is given to open after its button's tap, and to go after its close.
    static constexpr int FRAMES_TO_ANSWER = 180;

    // frame runs one frame of the client and of whatever answers it.
    CityWalk(platform::Container& client, std::function<void()> frame);

    // Walks once; the names of the buttons whose tap opened a window, in the city's order.
    std::vector<std::string> walk();
    // The windows above the city closed, the top first; false when one of them would not go.
    bool closeWindowsAboveTheCity();

private:
    std::shared_ptr<platform::DisplayObject> topWindow() const;
    bool windowAboveTheCity() const;
    bool closeTopWindow();
    // Frames until done or the count has run out; whether done.
    bool runFramesUntil(const std::function<bool()>& done, int frames);
    void tap(const platform::DisplayObject& object);

    platform::Container& m_client;
    std::function<void()> m_frame;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar::soak
