// The pictures of the texts a DisplayRenderer has drawn, one for each text, face, size, colour
// and filters, kept while they are drawn: a frame that draws only what changed leaves the texts
// elsewhere on the screen undrawn, so a text goes only once it has not been drawn for
// KEPT_FRAMES frames.
#pragma once

#include "platform/display/TextFilter.h"
#include "platform/render/DrawnPixels.h"
#include "platform/render/FontLibrary.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class TextPictures {
public:
    static constexpr std::uint64_t KEPT_FRAMES = 180;

    // What decides a text's pixels.
    struct Look {
        std::string_view text;
        FontFace face = FontFace::Sans;
        int size = 0;
        std::uint32_t colour = 0;
        std::span<const TextFilter> filters;
    };
    struct Drawn {
        DrawnPixels pixels;
        // Where the glyphs begin inside the picture, past the filters around them.
        int inset = 0;
        std::uint64_t lastFrame = 0;
    };

    static std::string keyOf(const Look& look);

    // The picture kept under the key, marked drawn in this frame; null when none is kept.
    Drawn* find(const std::string& key, std::uint64_t frame);
    // Keeps the picture under the key, drawn in this frame.
    Drawn& keep(std::string key, Drawn drawn, std::uint64_t frame);
    // Lets go of the texts not drawn for KEPT_FRAMES frames before this one, handing each to
    // `dropped` first.
    void dropUnused(std::uint64_t frame, const std::function<void(const Drawn&)>& dropped);
    std::size_t size() const { return m_texts.size(); }

private:
    std::unordered_map<std::string, Drawn> m_texts;
};

} // namespace platform
