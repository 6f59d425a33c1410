// A PNG the desktop edition saved, read back for checks: its size, the colour of a pixel and
// whether it shows anything at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace apptest {

class Screenshot {
public:
    // Nothing when the file is missing or is no PNG.
    static std::optional<Screenshot> load(const std::filesystem::path& file);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // 0xRRGGBB; 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    // How many colours the picture holds; 1 for a blank one.
    std::size_t colourCount() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

} // namespace apptest
