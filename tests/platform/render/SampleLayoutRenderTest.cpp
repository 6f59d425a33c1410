/*
 * Builds a sprite from the sample layout and its atlas, draws it once and checks chosen pixels
 * against the places and colours expected. SetUp does the loading and the first drawing, so each
 * test starts from a finished picture. A test that changes the sprite has to render it again
 * before reading the canvas, which keeps the old pixels until then.
 */
#include "RenderFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/layout/LayoutLibrary.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

using rendertest::colourNear;

namespace {

// content/layouts/sample.json over the atlas packed from sampleui.atlas.json, drawn at the
// canvas's origin on black.
class SampleLayout : public rendertest::RenderFixture {
protected:
    // Declared before the layout that is built with it, so it is made first and destroyed last.
    platform::Juggler juggler;
    std::unique_ptr<platform::LayoutLibrary> layout;
    std::shared_ptr<platform::Sprite> sample;

    void SetUp() override {
        RenderFixture::SetUp();
        ASSERT_TRUE(store->addTextureAtlas(
            "sampleui", testsupport::readBytes(testsupport::generatedContentPath("layouts/sampleui.xatf"))));
        // The capture begins before the layout loads and lasts until the sprite is built, so a
        // warning from either step stops the test here.
        testsupport::LogCapture log;
        layout = std::make_unique<platform::LayoutLibrary>(
            testsupport::readBytes(testsupport::contentPath("layouts/sample.json")), store, juggler);
        ASSERT_TRUE(layout->isLoaded());
        sample = layout->createSprite("spr_sample");
        ASSERT_EQ(log.count(platform::LogLevel::Warning), 0u)
            << "every symbol and texture of the sample is there";
        canvas.render(*sample);
    }
};

} // namespace

// The points at 40 and 44 stand on either side of the image's edge at 42, so a wrong scale or
// position shows.
TEST_F(SampleLayout, DrawsImagesFromTheAtlasWhereTheLayoutPlacesThem) {
    EXPECT_TRUE(colourNear(canvas.pixel(25, 25), 0xFF0000)) << "the red image, scaled twice (10..42)";
    EXPECT_TRUE(colourNear(canvas.pixel(40, 40), 0xFF0000));
    EXPECT_TRUE(colourNear(canvas.pixel(44, 25), 0x000000));
    EXPECT_TRUE(colourNear(canvas.pixel(5, 5), 0x000000));
}

// Over black, half of 255 is about 128, or 0x80. The small tolerance of 3 keeps a wrong opacity
// from passing as half.
TEST_F(SampleLayout, DrawsAlphaRotationAndTheTexturesOwnTransparency) {
    EXPECT_TRUE(colourNear(canvas.pixel(68, 18), 0x008000, 3)) << "green at alpha 0.5";
    EXPECT_TRUE(colourNear(canvas.pixel(108, 18), 0x0000FF))
        << "blue turned 90 degrees about its origin (100..116)";
    // The quarter turn swings the image to the left of its origin at x 116, so the ground right of
    // it must stay black.
    EXPECT_TRUE(colourNear(canvas.pixel(124, 18), 0x000000)) << "where it would lie unturned";
    EXPECT_TRUE(colourNear(canvas.pixel(148, 18), 0xFFFFFF)) << "the centre of the dot";
    EXPECT_TRUE(colourNear(canvas.pixel(141, 11), 0x000000)) << "outside the dot, in the transparent corner";
    EXPECT_TRUE(colourNear(canvas.pixel(178, 18), 0x808080, 3)) << "a half-transparent texture";
}

TEST_F(SampleLayout, StretchesTheScale9PanelWithoutStretchingItsBorder) {
    // 100 x 40 at (10, 60), an 8-pixel magenta border around yellow.
    EXPECT_TRUE(colourNear(canvas.pixel(13, 63), 0xFF00FF));
    // The panel ends at x 110 and y 100, so its right border starts at x 102 and its bottom one at
    // y 92. The point at x 19 is 9 pixels in, just past the border, and would be magenta if the
    // border had been stretched.
    EXPECT_TRUE(colourNear(canvas.pixel(60, 63), 0xFF00FF)) << "top edge";
    EXPECT_TRUE(colourNear(canvas.pixel(106, 96), 0xFF00FF)) << "bottom right corner";
    EXPECT_TRUE(colourNear(canvas.pixel(60, 80), 0xFFFF00)) << "the stretched centre";
    EXPECT_TRUE(colourNear(canvas.pixel(19, 80), 0xFFFF00)) << "the centre starts 8 in";
    EXPECT_TRUE(colourNear(canvas.pixel(111, 80), 0x000000));
}

TEST_F(SampleLayout, DrawsTheFrameAMovieClipShows) {
    const auto lamp = std::dynamic_pointer_cast<platform::MovieClip>(sample->getChildByName("lamp"));
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(colourNear(canvas.pixel(138, 68), 0xFF0000));
    lamp->gotoAndStop("on");
    // The clip's new frame reaches the canvas only through another render.
    canvas.render(*sample);
    EXPECT_TRUE(colourNear(canvas.pixel(138, 68), 0x00FF00));
}

TEST_F(SampleLayout, DrawsTheTextOfFieldsAndButtonsInWhite) {
    // The counts are low bounds rather than exact numbers, as the edges of glyphs blend into the
    // background and many of their pixels are not near white.
    EXPECT_GT(countNear(10, 110, 70, 30, 0xFFFFFF), 40) << "\"Vexar\"";
    EXPECT_GT(countNear(82, 110, 50, 30, 0xFFFFFF), 40) << "the Chinese characters after it";
    EXPECT_EQ(countNear(140, 110, 90, 40, 0xFFFFFF), 0) << "nothing right of the text";

    const auto button = std::dynamic_pointer_cast<platform::Button>(sample->getChildByName("btnok"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(colourNear(canvas.pixel(163, 63), 0x0000FF)) << "the button's skin";
    // With no white on the skin beforehand, the white counted after setText can only come from the
    // caption.
    EXPECT_EQ(countNear(160, 60, 64, 32, 0xFFFFFF), 0);
    auto caption = std::dynamic_pointer_cast<platform::TextField>(
        button->upSkin()->asContainer()->getChildByName("txtname"));
    ASSERT_TRUE(caption);
    caption->setText("OK");
    canvas.render(*sample);
    // This rectangle has the same centre, (192, 76), as the 64 x 32 one counted before, so a
    // caption off to one side would fall short.
    EXPECT_GT(countNear(176, 64, 32, 24, 0xFFFFFF), 20) << "the caption, centred on the skin";
    EXPECT_TRUE(colourNear(canvas.pixel(163, 63), 0x0000FF));
}

TEST_F(SampleLayout, SavesWhatItDrewAsAPng) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vexar-sample-render.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    // A factory of its own decodes the file, so the check rests on what was saved and not on
    // anything the canvas holds.
    platform::SdlTextureFactory reader;
    std::string error;
    const auto page = reader.createPage(testsupport::readBytes(file), error);
    // Removed before the checks, so that a failing one leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(page.has_value()) << error;
    EXPECT_DOUBLE_EQ(page->width, 240);
    EXPECT_DOUBLE_EQ(page->height, 160);
    const SDL_Surface* saved = reader.surface(page->id);
    std::uint32_t argb = 0;
    // Steps 25 rows by pitch and 25 pixels of 4 bytes, to the point (25, 25) inside the red image.
    std::memcpy(&argb, static_cast<const std::uint8_t*>(saved->pixels) + 25 * saved->pitch + 25 * 4,
                sizeof argb);
    EXPECT_TRUE(colourNear(argb & 0xFFFFFF, 0xFF0000));
}
