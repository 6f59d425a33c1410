// Draws the sample content's pilot portraits (content/res/pilot/pilotID.png): our own placeholder
// art, one picture per pilot id, distinct and never blank. The background and the suit take
// their colours from the id's place in the list (spread around the colour wheel), a helmet with
// its visor stands over the shoulders, and the id is written in seven-segment digits along the
// bottom, so a screenshot tells the pilots apart.
//
//   vexar_portraits OUTPUT_FOLDER ID...
//
// The portraits are checked in; run the build target vexar_portraits_content after changing
// this drawing or the list of ids in tools/CMakeLists.txt.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

namespace {

constexpr int SIZE = 104;

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

class Picture {
public:
    Picture() : m_pixels(static_cast<std::size_t>(SIZE) * SIZE) {}

    void fill(int x, int y, int width, int height, Colour colour) {
        for (int row = std::max(y, 0); row < std::min(y + height, SIZE); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + width, SIZE); ++column) {
                m_pixels[index(column, row)] = colour;
            }
        }
    }
    // The ellipse inside the box.
    void ellipse(int x, int y, int width, int height, Colour colour) {
        const double rx = width / 2.0;
        const double ry = height / 2.0;
        for (int row = std::max(y, 0); row < std::min(y + height, SIZE); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + width, SIZE); ++column) {
                const double dx = (column + 0.5 - x - rx) / rx;
                const double dy = (row + 0.5 - y - ry) / ry;
                if (dx * dx + dy * dy <= 1.0) {
                    m_pixels[index(column, row)] = colour;
                }
            }
        }
    }
    // A seven-segment digit in a box of width x height.
    void digit(int x, int y, int width, int height, int value, Colour colour) {
        // Segments a to g, as bits 0 to 6.
        static constexpr std::array<std::uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                                  0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        const int t = std::max(2, width / 5);
        const int half = height / 2;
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

    // The picture as PNG bytes: 8-bit RGB, no interlace, every row unfiltered.
    std::vector<std::uint8_t> png() const {
        std::vector<std::uint8_t> raw;
        raw.reserve(static_cast<std::size_t>(SIZE) * (SIZE * 3 + 1));
        for (int row = 0; row < SIZE; ++row) {
            raw.push_back(0);
            for (int column = 0; column < SIZE; ++column) {
                const Colour& pixel = m_pixels[index(column, row)];
                raw.insert(raw.end(), {pixel.r, pixel.g, pixel.b});
            }
        }
        uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
        std::vector<std::uint8_t> packed(packedSize);
        if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) !=
            Z_OK) {
            return {};
        }
        packed.resize(packedSize);

        std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        std::vector<std::uint8_t> header;
        appendBigEndian(header, SIZE);
        appendBigEndian(header, SIZE);
        header.insert(header.end(), {8, 2, 0, 0, 0});
        appendChunk(file, "IHDR", header);
        appendChunk(file, "IDAT", packed);
        appendChunk(file, "IEND", {});
        return file;
    }

private:
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y) * SIZE + static_cast<std::size_t>(x); }

    static void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    static void appendChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data) {
        appendBigEndian(file, static_cast<std::uint32_t>(data.size()));
        const std::size_t typeAt = file.size();
        file.insert(file.end(), type, type + 4);
        file.insert(file.end(), data.begin(), data.end());
        const uLong crc = crc32(0, file.data() + typeAt, static_cast<uInt>(file.size() - typeAt));
        appendBigEndian(file, static_cast<std::uint32_t>(crc));
    }

    std::vector<Colour> m_pixels;
};

// A colour at the hue (degrees), with its channels between low and high.
Colour colourAt(std::uint32_t hue, std::uint8_t low, std::uint8_t high) {
    const auto channel = [&](std::uint32_t offset) {
        const std::uint32_t distance = (hue + offset) % 360u;
        const std::uint32_t d = distance > 180u ? 360u - distance : distance;
        return static_cast<std::uint8_t>(high - (high - low) * d / 180u);
    };
    return {channel(0), channel(120), channel(240)};
}

// The hue spreads the portraits of one run around the colour wheel, neighbours far apart.
Picture portraitOf(std::uint32_t id, std::uint32_t hue) {
    Picture picture;
    const Colour background = colourAt(hue, 30, 110);
    const Colour suit = colourAt(hue + 150, 60, 220);
    const Colour helmet{200, 205, 215};
    const Colour visor = colourAt(hue + 60, 20, 255);
    const Colour digits{255, 255, 255};
    picture.fill(0, 0, SIZE, SIZE, background);
    picture.ellipse(10, 62, 84, 60, suit);
    picture.ellipse(28, 12, 48, 54, helmet);
    picture.fill(34, 30, 36, 12, visor);
    picture.fill(0, 80, SIZE, 24, background);
    const std::string text = std::to_string(id);
    const int width = 12;
    const int gap = 4;
    int x = (SIZE - static_cast<int>(text.size()) * (width + gap) + gap) / 2;
    for (const char c : text) {
        picture.digit(x, 82, width, 18, c - '0', digits);
        x += width + gap;
    }
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vexar_portraits OUTPUT_FOLDER ID...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto count = static_cast<std::uint32_t>(argc - 2);
    for (int argument = 2; argument < argc; ++argument) {
        const std::string_view text = argv[argument];
        std::uint32_t id = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (error != std::errc() || end != text.data() + text.size()) {
            std::cerr << "vexar_portraits: not a pilot id: " << text << "\n";
            return 2;
        }
        const auto place = static_cast<std::uint32_t>(argument - 2) * 7u % count;
        const auto bytes = portraitOf(id, place * 360u / count).png();
        const auto file = folder / ("pilot" + std::string(text) + ".png");
        std::ofstream out(file, std::ios::binary);
        if (bytes.empty() || !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            std::cerr << "vexar_portraits: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
