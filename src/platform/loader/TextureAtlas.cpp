/*
 * Reads an atlas file into a list of named regions and the position of its picture. parse() checks
 * the header, the region list and the picture in that order and stops at the first fault with a
 * reason; one bad region refuses the whole atlas. The picture is neither copied nor decoded, so
 * its offset and size mean something only together with the bytes that were parsed.
 */
#include "platform/loader/TextureAtlas.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

constexpr std::size_t kLengthBytes = 4;
// 8 bytes of magic and 4 of length, so the region list starts at byte 12.
constexpr std::size_t kHeaderBytes = TextureAtlas::kMagic.size() + kLengthBytes;

// Gives the same value on any machine: 2C 01 00 00 is 44 + 256 = 300. Each byte is widened before
// the shift, as a plain int would overflow when the top byte is 128 or more.
std::uint32_t readLittleEndian32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool readCoordinate(const nlohmann::json& region, const char* key, std::int32_t minimum, std::int32_t& out) {
    const auto found = region.find(key);
    if (found == region.end() || !found->is_number_integer()) {
        return false;
    }
    // An unsigned number too large for 64 signed bits turns negative here and then fails the
    // minimum, which is 0 or 1 for the callers. A number written as 1.0 was already refused above
    // as not an integer.
    const auto value = found->get<std::int64_t>();
    if (value < minimum || value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

std::optional<AtlasRegion> readRegion(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    AtlasRegion region;
    region.name = name->get<std::string>();
    if (!readCoordinate(entry, "x", 0, region.x) || !readCoordinate(entry, "y", 0, region.y) ||
        !readCoordinate(entry, "width", 1, region.width) ||
        !readCoordinate(entry, "height", 1, region.height)) {
        return std::nullopt;
    }
    return region;
}

} // namespace

std::optional<TextureAtlas> TextureAtlas::parse(std::span<const std::uint8_t> file, std::string& error) {
    // The size is tested first, so the magic and the length are read only when all 12 bytes are
    // there.
    if (file.size() < kHeaderBytes ||
        std::string_view(reinterpret_cast<const char*>(file.data()), kMagic.size()) != kMagic) {
        error = "not an atlas file";
        return std::nullopt;
    }
    const std::size_t listBytes = readLittleEndian32(file.data() + kMagic.size());
    // Compared by subtraction, which cannot wrap since the size is at least 12. In a file of 100
    // bytes a list of 88 passes here but leaves no picture and is refused at the end.
    if (listBytes > file.size() - kHeaderBytes) {
        error = "atlas region list runs past the end of the file";
        return std::nullopt;
    }
    const auto* listBegin = file.data() + kHeaderBytes;
    // The last argument turns exceptions off: broken JSON gives a discarded value, which is tested
    // below before the iterator is used.
    const auto list = nlohmann::json::parse(listBegin, listBegin + listBytes, nullptr, false);
    const auto regions = list.is_object() ? list.find("regions") : list.end();
    if (list.is_discarded() || regions == list.end() || !regions->is_array()) {
        error = "atlas region list is not a JSON object with a \"regions\" array";
        return std::nullopt;
    }
    TextureAtlas atlas;
    for (const auto& entry : *regions) {
        auto region = readRegion(entry);
        if (!region) {
            // The regions read so far number the faulty one, counted from 0: the third entry is
            // "region 2".
            error = "atlas region " + std::to_string(atlas.m_regions.size()) +
                    " needs a name and whole numbers x, y >= 0 and width, height >= 1";
            return std::nullopt;
        }
        atlas.m_regions.push_back(std::move(*region));
    }
    // With a list of 300 bytes in a file of 1000, the picture starts at 312 and has 688 bytes.
    atlas.m_imageOffset = kHeaderBytes + listBytes;
    atlas.m_imageSize = file.size() - atlas.m_imageOffset;
    if (atlas.m_imageSize == 0) {
        error = "atlas file holds no picture";
        return std::nullopt;
    }
    return atlas;
}

// parse() accepts repeated names, and the search in file order hides the later ones. The pointer
// leads into this atlas and must not outlive it.
const AtlasRegion* TextureAtlas::region(std::string_view name) const {
    for (const auto& candidate : m_regions) {
        if (candidate.name == name) {
            return &candidate;
        }
    }
    return nullptr;
}

} // namespace platform
