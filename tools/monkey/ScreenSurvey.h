// What the screen offers the walk, read from the display tree alone: the controls a tap would
// reach (every visible object that listens for touches, and every text input, whose centre the
// stage's hit test gives to it or to something inside it, so nothing a modal window covers),
// the windows on the view manager's layers, a signature of what is shown (which objects, where,
// with which texts) that changes when the screen does and not while a button's pressed skin comes
// and goes, and whether the wait window says that an answer is awaited.
#pragma once

#include "platform/display/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class Stage;
} // namespace platform

namespace vexar {
class TQViewManager;
}

namespace vexar::monkey {

struct ScreenControl {
    std::shared_ptr<platform::DisplayObject> object;
    platform::Point centre;
    bool textInput = false;
};

struct ScreenSurvey {
    std::vector<ScreenControl> controls;
    // The class names of the windows (views built on the windows' base) on the layers, bottom to top.
    std::vector<std::string> windows;
    std::uint64_t signature = 0;
    bool waitingForAnswer = false;

    static ScreenSurvey of(platform::Stage& stage, const TQViewManager& views);
    // The names of the object and of its named ancestors up to the stage, outermost first
    // ("CityWnd/btnbag"); the class name stands for an object without a name.
    static std::string pathOf(const platform::DisplayObject& object);
};

} // namespace vexar::monkey
