// Draws the sample content's mech pictures (content/res/vexar/): our own placeholder art, for
// each art id its big card picture (vexarID_big.atf, PNG bytes under the name the mech table
// gives) and its small icon (vexarID_small.png). The silhouette follows the mech's book series
// (0 a squat drone, 1 a broad walker, 2 a slim flyer with wings, 3 a tank on treads, 4 and above
// a heavy round frame), the colours follow the art id's place in the list, and the id is written in
// seven-segment digits at the bottom, so a screenshot tells every mech and series apart.
//
//   vexar_mechart OUTPUT_FOLDER ID:SERIES...
//
// The pictures are checked in; run the build target vexar_mechart_content after changing this
// drawing or the list in tools/CMakeLists.txt.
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

// There is no alpha here, and pixels start out black.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// A canvas that clips: fill and ellipse skip whatever lies outside, and digit draws through fill,
// so callers may pass boxes that reach over the edge.
class Picture {
public:
    Picture(int width, int height)
        : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    void fill(int x, int y, int width, int height, Colour colour) {
        // Clipping both ends of the range keeps index within the pixels: x = -5 with width 20
        // touches columns 0 to 14. A width or height of zero or less draws nothing.
        for (int row = std::max(y, 0); row < std::min(y + height, m_height); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + width, m_width); ++column) {
                m_pixels[index(column, row)] = colour;
            }
        }
    }
    // The ellipse inside the box.
    void ellipse(int x, int y, int width, int height, Colour colour) {
        // The radii come from the whole box and not its clipped part, so an ellipse cut by the
        // edge keeps its form.
        const double rx = width / 2.0;
        const double ry = height / 2.0;
        for (int row = std::max(y, 0); row < std::min(y + height, m_height); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + width, m_width); ++column) {
                // Measures from the pixel's centre, in units of the radius: in a box 10 wide the
                // first column gives (0.5 - 5) / 5 = -0.9.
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
        // Strokes are at least 2 pixels thick, so digits stay readable in the small icon: a digit
        // 5 wide would otherwise get strokes of 1.
        const int t = std::max(2, width / 5);
        const int half = height / 2;
        // The order must follow the bits of the table above, since the loop below uses one number
        // for both the bit and the box.
        const std::array<std::array<int, 4>, 7> boxes = {{{x, y, width, t},
                                                          {x + width - t, y, t, half},
                                                          {x + width - t, y + half, t, height - half},
                                                          {x, y + height - t, width, t},
                                                          {x, y + half, t, height - half},
                                                          {x, y, t, half},
                                                          {x, y + half - t / 2, width, t}}};
        // A value above 9 shows its last digit, 13 drawing a 3; a negative value would give an
        // index outside the table.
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
        // Each row takes three bytes per pixel and one for its filter type.
        raw.reserve(static_cast<std::size_t>(m_height) * static_cast<std::size_t>(m_width * 3 + 1));
        for (int row = 0; row < m_height; ++row) {
            raw.push_back(0);
            for (int column = 0; column < m_width; ++column) {
                const Colour& pixel = m_pixels[index(column, row)];
                raw.insert(raw.end(), {pixel.r, pixel.g, pixel.b});
            }
        }
        uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
        std::vector<std::uint8_t> packed(packedSize);
        if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) !=
            Z_OK) {
            // An empty result means failure; write refuses empty bytes, and so main gets to report
            // it.
            return {};
        }
        packed.resize(packedSize);

        std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        std::vector<std::uint8_t> header;
        appendBigEndian(header, static_cast<std::uint32_t>(m_width));
        appendBigEndian(header, static_cast<std::uint32_t>(m_height));
        // 8 bits per channel and colour type 2, plain RGB, matching the three bytes per pixel
        // pushed above.
        header.insert(header.end(), {8, 2, 0, 0, 0});
        appendChunk(file, "IHDR", header);
        appendChunk(file, "IDAT", packed);
        appendChunk(file, "IEND", {});
        return file;
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    static void appendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    static void appendChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data) {
        appendBigEndian(file, static_cast<std::uint32_t>(data.size()));
        // Marks where the checksum begins: at the type, behind the length, which it leaves out.
        const std::size_t typeAt = file.size();
        file.insert(file.end(), type, type + 4);
        file.insert(file.end(), data.begin(), data.end());
        const uLong crc = crc32(0, file.data() + typeAt, static_cast<uInt>(file.size() - typeAt));
        appendBigEndian(file, static_cast<std::uint32_t>(crc));
    }

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

// A colour at the hue (degrees), with its channels between low and high.
Colour colourAt(std::uint32_t hue, std::uint8_t low, std::uint8_t high) {
    const auto channel = [&](std::uint32_t offset) {
        // Each channel is brightest where hue plus offset meets 0 and darkest half a turn away,
        // and the modulo lets callers pass hues beyond 360. Hue 0 with 20 to 90 gives red 90,
        // while green and blue, both 120 degrees away, get 90 - 70 * 120 / 180 = 44. Blue peaks at
        // hue 120 and green at 240.
        const std::uint32_t distance = (hue + offset) % 360u;
        const std::uint32_t d = distance > 180u ? 360u - distance : distance;
        // The arithmetic is unsigned, so low must not exceed high.
        return static_cast<std::uint8_t>(high - (high - low) * d / 180u);
    };
    return {channel(0), channel(120), channel(240)};
}

// The colours of one mech, all derived from its hue. mechPicture fills them by position, so the
// order of the fields matters.
struct Palette {
    Colour background;
    Colour armour;
    Colour trim;
    Colour eye;
};

// The mech's silhouette in a picture of width x height, scaled from a 160 x 200 design.
void drawMech(Picture& picture, int width, int height, std::uint32_t series, const Palette& colours) {
    // Multiplies before dividing, so whole numbers lose little: at 80 wide, 45 becomes 3600 / 160
    // = 22. At 160 x 200 the design is drawn unchanged.
    const auto sx = [&](int x) { return x * width / 160; };
    const auto sy = [&](int y) { return y * height / 200; };
    const auto box = [&](int x, int y, int w, int h, Colour colour) {
        // At least one pixel each way, so that a thin part does not vanish in a small picture.
        picture.fill(sx(x), sy(y), std::max(1, sx(w)), std::max(1, sy(h)), colour);
    };
    const auto oval = [&](int x, int y, int w, int h, Colour colour) {
        picture.ellipse(sx(x), sy(y), std::max(1, sx(w)), std::max(1, sy(h)), colour);
    };
    // Covers the whole picture first. Later parts paint over earlier ones, so the order of the
    // calls below decides what is in front.
    box(0, 0, 160, 200, colours.background);
    switch (std::min<std::uint32_t>(series, 4)) {
    case 0:
        oval(40, 60, 80, 70, colours.armour);
        box(30, 125, 20, 30, colours.trim);
        box(110, 125, 20, 30, colours.trim);
        oval(66, 80, 28, 20, colours.eye);
        break;
    case 1:
        // Drawn before the body, which hides the bar's middle and leaves a shoulder on either
        // side, 20 to 44 and 115 to 139.
        box(20, 50, 120, 24, colours.trim);
        box(45, 40, 70, 80, colours.armour);
        box(62, 14, 36, 28, colours.armour);
        box(68, 22, 24, 8, colours.eye);
        box(50, 120, 22, 50, colours.trim);
        box(88, 120, 22, 50, colours.trim);
        box(10, 74, 22, 50, colours.armour);
        box(128, 74, 22, 50, colours.armour);
        break;
    case 2:
        box(4, 60, 50, 14, colours.trim);
        box(106, 60, 50, 14, colours.trim);
        box(58, 40, 44, 90, colours.armour);
        oval(64, 14, 32, 32, colours.armour);
        box(70, 24, 20, 6, colours.eye);
        box(62, 130, 12, 44, colours.trim);
        box(86, 130, 12, 44, colours.trim);
        break;
    case 3:
        // The treads start at 120 and the hull ends at 124, so drawing the hull second covers the
        // joint.
        box(14, 120, 132, 40, colours.trim);
        box(30, 76, 100, 48, colours.armour);
        box(60, 40, 40, 40, colours.armour);
        box(96, 54, 56, 10, colours.trim);
        box(68, 50, 24, 8, colours.eye);
        break;
    default:
        oval(22, 36, 116, 110, colours.armour);
        oval(56, 12, 48, 40, colours.trim);
        oval(66, 22, 28, 16, colours.eye);
        box(36, 136, 34, 36, colours.trim);
        box(90, 136, 34, 36, colours.trim);
        // Comes after the round armour, because the stripe lies wholly within it and would
        // otherwise be painted over.
        box(74, 60, 12, 60, colours.trim);
        break;
    }
}

// Writes the text centred near the bottom edge. The text may hold decimal digits only, since each
// character becomes a value by subtracting '0'.
void drawDigits(Picture& picture, int width, int height, const std::string& text, Colour colour) {
    const int digitWidth = std::max(4, width / 14);
    const int digitHeight = std::max(6, height / 9);
    const int gap = std::max(1, digitWidth / 3);
    // The last digit needs no gap behind it, hence the + gap. At 160 wide a digit takes 11 and a
    // gap 3, so "104" is 39 wide and starts at 60. Even ten digits, the longest a 32-bit id can
    // be, take 137 and fit.
    int x = (width - static_cast<int>(text.size()) * (digitWidth + gap) + gap) / 2;
    // At height 200 this is 200 - 22 - 4 = 174, just where the longest legs, those of series 2,
    // end. Taller digits or longer legs would make the two collide.
    const int y = height - digitHeight - std::max(2, height / 50);
    for (const char c : text) {
        picture.digit(x, y, digitWidth, digitHeight, c - '0', colour);
        x += digitWidth + gap;
    }
}

// Draws one picture from scratch at the size asked for; the icon is not a shrunken copy of the
// card. The digits come last so that no part of the mech covers them.
std::vector<std::uint8_t> mechPicture(int width, int height, std::uint32_t id, std::uint32_t series,
                                      std::uint32_t hue) {
    Picture picture(width, height);
    // The armour sits opposite the background on the colour wheel, and its darkest channel value,
    // 90, is the background's brightest, so the figure stands out at any hue.
    const Palette colours{colourAt(hue, 20, 90), colourAt(hue + 180, 90, 230), colourAt(hue + 90, 60, 200),
                          colourAt(hue + 30, 120, 255)};
    drawMech(picture, width, height, series, colours);
    drawDigits(picture, width, height, std::to_string(id), Colour{255, 255, 255});
    return picture.png();
}

// False when there is nothing to write or the stream reports an error.
bool write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    return !bytes.empty() &&
           out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Accepts only a text that is a number from end to end: "12x", an empty text and anything above
// 4294967295 are refused.
bool parse(std::string_view text, std::uint32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vexar_mechart OUTPUT_FOLDER ID:SERIES...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // At least 1, because the usage check demands one pair, so the divisions by count below are
    // sound.
    const auto count = static_cast<std::uint32_t>(argc - 2);
    for (int argument = 2; argument < argc; ++argument) {
        const std::string_view text = argv[argument];
        const std::size_t colon = text.find(':');
        std::uint32_t id = 0;
        std::uint32_t series = 0;
        // Splits at the first colon, so "7:2:1" leaves "2:1" as the series and is refused.
        // Pictures of the pairs before a bad one are already written by then.
        if (colon == std::string_view::npos || !parse(text.substr(0, colon), id) ||
            !parse(text.substr(colon + 1), series)) {
            std::cerr << "vexar_mechart: not ID:SERIES: " << text << "\n";
            return 2;
        }
        // Steps through the colour wheel five places at a time so that neighbours in the list
        // differ clearly: with 12 pairs the hues run 0, 150, 300, 90. Each hue comes up once as
        // long as the count is not a multiple of 5; with 10 pairs only 0 and 180 would appear. The
        // count enters the sum, so adding a pair recolours the others.
        const auto hue = static_cast<std::uint32_t>(argument - 2) * 5u % count * 360u / count;
        const std::string base = "vexar" + std::to_string(id);
        // Both pictures share id, series and hue, so the icon matches its card. If the first
        // cannot be written, the second is not tried.
        if (!write(folder / (base + "_big.atf"), mechPicture(160, 200, id, series, hue)) ||
            !write(folder / (base + "_small.png"), mechPicture(80, 100, id, series, hue))) {
            std::cerr << "vexar_mechart: cannot write the pictures of " << base << "\n";
            return 1;
        }
    }
    return 0;
}
