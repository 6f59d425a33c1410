/*
 * Keeps drawn texts in a map under a key built from everything that decides their pixels. Finding
 * or keeping a text stamps it with the frame, and the clean-up measures age from that stamp.
 */
#include "platform/render/TextPictures.h"

namespace platform {

std::string TextPictures::keyOf(const Look& look) {
    std::string key = std::to_string(static_cast<int>(look.face)) + ':' + std::to_string(look.size) + ':' +
                      std::to_string(look.colour) + ':';
    for (const TextFilter& filter : look.filters) {
        key += std::to_string(static_cast<int>(filter.kind)) + ',' + std::to_string(filter.colour) + ',' +
               std::to_string(filter.size) + ',' + std::to_string(filter.alpha) + ';';
    }
    key += ':';
    // The text comes last because it may itself hold separators: face value 0, size 12, colour
    // 255, no filters and "a:b" give "0:12:255::a:b".
    key += look.text;
    return key;
}

TextPictures::Drawn* TextPictures::find(const std::string& key, std::uint64_t frame) {
    const auto found = m_texts.find(key);
    if (found == m_texts.end()) {
        return nullptr;
    }
    found->second.lastFrame = frame;
    return &found->second;
}

TextPictures::Drawn& TextPictures::keep(std::string key, Drawn drawn, std::uint64_t frame) {
    drawn.lastFrame = frame;
    return m_texts.insert_or_assign(std::move(key), std::move(drawn)).first->second;
}

void TextPictures::dropUnused(std::uint64_t frame, const std::function<void(const Drawn&)>& dropped) {
    std::erase_if(m_texts, [frame, &dropped](const auto& entry) {
        // Adding on the left avoids unsigned wrap-around in the first frames. A text last drawn in
        // frame 20 stays through frame 200 and goes in 201.
        const bool unused = entry.second.lastFrame + KEPT_FRAMES < frame;
        if (unused) {
            dropped(entry.second);
        }
        return unused;
    });
}

} // namespace platform
