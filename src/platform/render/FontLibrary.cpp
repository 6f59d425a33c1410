/*
 * Opens fonts on demand and answers which face draws a character and how wide it is. `font` is the
 * one place that opens files, and `faceDrawing` and `advance` go through it, so a face that fails
 * to open is handled alike in both. Opened fonts, failed faces and measured advances are
 * remembered for the life of the library. The library owns the fonts, so the pointers it hands out
 * end with it.
 */
#include "platform/render/FontLibrary.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// The fonts the layouts name for Chinese text, and the client's own names for its fonts.
constexpr std::array<std::string_view, 9> kChineseFonts{
    "迷你简菱心",   "方正综艺_GBK",    "微软雅黑",
    "FZZongYi-M05", "Microsoft YaHei", "Droid Sans Fallback Regular",
    "font_mnjlx",   "font_wryh",       "font_hkyt"};
constexpr int kLargestSize = 1024;
constexpr double kTabSpaces = 4.0;

// The character fills the upper half, with the face from bit 16 and the size below it. Sizes must
// stay under 65536 to keep out of the face's bits; `pixelSize` gives at most 1024.
std::uint64_t advanceKey(char32_t character, FontFace face, int size) {
    return static_cast<std::uint64_t>(character) << 32 | static_cast<std::uint64_t>(face) << 16 |
           static_cast<std::uint64_t>(size);
}

} // namespace

void FontLibrary::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontLibrary::FontLibrary(FontFiles files) : m_files(std::move(files)) {
    m_ready = TTF_Init() == 0;
    if (!m_ready) {
        logError(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // The fonts have to be closed before `TTF_Quit`, and the map would otherwise outlive this
    // body.
    m_fonts.clear();
    if (m_ready) {
        TTF_Quit();
    }
}

FontFace FontLibrary::faceFor(std::string_view fontName) {
    if (std::find(kChineseFonts.begin(), kChineseFonts.end(), fontName) != kChineseFonts.end()) {
        return FontFace::Chinese;
    }
    return fontName == "Arial Rounded MT Bold" ? FontFace::SansBold : FontFace::Sans;
}

int FontLibrary::pixelSize(double size) {
    // Written as a negation so that NaN gives 1 too.
    if (!(size >= 1.0)) {
        return 1;
    }
    return static_cast<int>(std::lround(std::min(size, static_cast<double>(kLargestSize))));
}

const std::string& FontLibrary::fileOf(FontFace face) const {
    switch (face) {
    case FontFace::Sans:
        return m_files.sans;
    case FontFace::SansBold:
        return m_files.sansBold;
    case FontFace::Chinese:
        return m_files.chinese;
    }
    return m_files.sans;
}

TTF_Font* FontLibrary::font(FontFace face, int size, int outline) {
    if (!m_ready || m_missing.contains(face)) {
        return nullptr;
    }
    const Key key{face, size, outline};
    if (const auto found = m_fonts.find(key); found != m_fonts.end()) {
        return found->second.get();
    }
    TTF_Font* opened = TTF_OpenFont(fileOf(face).c_str(), size);
    if (opened == nullptr) {
        logError("fonts: cannot open " + fileOf(face) + ": " + TTF_GetError());
        // One failure rules out the face at every size and outline, so the file is not tried
        // again.
        m_missing.insert(face);
        return nullptr;
    }
    if (outline > 0) {
        TTF_SetFontOutline(opened, outline);
    }
    m_fonts.emplace(key, opened);
    return opened;
}

FontFace FontLibrary::faceDrawing(char32_t character, FontFace preferred, int size) {
    TTF_Font* own = font(preferred, size);
    if (own != nullptr && TTF_GlyphIsProvided32(own, character) != 0) {
        return preferred;
    }
    const FontFace other = preferred == FontFace::Chinese ? FontFace::Sans : FontFace::Chinese;
    TTF_Font* fallback = font(other, size);
    // When neither font has the glyph, the preferred face stands.
    return fallback != nullptr && TTF_GlyphIsProvided32(fallback, character) != 0 ? other : preferred;
}

double FontLibrary::advance(char32_t character, FontFace face, int size) {
    if (character == U'\t') {
        return kTabSpaces * advance(U' ', face, size);
    }
    if (character < 0x20 || character == 0x7F) {
        return 0.0;
    }
    const std::uint64_t key = advanceKey(character, face, size);
    if (const auto found = m_advances.find(key); found != m_advances.end()) {
        return found->second;
    }
    int advance = 0;
    TTF_Font* drawn = font(face, size);
    if (drawn == nullptr ||
        TTF_GlyphMetrics32(drawn, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        advance = 0;
    }
    // A failed measurement is stored as 0 as well, so it is not repeated.
    m_advances.emplace(key, advance);
    return advance;
}

} // namespace platform
