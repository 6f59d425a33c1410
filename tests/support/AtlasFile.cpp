/*
 * Assembles an atlas file in memory from the magic, the region list's length, the list and the
 * picture.
 */
#include "support/AtlasFile.h"

#include "platform/loader/TextureAtlas.h"

namespace testsupport {

std::vector<std::uint8_t> atlasFile(const std::string& regionList, const std::string& picture,
                                    std::optional<std::uint32_t> declaredLength) {
    const auto magic = platform::TextureAtlas::kMagic;
    std::vector<std::uint8_t> file(magic.begin(), magic.end());
    const std::uint32_t length = declaredLength.value_or(static_cast<std::uint32_t>(regionList.size()));
    // Writes the length low byte first, whatever the host's byte order: 300 (0x12c) becomes 2c 01
    // 00 00. A declared length changes only this field, never the list.
    for (int shift = 0; shift < 32; shift += 8) {
        file.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    file.insert(file.end(), regionList.begin(), regionList.end());
    file.insert(file.end(), picture.begin(), picture.end());
    return file;
}

} // namespace testsupport
