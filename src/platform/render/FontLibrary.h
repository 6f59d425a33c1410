// The fonts text is measured and drawn with: Debian's DejaVu Sans (and its bold cut) and
// WenQuanYi Micro Hei. A layout's font name picks one of them (faceFor); a character the picked
// font lacks comes from the other one, so Chinese text shows in any font and Latin text in the
// Chinese ones. Fonts are opened on first use, once per whole pixel size. Used by the
// renderer and by TtfTextMeasurer.
#pragma once

#include <SDL_ttf.h>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace platform {

enum class FontFace { Sans, SansBold, Chinese };

// Where the font files lie; Debian's places by default.
struct FontFiles {
    std::string sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string sansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string chinese = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

class FontLibrary {
public:
    explicit FontLibrary(FontFiles files = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face a layout font name is drawn in: the Chinese fonts the layouts name (and the
    // client's own font names) in WenQuanYi Micro Hei, "Arial Rounded MT Bold" in DejaVu Sans
    // Bold, every other name in DejaVu Sans.
    static FontFace faceFor(std::string_view fontName);
    // Sizes are drawn at whole pixels, at least 1.
    static int pixelSize(double size);

    // The font of the face at the size, or nullptr when its file cannot be opened (logged once).
    // With an outline of some pixels, SDL_ttf draws the glyphs' outlines that thick instead of
    // the glyphs; such a font is opened apart, so the plain one keeps its metrics.
    TTF_Font* font(FontFace face, int pixelSize, int outline = 0);
    // The face that draws the character: the preferred one, or the other when only that one has
    // the glyph.
    FontFace faceDrawing(char32_t character, FontFace preferred, int pixelSize);
    // How far the pen moves past the character in the face, in pixels.
    double advance(char32_t character, FontFace face, int pixelSize);

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };
    using Key = std::tuple<FontFace, int, int>;

    const std::string& fileOf(FontFace face) const;

    FontFiles m_files;
    bool m_ready = false;
    std::map<Key, std::unique_ptr<TTF_Font, Closer>> m_fonts;
    std::set<FontFace> m_missing;
    std::unordered_map<std::uint64_t, double> m_advances;
};

} // namespace platform
