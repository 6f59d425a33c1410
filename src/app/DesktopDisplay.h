// Where the desktop edition shows the client: a window, or, where there is no display, an
// off-screen canvas of the same size. Each frame draws, in screen pixels, the client's stage
// fitted into the engine's view port (while its GPU layer is visible), the engine's native layer
// above it, the launcher's loading screen above those and its store-review mask above
// everything but the window's own alert box. A frame in which none of that changed draws nothing: the window keeps showing
// its picture (unless the system spoilt it) and the canvas keeps its own. The window hands the mouse to the
// stage as touch, typed text to the focused text input and Escape to backKey. A screenshot is the
// same picture drawn off screen into a PNG.
#pragma once

#include "platform/app/AppRuntime.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/signal/Connection.h"
#include "platform/signal/Signal.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class DisplayEngine;
class DisplayObject;
class FontLibrary;
class OffscreenCanvas;
class RenderWindow;
class SdlTextureFactory;
class Stage;
} // namespace platform

namespace vexar {

class DesktopDisplay {
public:
    static constexpr const char* TITLE = "Vexar";

    // Opens a window of the size when asked and it can (a failure is logged); draws off screen
    // otherwise.
    DesktopDisplay(platform::ScreenSize size, bool window,
                   std::shared_ptr<platform::SdlTextureFactory> pictures,
                   std::shared_ptr<platform::FontLibrary> fonts);
    ~DesktopDisplay();
    DesktopDisplay(const DesktopDisplay&) = delete;
    DesktopDisplay& operator=(const DesktopDisplay&) = delete;

    bool hasWindow() const;
    platform::ScreenSize size() const { return m_size; }

    // The client's engine once it runs; null before.
    void showEngine(platform::DisplayEngine* engine);
    // The loading screen's drawing while the launcher shows one; null once it has gone.
    void showLoadingScreen(const platform::DisplayObject* loadingScreen) { m_loadingScreen = loadingScreen; }
    // The store-review mask's drawing once the launcher has put it up; null without one.
    void showAuditMask(const platform::DisplayObject* mask) { m_auditMask = mask; }
    // The window's own alert box while it shows (WindowAlertBox), null otherwise: in screen
    // pixels above everything, and it alone takes the mouse meanwhile.
    void showAlertBox(platform::Stage* box) { m_alertBox = box; }

    // Handles the window's events; false once the player has closed the window.
    bool handleEvents();
    // Draws when anything shown changed since the last picture, or the window lost it.
    void draw();
    // How many pictures draw() has made.
    std::uint64_t pictureCount() const { return m_pictureCount; }
    // The picture of the last draw, saved as a PNG; false (logged) when it cannot be.
    bool saveScreenshot(const std::filesystem::path& file);
    // Off screen, where draw() draws only what changed: how many pixels of the picture, brought up
    // to date, differ from the shown layers drawn whole. 0 with a window.
    std::size_t pixelsUnlikeAWholeDrawing();

    // Escape, the desktop's back key.
    platform::Signal<>& backKey() { return m_backKey; }

private:
    void openWindow();
    bool handleEventsOnScreen(platform::Stage& stage);
    std::vector<platform::DisplayRenderer::Layer> layers() const;
    platform::OffscreenCanvas& canvas();
    bool showsAlready(const std::vector<platform::DisplayRenderer::Layer>& layers) const;
    static std::vector<std::uint64_t> treeRevisions(const std::vector<platform::DisplayRenderer::Layer>& layers);

    platform::ScreenSize m_size;
    std::shared_ptr<platform::SdlTextureFactory> m_pictures;
    std::shared_ptr<platform::FontLibrary> m_fonts;
    std::unique_ptr<platform::RenderWindow> m_window;
    std::unique_ptr<platform::OffscreenCanvas> m_canvas;
    platform::DisplayEngine* m_engine = nullptr;
    const platform::DisplayObject* m_loadingScreen = nullptr;
    const platform::DisplayObject* m_auditMask = nullptr;
    platform::Stage* m_alertBox = nullptr;
    // What the last picture showed: its layers, the count of changes of each layer's tree and the
    // count of changes to every tree then.
    std::optional<std::vector<platform::DisplayRenderer::Layer>> m_drawnLayers;
    std::vector<std::uint64_t> m_drawnTreeRevisions;
    std::uint64_t m_drawnRevision = 0;
    std::uint64_t m_pictureCount = 0;
    platform::Signal<> m_backKey{"backKey"};
    platform::ScopedConnection m_windowBackKey;
};

} // namespace vexar
