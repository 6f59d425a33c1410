// An RGB picture the content tools draw their placeholder art into (filled boxes, ellipses and
// seven-segment digits) and write as PNG bytes; used by the art generator vexar_artgen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace vexar::tools {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

class Picture {
public:
    Picture(int width, int height);

    // Parts outside the picture are cut off.
    void fill(int x, int y, int width, int height, Colour colour);
    // The ellipse inside the box.
    void ellipse(int x, int y, int width, int height, Colour colour);
    // A seven-segment digit in a box of width x height.
    void digit(int x, int y, int width, int height, int value, Colour colour);

    // The picture as PNG bytes: 8-bit RGB, no interlace, every row unfiltered; empty when the
    // compression fails.
    std::vector<std::uint8_t> png() const;

private:
    std::size_t index(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

// A colour at the hue (degrees), with its channels between low and high.
Colour colourAt(std::uint32_t hue, std::uint8_t low, std::uint8_t high);

// Writes the bytes to the file; false when there are none or the file cannot be written.
bool writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// The whole text as a decimal number; false when it is not one.
bool parseNumber(std::string_view text, std::uint32_t& value);

// Two decimal numbers written "FIRST:SECOND"; false when the text is not that.
bool parseNumberPair(std::string_view text, std::uint32_t& first, std::uint32_t& second);

} // namespace vexar::tools
