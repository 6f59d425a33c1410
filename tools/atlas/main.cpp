// Makes an atlas file of the client's content (see src/platform/loader/TextureAtlas.h) from a
// description of simple shapes: rectangles with an optional border, ellipses and seven-segment
// digits, each filling a named region of one RGBA picture.
//
//   vexar_atlas DESCRIPTION.atlas.json OUTPUT.xatf
//
// The description:
//   {"width": 64, "height": 64, "regions": [
//     {"name": "red", "x": 0, "y": 0, "width": 16, "height": 16, "fill": "#FF0000"},
//     {"name": "frame", "x": 0, "y": 16, "width": 24, "height": 24, "fill": "#FFFF00",
//      "border": 8, "borderFill": "#FF00FF"},
//     {"name": "dot", "x": 48, "y": 0, "width": 16, "height": 16, "shape": "ellipse", "fill": "#FFFFFF"},
//     {"name": "num7", "x": 0, "y": 40, "width": 12, "height": 20, "shape": "digit", "digit": 7, "fill":
//     "#FFD700"},
//     {"name": "hp", "x": 16, "y": 40, "width": 24, "height": 24, "fill": "#27AE60", "label": "HP"}]}
// Colours are "#RRGGBB" or "#RRGGBBAA"; what no shape covers stays transparent. A region's
// "label" is written over its shape in block letters, as large as fits inside its border, in
// "labelFill" (white unless given) over a dark shadow, so an icon that stands for a stat or a
// currency says which.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

#include "picture/BlockLetters.h"

namespace {

using Json = nlohmann::json;

// The default alpha of 0 makes a new Picture transparent. Drawing replaces a pixel outright and
// never blends, so a half-transparent fill also replaces what lay beneath it.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// Covers x up to but not including x + width, and the same for y.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The one canvas the regions are drawn on, stored row by row. Neither set nor at checks its
// coordinates, so the caller must keep them inside the picture.
class Picture {
public:
    Picture(int width, int height)
        : m_width(width), m_height(height),
          m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    void set(int x, int y, Colour colour) { m_pixels[index(x, y)] = colour; }
    const Colour& at(int x, int y) const { return m_pixels[index(x, y)]; }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error(message);
}

// Reads a required whole number. A missing key, a text or a fraction such as 16.0 is refused just
// like a number out of range.
int whole(const Json& object, const char* key, int minimum) {
    const auto found = object.find(key);
    // The type test comes first because get would throw its own error on a text. The value is
    // compared as 64 bits before it is narrowed, and the upper limit of 65536 keeps sums such as x
    // + width far from overflowing an int.
    if (found == object.end() || !found->is_number_integer() || found->get<std::int64_t>() < minimum ||
        found->get<std::int64_t>() > 1 << 16) {
        fail(std::string("\"") + key + "\" must be a whole number of at least " + std::to_string(minimum));
    }
    return found->get<int>();
}

Colour colour(const Json& object, const char* key) {
    const auto found = object.find(key);
    const std::string text = found != object.end() && found->is_string() ? found->get<std::string>() : "";
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The length is tested before text[0] is read. from_chars stops at the first character that is
    // no hex digit, so "#12G456" ends at the G, short of the end, and is refused.
    const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     std::from_chars(text.data() + 1, end, value, 16).ptr == end;
    if (!hex) {
        fail(std::string("\"") + key + "\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (text.size() == 7) {
        // A colour without alpha becomes opaque: #27AE60 turns into 0x27AE60FF, and both forms
        // then unpack the same way.
        value = value << 8 | 0xFF;
    }
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

void fillRect(Picture& picture, const Box& box, Colour fill) {
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            picture.set(x, y, fill);
        }
    }
}

// Fills the whole box first and paints the border over it, inwards from the edge. A 24 x 24 box
// with a border of 8 keeps 8 x 8 pixels of fill in the middle; a border of 12 or more would leave
// none.
void drawRect(Picture& picture, const Box& box, const Json& region) {
    fillRect(picture, box, colour(region, "fill"));
    if (!region.contains("border")) {
        return;
    }
    const int border = whole(region, "border", 1);
    const Colour edge = colour(region, "borderFill");
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            const bool nearEdge = x < box.x + border || y < box.y + border ||
                                  x >= box.x + box.width - border || y >= box.y + box.height - border;
            if (nearEdge) {
                picture.set(x, y, edge);
            }
        }
    }
}

// Pixels whose centre lies inside the ellipse the box holds.
void drawEllipse(Picture& picture, const Box& box, Colour fill) {
    const double rx = box.width / 2.0;
    const double ry = box.height / 2.0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            // Scales the box so that the ellipse becomes a circle of radius 1. The 0.5 moves from
            // the pixel's corner to its centre, without which the shape would sit off centre. In a
            // 16 x 16 box the first column has dx = -7.5 / 8 = -0.9375, so the corner pixel sums
            // to 1.76 and stays empty, while the pixel in row 7 sums to 0.88 and is filled.
            const double dx = (x + 0.5 - rx) / rx;
            const double dy = (y + 0.5 - ry) / ry;
            if (dx * dx + dy * dy <= 1.0) {
                picture.set(box.x + x, box.y + y, fill);
            }
        }
    }
}

// The segments a (top), b, c (right, top to bottom), d (bottom), e, f (left, bottom to top), g (middle).
void drawDigit(Picture& picture, const Box& box, int digit, Colour fill) {
    // Entry n lists the segments lit for the digit n, so 7 lights a, b and c. The index is not
    // checked here; drawRegion refuses digits above 9.
    static constexpr std::array<const char*, 10> kSegments{"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                           "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    // A stroke is a fifth of the width but at least one pixel: a box 12 wide gets strokes of 2.
    const int t = std::max(1, box.width / 5);
    // With an odd height the lower half takes the extra row, 21 splitting into 10 and 11, so the
    // upper and lower strokes meet without a gap.
    const int half = box.height / 2;
    const auto segment = [&](char which) -> Box {
        switch (which) {
        case 'a':
            return {box.x, box.y, box.width, t};
        case 'b':
            return {box.x + box.width - t, box.y, t, half};
        case 'c':
            return {box.x + box.width - t, box.y + half, t, box.height - half};
        case 'd':
            return {box.x, box.y + box.height - t, box.width, t};
        case 'e':
            return {box.x, box.y + half, t, box.height - half};
        case 'f':
            return {box.x, box.y, t, half};
        default:
            // The middle bar straddles the dividing line: at height 20 and stroke 2 it covers rows
            // 9 and 10.
            return {box.x, box.y + half - t / 2, box.width, t};
        }
    };
    // Segments share their corner pixels, which does no harm even with a translucent fill, because
    // each write replaces the pixel.
    for (const char* which = kSegments[static_cast<std::size_t>(digit)]; *which != '\0'; ++which) {
        fillRect(picture, segment(*which), fill);
    }
}

// Writes the label centred in the box at the largest whole cell size that fits. It must run after
// the shape, whose pixels it covers.
void drawLabel(Picture& picture, const Box& box, const Json& region) {
    const std::string label = region["label"].is_string() ? region["label"].get<std::string>() : "";
    if (label.empty() || !vexar::tools::hasLetters(label)) {
        fail("\"label\" must be a text of block letters, digits and + - % . / ! ?");
    }
    const int inset = region.contains("border") ? whole(region, "border", 1) : 0;
    // Takes off the border on both sides and two more pixels, which leave the shadow, one pixel
    // further right and down than the letters, a place to fall. An unbordered region 24 wide
    // offers 22.
    const int roomWide = box.width - 2 * inset - 2;
    const int roomHigh = box.height - 2 * inset - 2;
    const int cell = std::min(roomWide / vexar::tools::lettersWidth(label, 1), roomHigh / vexar::tools::LETTER_ROWS);
    // A wide border can bring the room to zero or below, and a long label can need more cells than
    // there are pixels; both end here.
    if (cell < 1) {
        fail("the label \"" + label + "\" does not fit inside the region");
    }
    const Colour fill = region.contains("labelFill") ? colour(region, "labelFill") : Colour{255, 255, 255, 255};
    const Colour shadow{20, 20, 24, 255};
    const int x = box.x + (box.width - vexar::tools::lettersWidth(label, cell)) / 2;
    const int y = box.y + (box.height - vexar::tools::LETTER_ROWS * cell) / 2;
    // The shadow one pixel down and right, then the letters over it.
    for (const auto& layer : {std::pair{shadow, 1}, std::pair{fill, 0}}) {
        const Colour& ink = layer.first;
        const int offset = layer.second;
        // The whole label is drawn in one ink before the next, so no letter's shadow lands on the
        // letter beside it.
        vexar::tools::forEachLetterCell(label, cell, [&](int left, int top) {
            fillRect(picture, Box{x + left + offset, y + top + offset, cell, cell}, ink);
        });
    }
}

// Draws one region and returns its box, which makeAtlas then records. Any refusal leaves by
// exception, possibly after some pixels are already drawn.
Box drawRegion(Picture& picture, const Json& region) {
    const Box box{whole(region, "x", 0), whole(region, "y", 0), whole(region, "width", 1),
                  whole(region, "height", 1)};
    // Must precede the drawing, since pixel writes are unchecked. A box may touch the edge: x 48
    // with width 16 fits a picture 64 wide.
    if (box.x + box.width > picture.width() || box.y + box.height > picture.height()) {
        fail("the region reaches outside the picture");
    }
    // Without a "shape" the region is a rectangle; a shape that is not a text makes value throw,
    // and makeAtlas adds the region's name to that error.
    const std::string shape = region.value("shape", "rect");
    if (shape == "rect") {
        drawRect(picture, box, region);
    } else if (shape == "ellipse") {
        drawEllipse(picture, box, colour(region, "fill"));
    } else if (shape == "digit") {
        const int digit = whole(region, "digit", 0);
        if (digit > 9) {
            fail("\"digit\" must lie between 0 and 9");
        }
        drawDigit(picture, box, digit, colour(region, "fill"));
    } else {
        fail("unknown \"shape\" \"" + shape + "\" (rect, ellipse, digit)");
    }
    if (region.contains("label")) {
        drawLabel(picture, box, region);
    }
    return box;
}

// PNG stores its numbers with the highest byte first: 260 becomes 0, 0, 1, 4.
void appendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Appends one PNG chunk: length, four-letter type, data and checksum. The length counts the data
// alone.
void appendChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    appendBigEndian32(png, static_cast<std::uint32_t>(data.size()));
    // Taken after the length, because the checksum covers the type and the data but not the
    // length. It is an offset and not a pointer, since the inserts below may move the buffer.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const auto crc = crc32(0, png.data() + start, static_cast<uInt>(png.size() - start));
    appendBigEndian32(png, static_cast<std::uint32_t>(crc));
}

// An 8-bit RGBA PNG, every row unfiltered.
std::vector<std::uint8_t> encodePng(const Picture& picture) {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(picture.height()) *
                (1 + 4 * static_cast<std::size_t>(picture.width())));
    for (int y = 0; y < picture.height(); ++y) {
        // Each row begins with its filter type, and 0 means that the bytes follow unchanged.
        raw.push_back(0);
        for (int x = 0; x < picture.width(); ++x) {
            const Colour& c = picture.at(x, y);
            raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
        }
    }
    // Starts as the largest size the packed data can need; compress2 replaces it with the size
    // used, and the resize below cuts off the rest.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        fail("cannot compress the picture");
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    appendBigEndian32(header, static_cast<std::uint32_t>(picture.width()));
    appendBigEndian32(header, static_cast<std::uint32_t>(picture.height()));
    // 8 bits per channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing. The type must match the four bytes written per pixel above.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

// Lays out the file as an 8-byte mark, the length of the region list, the list as JSON and then
// the PNG, which runs to the end of the file and so needs no length.
std::vector<std::uint8_t> atlasFile(const std::string& regionList, const std::vector<std::uint8_t>& png) {
    const std::string magic = "VXATLAS1";
    std::vector<std::uint8_t> file(magic.begin(), magic.end());
    const auto length = static_cast<std::uint32_t>(regionList.size());
    // Lowest byte first, unlike the numbers inside the PNG: a list of 300 bytes is stored as 44,
    // 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) {
        file.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    file.insert(file.end(), regionList.begin(), regionList.end());
    file.insert(file.end(), png.begin(), png.end());
    return file;
}

// The strict comparisons let neighbours touch: a box from x 0 with width 16 and one starting at x
// 16 share no pixel.
bool overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Two regions on the same pixels would draw over each other's picture: a description where
// lists merged without moving one is refused with both names.
void checkPlace(const Json& regions, const std::string& name, const Box& box) {
    for (const Json& earlier : regions) {
        const Box placed{earlier["x"].get<int>(), earlier["y"].get<int>(), earlier["width"].get<int>(),
                         earlier["height"].get<int>()};
        const auto& earlierName = earlier["name"].get_ref<const std::string&>();
        if (earlierName == name) {
            fail("the name is given twice");
        }
        if (overlaps(box, placed)) {
            fail("it overlaps region \"" + earlierName + "\"");
        }
    }
}

// Draws the regions in the order given and collects their names and boxes beside the picture. The
// first faulty region ends the whole atlas, so a half-drawn picture is never encoded.
std::vector<std::uint8_t> makeAtlas(const Json& description) {
    if (!description.is_object() || !description.contains("regions") || !description["regions"].is_array()) {
        fail("the description must be an object with \"width\", \"height\" and a \"regions\" list");
    }
    Picture picture(whole(description, "width", 1), whole(description, "height", 1));
    Json regions = Json::array();
    for (const Json& region : description["regions"]) {
        const std::string name = region.is_object() ? region.value("name", "") : "";
        if (name.empty()) {
            // The list holds one entry per accepted region, so its size is the place, counted from
            // 0, of the region at fault.
            fail("region " + std::to_string(regions.size()) + " needs a \"name\"");
        }
        try {
            const Box box = drawRegion(picture, region);
            // Runs after the drawing and before the region joins the list, or the region would be
            // found to overlap itself. Pixels drawn over an earlier region don't matter by then,
            // as the exception discards the picture.
            checkPlace(regions, name, box);
            regions.push_back(
                {{"name", name}, {"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}});
        } catch (const std::exception& error) {
            // Puts the region's name before the message, for errors of the JSON library as well as
            // those from fail.
            fail("region \"" + name + "\": " + error.what());
        }
    }
    return atlasFile(Json{{"regions", regions}}.dump(), encodePng(picture));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexar_atlas DESCRIPTION.atlas.json OUTPUT.xatf\n";
        return 2;
    }
    try {
        std::ifstream input(argv[1]);
        if (!input) {
            fail("cannot read the description");
        }
        // With exceptions switched off, malformed text gives a discarded value instead of a throw,
        // and the check below turns that into a plain message.
        const Json description = Json::parse(std::istreambuf_iterator<char>(input),
                                             std::istreambuf_iterator<char>(), nullptr, false);
        if (description.is_discarded()) {
            fail("the description is not JSON");
        }
        const auto file = makeAtlas(description);
        // Opened only once the atlas is complete in memory, so a faulty description never starts a
        // partial file.
        std::ofstream output(argv[2], std::ios::binary);
        output.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        if (!output) {
            fail("cannot write the atlas file");
        }
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        // Also deletes an atlas left by an earlier run, so that a stale one is not taken for the
        // result of this description. The output stream is already closed here, because leaving
        // the try block destroyed it.
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
