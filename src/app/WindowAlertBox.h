// The game's own message box, drawn in the window for an alert that the desktop's dialog cannot
// show (no system message box, as under a bare X server): the screen dimmed, a framed box with the
// alert's caption, its text and one button per choice, answered only by the player's tap or, for
// the back key, by the alert's last button (its cancel). WindowShell puts alerts up in it; the
// desktop display draws its stage above everything and hands it the input while it shows.
// Alerts raised while one shows wait their turn, in order.
#pragma once

#include "platform/app/AppRuntime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace platform {
class Stage;
}

namespace vexar {

class WindowAlertBox {
public:
    // The box on the stage, and its buttons "btn0", "btn1", ... in the alert's order.
    static constexpr const char* BOX_NAME = "alertbox";
    static constexpr double WIDTH = 470;
    static constexpr double MIN_HEIGHT = 240;
    static constexpr double BUTTON_WIDTH = 130;
    static constexpr double BUTTON_HEIGHT = 50;

    // present is told the stage to draw while a box shows, and null once none does.
    WindowAlertBox(platform::ScreenSize screen, std::function<void(platform::Stage*)> present);
    ~WindowAlertBox();
    WindowAlertBox(const WindowAlertBox&) = delete;
    WindowAlertBox& operator=(const WindowAlertBox&) = delete;

    void show(const platform::NativeAlert& alert, platform::AppRuntime::AlertCallback onClose);
    bool showing() const { return !m_queue.empty(); }
    // The back key while a box shows: the last button, as Escape on the system's dialog.
    void answerWithLastButton();

    platform::Stage& stage() { return *m_stage; }

private:
    struct Asked {
        platform::NativeAlert alert;
        platform::AppRuntime::AlertCallback onClose;
    };

    void drawFront();
    void answer(std::int32_t button);

    std::shared_ptr<platform::Stage> m_stage;
    std::function<void(platform::Stage*)> m_present;
    std::deque<Asked> m_queue;
};

} // namespace vexar
