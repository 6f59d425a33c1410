// A mirrored picture shows its own pixels mirrored: every pixel of a picture of distinct colours,
// drawn flipped across, down or both, at full alpha and faded, lands where the mirror puts it,
// within one level per channel.
#include "RenderFixture.h"
#include "picture/Picture.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using rendertest::colourNear;

// The picture covers x 40 to 63 and y 30 to 45 on the canvas, with background on all sides for the
// border checks.
constexpr int PICTURE_WIDTH = 24;
constexpr int PICTURE_HEIGHT = 16;
constexpr int LEFT = 40;
constexpr int TOP = 30;
constexpr std::uint32_t BACKGROUND = 0x204060;

// Red gives the column and green the row, so no two pixels share a colour and a misplaced one is
// noticed. The values fit a byte at this size, up to 230, 225 and down to 65; from column 26 on,
// red would wrap.
vexar::tools::Colour colourOf(int x, int y) {
    return {static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(15 * y),
            static_cast<std::uint8_t>(255 - 5 * (x + y))};
}

// Works out one channel of a colour laid over the background and shifts it into place. Red 230
// over 32 at alpha 0.8 gives 184 + 6.4, rounded to 190. The result stays within 255, so channels
// can be joined by OR.
std::uint32_t blended(std::uint8_t source, std::uint32_t background, int shift, double alpha) {
    const double under = static_cast<double>((background >> shift) & 0xFFu);
    return static_cast<std::uint32_t>(std::lround(source * alpha + under * (1.0 - alpha))) << shift;
}

// Takes the pixel's place in the picture, not on the canvas; the test does the mirroring.
std::uint32_t expected(int x, int y, double alpha) {
    const vexar::tools::Colour colour = colourOf(x, y);
    return blended(colour.r, BACKGROUND, 16, alpha) | blended(colour.g, BACKGROUND, 8, alpha) |
           blended(colour.b, BACKGROUND, 0, alpha);
}

struct Mirror {
    const char* name;
    bool across;
    bool down;
    double alpha;
};

class MirroredPicture : public rendertest::RenderFixture, public testing::WithParamInterface<Mirror> {};

TEST_P(MirroredPicture, ShowsEveryPixelWhereTheMirrorPutsIt) {
    const Mirror mirror = GetParam();
    vexar::tools::Picture picture(PICTURE_WIDTH, PICTURE_HEIGHT);
    for (int y = 0; y < PICTURE_HEIGHT; ++y) {
        for (int x = 0; x < PICTURE_WIDTH; ++x) {
            picture.fill(x, y, 1, 1, colourOf(x, y));
        }
    }
    std::string error;
    const auto page = pictures->createPage(picture.png(), error);
    ASSERT_TRUE(page) << error;
    auto image = std::make_shared<platform::Image>(*page);
    image->setScaleX(mirror.across ? -1.0 : 1.0);
    image->setScaleY(mirror.down ? -1.0 : 1.0);
    // A negative scale draws back from the position, so a mirrored picture is placed at its far
    // edge: from 64 back to 40. All cases thus cover the same pixels.
    image->setPosition(mirror.across ? LEFT + PICTURE_WIDTH : LEFT, mirror.down ? TOP + PICTURE_HEIGHT : TOP);
    image->setAlpha(mirror.alpha);
    platform::Sprite root;
    root.addQuiackChild(image);
    canvas.render(root, BACKGROUND);

    int unlike = 0;
    for (int y = 0; y < PICTURE_HEIGHT; ++y) {
        for (int x = 0; x < PICTURE_WIDTH; ++x) {
            // Column 0 mirrored across shows at 40 + 23 = 63, column 23 at 40.
            const int shownX = LEFT + (mirror.across ? PICTURE_WIDTH - 1 - x : x);
            const int shownY = TOP + (mirror.down ? PICTURE_HEIGHT - 1 - y : y);
            const bool near = colourNear(canvas.pixel(shownX, shownY), expected(x, y, mirror.alpha), 1);
            unlike += near ? 0 : 1;
        }
    }
    EXPECT_EQ(unlike, 0);
    // The rows above and below are 26 wide and take in the corners, so the side columns need just
    // the picture's 16 rows. No difference is allowed here, so even a faint bleed past an edge
    // fails.
    EXPECT_EQ(countNear(LEFT - 1, TOP - 1, PICTURE_WIDTH + 2, 1, BACKGROUND, 0), PICTURE_WIDTH + 2)
        << "nothing drawn above the picture";
    EXPECT_EQ(countNear(LEFT - 1, TOP + PICTURE_HEIGHT, PICTURE_WIDTH + 2, 1, BACKGROUND, 0),
              PICTURE_WIDTH + 2)
        << "nothing drawn below the picture";
    EXPECT_EQ(countNear(LEFT - 1, TOP, 1, PICTURE_HEIGHT, BACKGROUND, 0), PICTURE_HEIGHT)
        << "nothing drawn left of the picture";
    EXPECT_EQ(countNear(LEFT + PICTURE_WIDTH, TOP, 1, PICTURE_HEIGHT, BACKGROUND, 0), PICTURE_HEIGHT)
        << "nothing drawn right of the picture";
}

// The names become part of the test names, so they have to be distinct and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Mirrors, MirroredPicture,
    testing::Values(Mirror{"AsItIs", false, false, 1.0}, Mirror{"Across", true, false, 1.0},
                    Mirror{"Down", false, true, 1.0}, Mirror{"Both", true, true, 1.0},
                    Mirror{"AcrossFaded", true, false, 0.8}, Mirror{"DownFaded", false, true, 0.8}),
    [](const testing::TestParamInfo<Mirror>& info) { return std::string(info.param.name); });

} // namespace
