// A text measurer with the real metrics of the fonts the renderer draws with, so that text
// fields wrap, shrink and align as their text is drawn. Installed with TextField::setMeasurer
// where the client draws (the desktop window); tests of layout arithmetic keep the fixed one.
#pragma once

#include "platform/display/TextMeasurer.h"

#include <memory>

namespace platform {

class FontLibrary;

class TtfTextMeasurer final : public TextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<FontLibrary> fonts);

    // The advance in the face that draws the character (see FontLibrary::faceDrawing).
    double advance(char32_t character, const std::string& font, double size) const override;
    // The line skip of the font's own face.
    double lineHeight(const std::string& font, double size) const override;

private:
    std::shared_ptr<FontLibrary> m_fonts;
};

} // namespace platform
