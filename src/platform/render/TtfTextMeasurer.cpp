/*
 * Measures text by rounding the asked size to the font library's whole pixel size and reading the
 * metrics there.
 */
#include "platform/render/TtfTextMeasurer.h"

#include "platform/render/FontLibrary.h"

namespace platform {

TtfTextMeasurer::TtfTextMeasurer(std::shared_ptr<FontLibrary> fonts) : m_fonts(std::move(fonts)) {}

double TtfTextMeasurer::advance(char32_t character, const std::string& font, double size) const {
    const int pixels = FontLibrary::pixelSize(size);
    // The face is chosen per character, so one line may mix advances from several faces.
    const FontFace face = m_fonts->faceDrawing(character, FontLibrary::faceFor(font), pixels);
    return m_fonts->advance(character, face, pixels);
}

double TtfTextMeasurer::lineHeight(const std::string& font, double size) const {
    const int pixels = FontLibrary::pixelSize(size);
    TTF_Font* drawn = m_fonts->font(FontLibrary::faceFor(font), pixels);
    // Without a font, the pixel size stands in as the line height.
    return drawn != nullptr ? TTF_FontLineSkip(drawn) : static_cast<double>(pixels);
}

} // namespace platform
