/*
 * Turns a saved picture into plain 24-bit pixels: load converts what SDL_image reads to one format
 * and copies it row by row, and the checks then work on that copy with no SDL surface kept.
 */
#include "Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <set>

namespace apptest {

std::optional<Screenshot> Screenshot::load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Surface* pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // SDL ignores a null surface here, so a failed load needs no branch of its own.
    SDL_FreeSurface(loaded);
    if (pixels == nullptr) {
        return std::nullopt;
    }
    Screenshot shot;
    shot.m_width = pixels->w;
    shot.m_height = pixels->h;
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h; ++y) {
        // A row may be padded, so its start is found through the pitch in bytes, not the width.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            // Drops the alpha: 0xFF102030 is kept as 0x102030.
            shot.m_pixels.push_back(row[x] & 0xFFFFFFu);
        }
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    return shot;
}

std::uint32_t Screenshot::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    // Rows lie one after another: at a width of 100, pixel (5, 2) is entry 205.
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                    static_cast<std::size_t>(x)];
}

std::size_t Screenshot::colourCount() const {
    return std::set<std::uint32_t>(m_pixels.begin(), m_pixels.end()).size();
}

} // namespace apptest
