// Draws display trees into a picture in memory in software (pixman), without a window
// or a display: screenshots, and tests that look at the colours of drawn pixels. The picture
// can be read pixel by pixel and saved as a PNG. A canvas that keeps showing the same layers
// draws only the areas that changed since its last picture (FrameDamage).
#pragma once

#include "platform/render/DisplayRenderer.h"
#include "platform/render/FrameDamage.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class OffscreenCanvas {
public:
    // A canvas that SDL cannot make is logged; it then draws nothing and reads as black.
    OffscreenCanvas(int width, int height, std::shared_ptr<SdlTextureFactory> pictures,
                    std::shared_ptr<FontLibrary> fonts);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool isReady() const { return m_renderer != nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Fills the canvas with the background (0xRRGGBB) and draws the tree (see DisplayRenderer).
    void render(const DisplayObject& root, std::uint32_t background = 0x000000);
    // Fills the canvas once and draws the layers over one another (see DisplayRenderer).
    void render(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background = 0x000000);
    // The layers on the background as render draws them, drawing again only what changed since
    // the last picture; the first picture, and the first after a render, is drawn whole.
    void renderChanges(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background = 0x000000);
    // 0xRRGGBB of a pixel; 0 outside the canvas.
    std::uint32_t pixel(int x, int y) const;
    // Writes the picture as a PNG; false (logged) when it cannot.
    bool savePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    SDL_Surface* m_surface = nullptr;
    std::unique_ptr<DisplayRenderer> m_renderer;
    FrameDamage m_damage;
};

} // namespace platform
