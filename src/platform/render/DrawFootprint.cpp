/*
 * Reduces a textured quad to the values that settle which pixels it writes, so that two quads can
 * be compared without drawing them. `of` fills the record once from the four vertices, and the
 * other methods only read it. A caller can take the shift between two footprints from `offsetTo`,
 * which looks at the first corner alone, and pass it to `drawsAsMoved`, which tests that shift on
 * all four corners and the clip.
 */
#include "platform/render/DrawFootprint.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::array<std::pair<int, int>, 6> kPairs{{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

// The codes 0, 1 and 2 for less, equal and greater fit in two bits, which `order` relies on.
std::uint32_t comparison(float a, float b) {
    return a < b ? 0u : (a == b ? 1u : 2u);
}

bool samePoint(const SDL_FPoint& a, const SDL_FPoint& b) {
    return a.x == b.x && a.y == b.y;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

DrawFootprint DrawFootprint::of(const void* picture, SDL_BlendMode blend,
                                const std::array<SDL_Vertex, 4>& vertices,
                                const std::optional<SDL_Rect>& clip) {
    DrawFootprint footprint;
    footprint.picture = picture;
    footprint.blend = blend;
    footprint.colour = vertices[0].color;
    footprint.clip = clip;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        footprint.uv[i] = vertices[i].tex_coord;
        footprint.corners[i] = vertices[i].position;
        footprint.pixels[i] = {static_cast<int>(vertices[i].position.x),
                               static_cast<int>(vertices[i].position.y)};
    }
    for (std::size_t p = 0; p < kPairs.size(); ++p) {
        const SDL_FPoint& a = vertices[static_cast<std::size_t>(kPairs[p].first)].position;
        const SDL_FPoint& b = vertices[static_cast<std::size_t>(kPairs[p].second)].position;
        // Subtracted before cutting, so this can differ from the distance between `pixels`:
        // corners at 0.6 and 2.4 have pixels 0 and 2 but a span of 1.
        footprint.spans[p] = {static_cast<int>(b.x - a.x), static_cast<int>(b.y - a.y)};
        // Each pair takes four bits, x in the lower two and y above them. For pair 1 with equal x
        // and a smaller first y, that is 1 shifted by 4, or 0x10.
        footprint.order |= (comparison(a.x, b.x) | comparison(a.y, b.y) << 2) << (4 * p);
    }
    return footprint;
}

bool DrawFootprint::drawsAsMoved(const DrawFootprint& other, SDL_Point offset, bool software) const {
    if (picture != other.picture || blend != other.blend || !sameColour(colour, other.colour) ||
        order != other.order || clip.has_value() != other.clip.has_value()) {
        return false;
    }
    for (std::size_t i = 0; i < uv.size(); ++i) {
        if (!samePoint(uv[i], other.uv[i]) || (!software && !samePoint(corners[i], other.corners[i])) ||
            pixels[i].x + offset.x != other.pixels[i].x || pixels[i].y + offset.y != other.pixels[i].y) {
            return false;
        }
    }
    for (std::size_t p = 0; p < spans.size(); ++p) {
        if (spans[p].x != other.spans[p].x || spans[p].y != other.spans[p].y) {
            return false;
        }
    }
    return !clip || (clip->x + offset.x == other.clip->x && clip->y + offset.y == other.clip->y &&
                     clip->w == other.clip->w && clip->h == other.clip->h);
}

bool DrawFootprint::liesWithin(int width, int height) const {
    const auto [left, right] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x, pixels[3].x});
    const auto [top, bottom] = std::minmax({pixels[0].y, pixels[1].y, pixels[2].y, pixels[3].y});
    // The right and bottom edges must stay below the size, so a quad from 0 to 100 on a target 100
    // wide is not within.
    return left >= 0 && top >= 0 && right < width && bottom < height;
}

SDL_Point DrawFootprint::offsetTo(const DrawFootprint& other) const {
    return {other.pixels[0].x - pixels[0].x, other.pixels[0].y - pixels[0].y};
}

} // namespace platform
