// The desktop edition's window: shows a display tree of a fixed design size, scaled to fit the
// window with its aspect ratio kept (bars where the ratios differ), and hands the left mouse
// button to the stage as touch 0 in design coordinates. Uses a hardware renderer where there is
// one and SDL's software renderer elsewhere.
#pragma once

#include "platform/render/DisplayRenderer.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Stage;

class RenderWindow {
public:
    // A window that cannot be opened (no display) is logged; it then draws nothing and reports
    // itself closed.
    RenderWindow(const std::string& title, int designWidth, int designHeight,
                 std::shared_ptr<SdlTextureFactory> pictures, std::shared_ptr<FontLibrary> fonts);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    bool isOpen() const { return m_renderer != nullptr && !m_closed; }

    // Draws the tree on the background (0xRRGGBB) and shows it.
    void render(const DisplayObject& root, std::uint32_t background = 0x000000);
    // Handles the window's pending events, mouse presses, moves and releases becoming touches on
    // the stage; false once the window has been closed.
    bool handleEvents(Stage& stage);

private:
    void handleMouse(const SDL_Event& event, Stage& stage);

    bool m_video = false;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_target = nullptr;
    std::unique_ptr<DisplayRenderer> m_renderer;
    bool m_closed = false;
    bool m_mouseDown = false;
};

} // namespace platform
