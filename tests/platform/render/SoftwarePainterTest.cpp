// The software painter draws what SDL's software renderer drew before it, within three levels per
// channel: pictures one to one, faded, scaled, mirrored and added, filled quads at an alpha and
// text, each placed on whole pixels, drawn by both into pictures of the same size; and pictures
// reaching far past the canvas draw what of them lies on it.
#include "RenderFixture.h"
#include "SdlSoftwareDrawing.h"
#include "picture/Picture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/TtfTextMeasurer.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr int WIDTH = 240;
constexpr int HEIGHT = 160;
constexpr std::uint32_t BACKGROUND = 0x203040;
// Levels of difference per channel that still count as alike: 3 apart passes, 4 makes the pixel
// unlike.
constexpr int TOLERANCE = 3;

// Compares the three low bytes one by one and returns the largest gap; the top byte is left out.
// For 0x203040 and 0x233041 the gaps are 1, 0 and 3, so the result is 3. The bytes are turned into
// int before the subtraction, since an unsigned difference below zero would wrap to a huge number.
int farthestChannel(std::uint32_t a, std::uint32_t b) {
    int farthest = 0;
    for (const int shift : {0, 8, 16}) {
        farthest = std::max(farthest, std::abs(static_cast<int>((a >> shift) & 0xFFu) -
                                               static_cast<int>((b >> shift) & 0xFFu)));
    }
    return farthest;
}

class SoftwarePainter : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The measurer is static, shared by the text fields of the whole program, so TearDown
        // clears it again or it would reach into later tests.
        platform::TextField::setMeasurer(std::make_shared<platform::TtfTextMeasurer>(fonts));
        // Red grows with x, up to 225, green with y, up to 220, and blue falls from 200 to 125. No
        // two pixels are alike, so a picture drawn shifted, flipped or wrongly scaled shows up as
        // different colours.
        vexar::tools::Picture picture(16, 12);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                picture.fill(x, y, 1, 1,
                             {static_cast<std::uint8_t>(15 * x), static_cast<std::uint8_t>(20 * y),
                              static_cast<std::uint8_t>(200 - 5 * x)});
            }
        }
        std::string error;
        const auto page = pictures->createPage(picture.png(), error);
        ASSERT_TRUE(page) << error;
        texture = *page;
    }
    void TearDown() override { platform::TextField::setMeasurer(nullptr); }

    // Adds the picture to the scene at once and hands it back, so a test can still change its
    // scale, alpha or blending before the scene is rendered.
    std::shared_ptr<platform::Image> image(double x, double y) {
        auto made = std::make_shared<platform::Image>(texture);
        made->setPosition(x, y);
        root.addQuiackChild(made);
        return made;
    }

    platform::Texture texture;
    platform::Sprite root;
};

} // namespace

TEST_F(SoftwarePainter, DrawsWhatSdlsSoftwareRendererDrewWithinThreeLevels) {
    image(4, 4);
    image(30, 4)->setAlpha(0.7);
    image(56, 4)->setScale(2.0);
    auto mirrored = image(120, 4);
    mirrored->setScaleX(-1.0);
    mirrored->setAlpha(0.6);
    image(130, 4)->setBlendMode(platform::BlendMode::Add);
    auto fill = std::make_shared<platform::Quad>(60, 30, 0xE08020);
    fill->setPosition(10, 40);
    fill->setAlpha(0.5);
    root.addQuiackChild(fill);
    auto label = std::make_shared<platform::TextField>(200, 30, "Level 12 等级", "Arial", 18.0, 0xFFFFFF);
    label->setPosition(10, 90);
    label->setFilters({platform::TextFilter{platform::TextFilter::Kind::Outline, 0x000000, 2.0, 1.0}});
    root.addQuiackChild(label);

    // SDL's own software renderer, as the off-screen canvas drew before.
    rendertest::SdlSoftwareDrawing sdl(WIDTH, HEIGHT, pictures, fonts);
    // Both painters get the same scene and background. The SDL drawing is flushed before its
    // pixels are read below.
    sdl.renderer().renderFrame(root, BACKGROUND);
    sdl.flush();
    canvas.render(root, BACKGROUND);

    int unlike = 0;
    int farthest = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const int apart = farthestChannel(canvas.pixel(x, y), sdl.pixel(x, y));
            farthest = std::max(farthest, apart);
            unlike += apart > TOLERANCE ? 1 : 0;
        }
    }
    EXPECT_EQ(unlike, 0) << "the farthest channel lies " << farthest << " levels apart";
    // Two canvases that both lack the text would agree with each other, so the glyphs are looked
    // for on their own.
    EXPECT_GT(countNear(10, 95, 100, 20, 0xFFFFFF, 60), 20) << "the text is drawn";
}

TEST_F(SoftwarePainter, DrawsPicturesReachingFarPastTheCanvas) {
    // Scaled by 1e9 from -1e9, the 16 by 12 picture reaches from -1e9 to 15e9 across and to 11e9
    // down, far beyond what an int holds.
    auto huge = image(-1e9, -1e9);
    huge->setScale(1e9);
    auto wide = std::make_shared<platform::Quad>(1e12, 10, 0x30C060);
    wide->setPosition(-1e11, 140);
    root.addQuiackChild(wide);
    canvas.render(root, BACKGROUND);
    // The picture's blue is at least 125 and the background's is 64, so a pixel of exactly the
    // background colour can only be one left undrawn.
    EXPECT_EQ(countNear(0, 0, WIDTH, 130, BACKGROUND, 0), 0) << "the huge picture covers the canvas";
    // The quad spans -1e11 to 9e11, so its ten rows must be filled over the full width, in the
    // exact colour.
    EXPECT_EQ(countNear(0, 140, WIDTH, 10, 0x30C060, 0), WIDTH * 10);
}
