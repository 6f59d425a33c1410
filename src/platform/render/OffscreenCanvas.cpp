/*
 * Owns a 32-bit surface in memory and the DisplayRenderer that draws into it. Both render()
 * overloads draw a full frame and reset m_damage, while renderChanges() hands m_damage to the
 * renderer so that it can limit the drawing. When the surface cannot be made, m_renderer stays
 * null: drawing has no effect, pixel() gives 0 and savePng() fails.
 */
#include "platform/render/OffscreenCanvas.h"

#include "platform/log/Log.h"

#include <SDL_image.h>
#include <cstring>

namespace platform {

OffscreenCanvas::OffscreenCanvas(int width, int height, std::shared_ptr<SdlTextureFactory> pictures,
                                 std::shared_ptr<FontLibrary> fonts)
    : m_width(width), m_height(height), m_damage(width, height) {
    m_surface = width > 0 && height > 0
                    ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                    : nullptr;
    if (m_surface == nullptr) {
        logError("off-screen canvas of " + std::to_string(width) + " x " + std::to_string(height) +
                 " cannot be made: " + SDL_GetError());
        return;
    }
    m_renderer = std::make_unique<DisplayRenderer>(m_surface, std::move(pictures), std::move(fonts));
}

OffscreenCanvas::~OffscreenCanvas() {
    // The renderer was given m_surface as a raw pointer, and members are destroyed only after this
    // body, so it has to go before the surface is freed.
    m_renderer.reset();
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
}

void OffscreenCanvas::render(const DisplayObject& root, std::uint32_t background) {
    m_damage.forget();
    if (m_renderer) {
        m_renderer->renderFrame(root, background);
    }
}

void OffscreenCanvas::render(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background) {
    // A full draw bypasses m_damage, whose record of the last frame would otherwise no longer
    // match the canvas at the next renderChanges().
    m_damage.forget();
    if (m_renderer) {
        m_renderer->renderFrame(layers, background);
    }
}

void OffscreenCanvas::renderChanges(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background) {
    if (!m_renderer) {
        return;
    }
    m_renderer->renderChanges(layers, background, m_damage);
}

std::uint32_t OffscreenCanvas::pixel(int x, int y) const {
    if (m_surface == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    // Rows lie pitch bytes apart, which can be more than width * 4.
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) +
                      static_cast<std::ptrdiff_t>(y) * m_surface->pitch;
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof argb);
    return argb & 0xFFFFFFu;
}

bool OffscreenCanvas::savePng(const std::string& path) const {
    if (m_surface == nullptr || IMG_SavePNG(m_surface, path.c_str()) != 0) {
        logError("off-screen canvas: cannot save " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace platform
