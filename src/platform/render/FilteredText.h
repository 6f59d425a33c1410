// The picture of one piece of text with the filters of its text field (TextFilter), composed in
// one ARGB surface: the glyphs and their outlines as SDL_ttf draws them (an outline by a font
// opened with that outline), the glows spread in software from the outlined glyphs. Used by
// DisplayRenderer.
#pragma once

#include "platform/display/TextFilter.h"
#include "platform/render/FontLibrary.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

struct FilteredText {
    struct Deleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter>;

    // Null when the text cannot be drawn (no font, nothing to draw).
    SurfacePtr surface;
    // How far right and down of the surface's corner the glyphs' own picture begins.
    int inset = 0;

    static FilteredText render(FontLibrary& fonts, FontFace face, int size, const std::string& text,
                               std::uint32_t colour, std::span<const TextFilter> filters);
};

} // namespace platform
