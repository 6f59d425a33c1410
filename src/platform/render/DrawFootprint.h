// What one quad handed to SDL or to the software painter decides of the pixels written: the
// picture it is textured with, its blend mode, the colour, the texture coordinates, the clip and
// the corners. SDL's software renderer works in whole pixels: it cuts the corners, and the
// differences between them, to whole pixels toward zero, and picks its way of drawing by how the
// corners compare. Two quads that agree in all that, their whole pixels moved by one offset, write
// the same pixels moved by it. Other renderers, and the painter, draw with the corners themselves,
// so there two quads agree only when their corners are the same.
#pragma once

#include <SDL.h>
#include <array>
#include <cstdint>
#include <optional>

namespace platform {

struct DrawFootprint {
    // The quad as handed to SDL, under the clip applied.
    static DrawFootprint of(const void* picture, SDL_BlendMode blend,
                            const std::array<SDL_Vertex, 4>& vertices, const std::optional<SDL_Rect>& clip);

    // Whether the other quad writes these pixels moved by the offset, on a software renderer or
    // any other (where only a quad in the same place can).
    bool drawsAsMoved(const DrawFootprint& other, SDL_Point offset, bool software) const;
    // Whether every pixel the quad can write lies on a target of this size.
    bool liesWithin(int width, int height) const;
    // How far the other quad's whole pixels lie from these.
    SDL_Point offsetTo(const DrawFootprint& other) const;

    // The texture or picture drawn from; none for a fill.
    const void* picture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color colour{};
    std::array<SDL_FPoint, 4> uv{};
    std::array<SDL_FPoint, 4> corners{};
    std::array<SDL_Point, 4> pixels{};
    // Each pair of corners' difference, cut to whole pixels as SDL cuts a rectangle's size.
    std::array<SDL_Point, 6> spans{};
    // How the corners of each pair compare, across and down.
    std::uint32_t order = 0;
    std::optional<SDL_Rect> clip;
};

} // namespace platform
