#include "app/DesktopDisplay.h"

#include "platform/engine/DisplayEngine.h"
#include "platform/log/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/RenderWindow.h"

namespace vexar {
namespace {

// The stage's own space onto the screen: scaled into the view port and moved to its corner.
platform::Matrix viewPortPlacement(const platform::DisplayEngine& engine) {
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
        m_window = std::make_unique<platform::RenderWindow>(TITLE, size.width, size.height, m_pictures, m_fonts);
    }
    if (m_window && !m_window->isOpen()) {
        m_window.reset();
    }
    if (m_window) {
        m_windowBackKey = m_window->backKey.add([this] { m_backKey.dispatch(); });
    }
}

DesktopDisplay::~DesktopDisplay() = default;

bool DesktopDisplay::hasWindow() const {
    return m_window != nullptr;
}

void DesktopDisplay::showEngine(platform::DisplayEngine* engine) {
    m_engine = engine;
    if (m_window && m_engine) {
        m_window->setStageArea(m_engine->viewPort());
    }
}

bool DesktopDisplay::handleEvents() {
    if (!m_window) {
        return true;
    }
    return m_engine ? m_window->handleEvents(m_engine->stage()) : m_window->handleEvents();
}

std::vector<platform::DisplayRenderer::Layer> DesktopDisplay::layers() const {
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
    return layers;
}

platform::OffscreenCanvas& DesktopDisplay::canvas() {
    if (!m_canvas) {
        m_canvas = std::make_unique<platform::OffscreenCanvas>(m_size.width, m_size.height, m_pictures, m_fonts);
    }
    return *m_canvas;
}

void DesktopDisplay::draw() {
    const auto drawn = layers();
    if (m_window) {
        m_window->render(drawn);
    } else {
        canvas().render(drawn);
    }
}

bool DesktopDisplay::saveScreenshot(const std::filesystem::path& file) {
    if (m_window) {
        canvas().render(layers());
    }
    return canvas().savePng(file.string());
}

} // namespace vexar
