/*
 * Checks how a grid rectangle cuts a texture into slices and where each slice lands once the image
 * is resized. Slices come row by row, so index 0 is the top left, 4 the centre and 8 the bottom
 * right, and a slice with no width is left out.
 */
#include "platform/display/Scale9Image.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Rect;
using platform::Scale9Image;
using platform::Texture;

namespace {

std::vector<Rect> targets(const Scale9Image& image) {
    std::vector<Rect> found;
    for (const auto& slice : image.slices()) {
        found.push_back(slice.target);
    }
    return found;
}

} // namespace

TEST(Scale9Image, StretchesTheCentreAndKeepsTheCorners) {
    // A 30 x 30 texture with 10-pixel borders, stretched to 470 x 300 (the alert background).
    Scale9Image image(Texture::whole(5, 30, 30), Rect{10, 10, 10, 10});
    // The centre takes what the borders leave: 470 - 20 = 450 by 300 - 20 = 280.
    image.setSize(470, 300);
    const auto slices = image.slices();
    ASSERT_EQ(slices.size(), 9u);
    EXPECT_EQ(slices[0].source, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(slices[0].target, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(slices[4].source, (Rect{10, 10, 10, 10}));
    EXPECT_EQ(slices[4].target, (Rect{10, 10, 450, 280}));
    EXPECT_EQ(slices[8].source, (Rect{20, 20, 10, 10}));
    EXPECT_EQ(slices[8].target, (Rect{460, 290, 10, 10}));
    EXPECT_DOUBLE_EQ(image.width(), 470);
    EXPECT_DOUBLE_EQ(image.scaleX(), 1) << "the size changes, not the scale";
}

TEST(Scale9Image, BordersShrinkInProportionWhenThePictureIsSmallerThanThem) {
    Scale9Image image(Texture::whole(5, 40, 40), Rect{10, 10, 10, 10}); // borders 10 and 20
    // The borders need 10 + 20 = 30, so a width of 15 halves them to 5 and 10. The height is
    // untouched, which leaves three rows of two.
    image.setWidth(15);
    const auto pieces = targets(image);
    ASSERT_EQ(pieces.size(), 6u) << "the empty centre column is left out";
    EXPECT_EQ(pieces[0], (Rect{0, 0, 5, 10}));
    EXPECT_EQ(pieces[1], (Rect{5, 0, 10, 10}));
}

TEST(Scale9Image, AGridOutsideTheTextureIsCutToIt) {
    testsupport::LogCapture log;
    // The grid would end at 10 + 40 = 50 in a texture 30 wide, so its width is cut to 20.
    Scale9Image image(Texture::whole(5, 30, 30), Rect{10, 10, 40, 10});
    EXPECT_EQ(image.grid(), (Rect{10, 10, 20, 10}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "grid"));
    EXPECT_EQ(image.slices().size(), 6u) << "no right column is left";
}
