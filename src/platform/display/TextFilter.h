// A filter of a text field: a dark outline or a soft glow drawn around the glyphs, so that text
// stays readable over bright art. The renderer draws, from the bottom up: the glows (around the
// glyphs with their outlines), the outlines (larger ones lower), then the glyphs.
#pragma once

#include <cstdint>

namespace platform {

struct TextFilter {
    enum class Kind { Outline, Glow };

    Kind kind = Kind::Outline;
    // 0xRRGGBB.
    std::uint32_t colour = 0x000000;
    // In the text's pixels: how thick the outline is, or how far the glow spreads.
    double size = 2.0;
    // 0 to 1.
    double alpha = 1.0;

    bool operator==(const TextFilter&) const = default;
};

} // namespace platform
