// A surface that SDL's own software renderer draws into through a DisplayRenderer, as a window
// draws where its own pixels cannot be made: for the tests that compare it with the software
// painter or with itself.
#pragma once

#include "platform/render/DisplayRenderer.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlTextureFactory.h"

#include <SDL.h>
#include <cstdint>
#include <memory>

namespace rendertest {

class SdlSoftwareDrawing {
public:
    SdlSoftwareDrawing(int width, int height, std::shared_ptr<platform::SdlTextureFactory> pictures,
                       std::shared_ptr<platform::FontLibrary> fonts)
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          m_target(SDL_CreateSoftwareRenderer(m_surface)),
          m_renderer(m_target, std::move(pictures), std::move(fonts)) {}
    ~SdlSoftwareDrawing() {
        SDL_DestroyRenderer(m_target);
        SDL_FreeSurface(m_surface);
    }
    SdlSoftwareDrawing(const SdlSoftwareDrawing&) = delete;
    SdlSoftwareDrawing& operator=(const SdlSoftwareDrawing&) = delete;

    platform::DisplayRenderer& renderer() { return m_renderer; }
    // Hands SDL's queued draws to the surface.
    void flush() { SDL_RenderFlush(m_target); }
    // The colour (0xRRGGBB) of the surface's pixel.
    std::uint32_t pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }

private:
    SDL_Surface* m_surface;
    SDL_Renderer* m_target;
    platform::DisplayRenderer m_renderer;
};

} // namespace rendertest
