// The atlas file of the client's content: one picture with named regions, which layouts and
// clips draw by name. Layout of the file:
//   "VXATLAS1"                  8 bytes
//   region list length N        4 bytes, little-endian
//   region list                 N bytes of UTF-8 JSON:
//                               {"regions": [{"name": "btn_ok", "x": 0, "y": 0, "width": 64, "height": 32},
//                               ...]}
//   picture                     the rest of the file (a PNG), decoded later by the renderer
// Read by AtlasLoader; made by the content tools.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AtlasRegion {
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class TextureAtlas {
public:
    static constexpr std::string_view kMagic = "VXATLAS1";

    // The atlas described by the file's bytes, or nothing with the reason in error.
    static std::optional<TextureAtlas> parse(std::span<const std::uint8_t> file, std::string& error);

    const std::vector<AtlasRegion>& regions() const { return m_regions; }
    // The first region of that name, or nullptr.
    const AtlasRegion* region(std::string_view name) const;

    // Where the picture lies inside the file's bytes.
    std::size_t imageOffset() const { return m_imageOffset; }
    std::size_t imageSize() const { return m_imageSize; }

private:
    std::vector<AtlasRegion> m_regions;
    std::size_t m_imageOffset = 0;
    std::size_t m_imageSize = 0;
};

} // namespace platform
