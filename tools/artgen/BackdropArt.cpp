/*
 * Draws the two kinds of backdrop, a plain one with a straight horizon and a chapter one with a
 * stepped horizon and a disc. Both pass their words through parseBackdrop, which checks the five
 * shared words and fills a Backdrop, then paint a Picture and hand it to write. Errors travel as
 * text, with an empty string for success, and nothing is written to disk until the words have been
 * accepted.
 */
#include "ArtKinds.h"

#include "picture/Picture.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace vexar::tools {

namespace {

// Bounds both sides, which also keeps the later casts from unsigned to int within range.
constexpr int LARGEST_SIDE = 2048;
// The chapter backgrounds' mark: a disc in the sky, and the ground's edge steps down every
// eight pixels over 64.
constexpr int MARK_X = 400;
constexpr int MARK_Y = 60;
constexpr int MARK_RADIUS = 30;

// Takes exactly six digits with capital letters; "1f5fb4" is refused. "1F5FB4" becomes 0x1F5FB4
// and so red 31, green 95, blue 180. The colour is left untouched on failure.
bool parseColour(std::string_view text, Colour& colour) {
    if (text.size() != 6) {
        return false;
    }
    std::uint32_t value = 0;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = c >= 'A' && c <= 'F';
        if (!digit && !letter) {
            return false;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit ? c - '0' : c - 'A' + 10);
    }
    // Each cast keeps the low eight bits, so the shifts need no masks.
    colour = Colour{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                    static_cast<std::uint8_t>(value)};
    return true;
}

struct Backdrop {
    int width = 0;
    int height = 0;
    Colour sky;
    Colour ground;
    int horizon = 0;
};

// Words: WIDTH HEIGHT SKY GROUND HORIZON, colours as RRGGBB.
std::string parseBackdrop(const ArtArguments& words, Backdrop& backdrop) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t horizon = 0;
    // The size test comes first because the later terms index words up to 4. More than five words
    // pass here, since a chapter backdrop adds a sixth; the callers check the exact count. A
    // horizon equal to the height is allowed and leaves a plain backdrop without ground.
    if (words.size() < 5 || !parseNumber(words[0], width) || !parseNumber(words[1], height) || width == 0 ||
        height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE || !parseColour(words[2], backdrop.sky) ||
        !parseColour(words[3], backdrop.ground) || !parseNumber(words[4], horizon) || horizon > height) {
        return "a backdrop takes WIDTH and HEIGHT (up to 2048), SKY and GROUND (RRGGBB) and a HORIZON within "
               "the height";
    }
    backdrop.width = static_cast<int>(width);
    backdrop.height = static_cast<int>(height);
    backdrop.horizon = static_cast<int>(horizon);
    return {};
}

std::string write(const std::filesystem::path& file, const Picture& picture) {
    std::filesystem::create_directories(file.parent_path());
    return writeFile(file, picture.png()) ? std::string() : "cannot write " + file.string();
}

} // namespace

std::string drawBackdrop(const std::filesystem::path& file, const ArtArguments& words) {
    Backdrop backdrop;
    // An empty error inside this branch means the words parsed but there were too many of them.
    if (const std::string error = parseBackdrop(words, backdrop); !error.empty() || words.size() != 5) {
        return error.empty() ? "a backdrop takes five words" : error;
    }
    Picture picture(backdrop.width, backdrop.height);
    picture.fill(0, 0, backdrop.width, backdrop.horizon, backdrop.sky);
    picture.fill(0, backdrop.horizon, backdrop.width, backdrop.height - backdrop.horizon, backdrop.ground);
    return write(file, picture);
}

std::string drawChapterBackdrop(const std::filesystem::path& file, const ArtArguments& words) {
    Backdrop backdrop;
    Colour mark;
    if (const std::string error = parseBackdrop(words, backdrop); !error.empty()) {
        return error;
    }
    if (words.size() != 6 || !parseColour(words[5], mark)) {
        return "a chapter backdrop takes a backdrop's words and a MARK colour (RRGGBB)";
    }
    Picture picture(backdrop.width, backdrop.height);
    for (int x = 0; x < backdrop.width; ++x) {
        // The remainder is taken first, then the division: columns 0 to 7 lie 1 pixel below the
        // horizon, 56 to 63 lie 8 below, and column 64 starts again at 1.
        const int edge = backdrop.horizon + x % 64 / 8 + 1;
        picture.fill(x, 0, 1, edge, backdrop.sky);
        picture.fill(x, edge, 1, backdrop.height - edge, backdrop.ground);
    }
    for (int y = MARK_Y - MARK_RADIUS; y <= MARK_Y + MARK_RADIUS; ++y) {
        for (int x = MARK_X - MARK_RADIUS; x <= MARK_X + MARK_RADIUS; ++x) {
            // Compares squared distances, so no root is needed. The comparison is strict: (429,
            // 60) gives 841 and is painted, (430, 60) gives 900 and is not.
            if ((x - MARK_X) * (x - MARK_X) + (y - MARK_Y) * (y - MARK_Y) < MARK_RADIUS * MARK_RADIUS) {
                picture.fill(x, y, 1, 1, mark);
            }
        }
    }
    return write(file, picture);
}

} // namespace vexar::tools
