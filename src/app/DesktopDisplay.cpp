/*
 * Shows the client in an SDL window or, without one, on an offscreen canvas, so callers use the
 * same calls either way. Each draw() gathers the visible trees as layers, compares them with what
 * was drawn last and renders only when something differs. Input takes a similar path: an alert box
 * comes first, then the engine's stage or its native layer.
 */
#include "app/DesktopDisplay.h"

#include "platform/display/DisplayRevision.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/log/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/RenderWindow.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace vexar {
namespace {

// SDL falls back to its drivers without a screen when no display answers; a window there shows
// nothing, unless SDL_VIDEODRIVER asked for exactly that.
bool showsOnAScreen(const std::string& driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool screenless = driver == "offscreen" || driver == "dummy";
    // A null variable must be ruled out before the comparison. "dummy" passes only if
    // SDL_VIDEODRIVER is exactly "dummy"; a driver with a screen passes at once.
    return !screenless || (asked != nullptr && driver == asked);
}

// The stage's own space onto the screen: scaled into the view port and moved to its corner.
platform::Matrix viewPortPlacement(const platform::DisplayEngine& engine) {
    // With a stage 960 wide in a port 1920 wide at x = 40, the scale is 2 and stage x = 100 lands
    // on screen x = 240.
    const platform::Rect port = engine.viewPort();
    const double scaleX = port.width / engine.stage().stageWidth();
    const double scaleY = port.height / engine.stage().stageHeight();
    return platform::Matrix{scaleX, 0, 0, scaleY, port.x, port.y};
}

} // namespace

DesktopDisplay::DesktopDisplay(platform::ScreenSize size, bool window,
                               std::shared_ptr<platform::SdlTextureFactory> pictures,
                               std::shared_ptr<platform::FontLibrary> fonts)
    : m_size(size), m_pictures(std::move(pictures)), m_fonts(std::move(fonts)) {
    if (window) {
        openWindow();
    }
}

void DesktopDisplay::openWindow() {
    auto opened =
        std::make_unique<platform::RenderWindow>(TITLE, m_size.width, m_size.height, m_pictures, m_fonts);
    // Each early return leaves m_window null, and from then on drawing goes to the canvas.
    if (!opened->isOpen()) {
        return;
    }
    // Asked only after the window has opened: SDL returns null while its video is not initialised,
    // and a string cannot be built from null.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!showsOnAScreen(driver)) {
        platform::logWarning("a window would open on SDL's " + driver + " video driver, which shows nothing");
        return;
    }
    platform::logInfo("vexar: a window of " + std::to_string(m_size.width) + " x " +
                      std::to_string(m_size.height) + " on SDL's " + driver + " video driver");
    m_window = std::move(opened);
    m_windowBackKey = m_window->backKey.add([this] { m_backKey.dispatch(); });
}

DesktopDisplay::~DesktopDisplay() = default;

bool DesktopDisplay::hasWindow() const {
    return m_window != nullptr;
}

void DesktopDisplay::showEngine(platform::DisplayEngine* engine) {
    m_engine = engine;
    // Either may be missing: the engine can be taken away with null, and without a window there is
    // no input to map.
    if (m_window && m_engine) {
        m_window->setStageArea(m_engine->viewPort());
    }
}

bool DesktopDisplay::handleEvents() {
    if (!m_window) {
        // True means keep running; without a window nothing here can ask to quit.
        return true;
    }
    // While an alert box is up it alone gets the events, so the client beneath cannot react to
    // them.
    if (m_alertBox) {
        return handleEventsOnScreen(*m_alertBox);
    }
    if (!m_engine) {
        return m_window->handleEvents();
    }
    if (m_engine->gpuLayerVisible()) {
        return m_window->handleEvents(m_engine->stage());
    }
    // The native layer takes the input while the GPU layer is hidden.
    return handleEventsOnScreen(m_engine->nativeLayer());
}

// A stage in screen pixels: the whole window maps onto it.
bool DesktopDisplay::handleEventsOnScreen(platform::Stage& stage) {
    m_window->setStageArea({0, 0, static_cast<double>(m_size.width), static_cast<double>(m_size.height)});
    const bool running = m_window->handleEvents(stage);
    // Puts the engine's view port back, as the next events may be meant for its stage, which is
    // mapped through that area.
    if (m_engine) {
        m_window->setStageArea(m_engine->viewPort());
    }
    return running;
}

std::vector<platform::DisplayRenderer::Layer> DesktopDisplay::layers() const {
    // Listed from back to front, so the alert box ends up above everything, the mask included.
    // Only the GPU stage needs a placement; the others are already in screen pixels.
    std::vector<platform::DisplayRenderer::Layer> layers;
    if (m_engine && m_engine->gpuLayerVisible()) {
        layers.push_back({&m_engine->stage(), viewPortPlacement(*m_engine)});
    }
    if (m_engine) {
        layers.push_back({&m_engine->nativeLayer(), platform::Matrix{}});
    }
    if (m_loadingScreen) {
        layers.push_back({m_loadingScreen, platform::Matrix{}});
    }
    if (m_auditMask) {
        layers.push_back({m_auditMask, platform::Matrix{}});
    }
    if (m_alertBox) {
        layers.push_back({m_alertBox, platform::Matrix{}});
    }
    return layers;
}

platform::OffscreenCanvas& DesktopDisplay::canvas() {
    // Made on first use; with a window that is the first screenshot.
    if (!m_canvas) {
        m_canvas =
            std::make_unique<platform::OffscreenCanvas>(m_size.width, m_size.height, m_pictures, m_fonts);
    }
    return *m_canvas;
}

std::vector<std::uint64_t> DesktopDisplay::treeRevisions(const std::vector<platform::DisplayRenderer::Layer>& layers) {
    std::vector<std::uint64_t> revisions;
    revisions.reserve(layers.size());
    for (const auto& layer : layers) {
        revisions.push_back(layer.root->treeRevision());
    }
    return revisions;
}

bool DesktopDisplay::showsAlready(const std::vector<platform::DisplayRenderer::Layer>& drawn) const {
    // A lost window picture forces a new drawing even when no tree has changed.
    if (!m_drawnLayers || m_drawnRevision != platform::DisplayRevision::current() || (m_window && m_window->pictureLost())) {
        return false;
    }
    // Comparing both ranges by their ends makes a layer that appeared or vanished count as a
    // difference. Old roots are compared by address only and never followed, and the tree
    // revisions are read from the current layers.
    return std::equal(drawn.begin(), drawn.end(), m_drawnLayers->begin(), m_drawnLayers->end(),
                      [](const auto& a, const auto& b) { return a.root == b.root && a.placement == b.placement; }) &&
           treeRevisions(drawn) == m_drawnTreeRevisions;
}

void DesktopDisplay::draw() {
    auto drawn = layers();
    if (showsAlready(drawn)) {
        return;
    }
    // The revisions are noted before rendering, so a change made while rendering still leads to
    // another drawing.
    m_drawnRevision = platform::DisplayRevision::current();
    m_drawnTreeRevisions = treeRevisions(drawn);
    if (m_window) {
        m_window->renderChanges(drawn);
    } else {
        canvas().renderChanges(drawn);
    }
    // Moved only now, since rendering above still needs the list.
    m_drawnLayers = std::move(drawn);
    ++m_pictureCount;
}

bool DesktopDisplay::saveScreenshot(const std::filesystem::path& file) {
    // With a window, draw() never touches the canvas, so the layers are rendered onto it here.
    // Without one, the canvas is saved as the last draw() left it.
    if (m_window) {
        canvas().render(layers());
    }
    return canvas().savePng(file.string());
}

std::size_t DesktopDisplay::pixelsUnlikeAWholeDrawing() {
    // Also 0 when there is nothing to compare: drawing goes to the window, or no canvas has been
    // made yet.
    if (m_window || !m_canvas) {
        return 0;
    }
    // Brings the canvas up to date through the partial path first, so that differences from the
    // fresh full drawing come from partial rendering and not from changes still waiting.
    draw();
    platform::OffscreenCanvas whole(m_size.width, m_size.height, m_pictures, m_fonts);
    whole.render(layers());
    std::size_t unlike = 0;
    for (int y = 0; y < m_size.height; ++y) {
        for (int x = 0; x < m_size.width; ++x) {
            unlike += whole.pixel(x, y) != m_canvas->pixel(x, y) ? 1 : 0;
        }
    }
    return unlike;
}

} // namespace vexar
