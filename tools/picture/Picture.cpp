/*
 * Keeps a picture as one row-by-row array of colours, draws into it and encodes it as PNG with
 * zlib. The drawing methods clip to the picture before they touch a pixel, and digits are composed
 * of filled boxes. A failed compression travels as an empty byte vector from png to writeFile,
 * which reports it as false. The remaining functions serve the tools around the picture: colours
 * picked by hue and numbers read from arguments.
 */
#include "Picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <zlib.h>

namespace vexar::tools {

namespace {

// Highest byte first, as PNG wants its numbers: 104 becomes 0, 0, 0, 104.
void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// have four characters; with empty data, as for IEND, the length is 0 and the checksum covers just
// the type.
void appendChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data) {
    appendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    // An index rather than a pointer, because the inserts below may move the vector's storage.
    const std::size_t typeAt = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const uLong crc = crc32(0, file.data() + typeAt, static_cast<uInt>(file.size() - typeAt));
    appendBigEndian(file, static_cast<std::uint32_t>(crc));
}

} // namespace

// Both sizes are widened before the product, so it is not computed in int; neither may be
// negative. The pixels start out black.
Picture::Picture(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Picture::fill(int x, int y, int width, int height, Colour colour) {
    // With x -3 and width 10 the columns run from 0 to 6. A box wholly outside, or without width
    // or height, leaves the loops empty.
    for (int row = std::max(y, 0); row < std::min(y + height, m_height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, m_width); ++column) {
            m_pixels[index(column, row)] = colour;
        }
    }
}

void Picture::ellipse(int x, int y, int width, int height, Colour colour) {
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    for (int row = std::max(y, 0); row < std::min(y + height, m_height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, m_width); ++column) {
            // Measures from the pixel's middle, scaled so that the ellipse becomes a circle of
            // radius 1. In a box 4 wide at x 0, columns 0 and 3 give -0.75 and 0.75, so both sides
            // come out alike. A zero width never reaches this division, as the loop is then empty.
            const double dx = (column + 0.5 - x - rx) / rx;
            const double dy = (row + 0.5 - y - ry) / ry;
            if (dx * dx + dy * dy <= 1.0) {
                m_pixels[index(column, row)] = colour;
            }
        }
    }
}

void Picture::digit(int x, int y, int width, int height, int value, Colour colour) {
    // Segments a to g, as bits 0 to 6.
    static constexpr std::array<std::uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                              0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const int t = std::max(2, width / 5);
    const int half = height / 2;
    // The order has to match the bits of kSegments: box n is drawn when bit n is set. The lower
    // strokes take height - half, so an odd height leaves no gap: height 7 splits into 3 and 4.
    const std::array<std::array<int, 4>, 7> boxes = {{{x, y, width, t},
                                                      {x + width - t, y, t, half},
                                                      {x + width - t, y + half, t, height - half},
                                                      {x, y + height - t, width, t},
                                                      {x, y + half, t, height - half},
                                                      {x, y, t, half},
                                                      {x, y + half - t / 2, width, t}}};
    const std::uint8_t on = kSegments[static_cast<std::size_t>(value % 10)];
    for (std::size_t segment = 0; segment < boxes.size(); ++segment) {
        if ((on >> segment) & 1) {
            const auto& [bx, by, bw, bh] = boxes[segment];
            fill(bx, by, bw, bh, colour);
        }
    }
}

std::vector<std::uint8_t> Picture::png() const {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(m_height) * static_cast<std::size_t>(m_width * 3 + 1));
    for (int row = 0; row < m_height; ++row) {
        // A PNG decoder reads the first byte of each row as its filter type, 0 for none. It is the
        // + 1 in the reserve above: a row of 104 pixels takes 313 bytes.
        raw.push_back(0);
        for (int column = 0; column < m_width; ++column) {
            const Colour& pixel = m_pixels[index(column, row)];
            raw.insert(raw.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    // Starts as the largest size the packed data can need; compress2 replaces it with the size
    // really used, and the resize below cuts the rest off.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) !=
        Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(m_width));
    appendBigEndian(header, static_cast<std::uint32_t>(m_height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});
    return file;
}

// Checks nothing, so callers pass coordinates already inside the picture. In one 104 wide, (3, 2)
// is 2 * 104 + 3 = 211.
std::size_t Picture::index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
}

// Each channel peaks at its own hue and falls evenly to low on the opposite side of the wheel; low
// must not exceed high. Hue 0 between 30 and 110 gives red 110, while green and blue, both 120
// degrees away, get 110 - 80 * 120 / 180 = 57.
Colour colourAt(std::uint32_t hue, std::uint8_t low, std::uint8_t high) {
    const auto channel = [&](std::uint32_t offset) {
        const std::uint32_t distance = (hue + offset) % 360u;
        const std::uint32_t d = distance > 180u ? 360u - distance : distance;
        return static_cast<std::uint8_t>(high - (high - low) * d / 180u);
    };
    return {channel(0), channel(120), channel(240)};
}

// The folder has to exist already, since opening the stream creates only the file.
bool writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    return !bytes.empty() &&
           out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool parseNumber(std::string_view text, std::uint32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end check is what refuses
    // "12x", though value then already holds 12. Empty text, a sign or a number beyond 32 bits
    // fails through error.
    return error == std::errc() && end == text.data() + text.size();
}

bool parseNumberPair(std::string_view text, std::uint32_t& first, std::uint32_t& second) {
    // Splits at the first colon, so "1:2:3" fails on its second part "2:3"; first has been written
    // by then.
    const std::size_t colon = text.find(':');
    return colon != std::string_view::npos && parseNumber(text.substr(0, colon), first) &&
           parseNumber(text.substr(colon + 1), second);
}

} // namespace vexar::tools
