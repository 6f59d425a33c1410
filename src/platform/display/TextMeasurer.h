// How wide characters are and how tall lines are, for text layout. Text fields use one measurer
// for the whole program: by default the deterministic FixedTextMeasurer, so that layout
// arithmetic is the same everywhere; the renderer may install one with real font metrics.
#pragma once

#include <string>

namespace platform {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // How far the pen moves past the character, in pixels, at the font size.
    virtual double advance(char32_t character, const std::string& font, double size) const = 0;
    // The distance between two baselines, in pixels.
    virtual double lineHeight(const std::string& font, double size) const = 0;
};

} // namespace platform
