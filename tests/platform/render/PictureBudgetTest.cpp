// The decoded pictures stay within their budget: past it the page drawn least recently gives its
// pixels up, and is decoded again, the same, when it is next drawn.
#include "picture/Picture.h"
#include "platform/display/Image.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/display/Sprite.h"
#include "platform/signal/Connection.h"
#include "support/Colours.h"

#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using testsupport::colourNear;

// A page of 32 x 32 pixels takes 4 KiB decoded.
constexpr std::size_t PAGE_BYTES = 32 * 32 * 4;

std::vector<std::uint8_t> solidPng(vexar::tools::Colour colour) {
    vexar::tools::Picture picture(32, 32);
    picture.fill(0, 0, 32, 32, colour);
    return picture.png();
}

class PictureBudget : public testing::Test {
protected:
    std::uint32_t page(vexar::tools::Colour colour) {
        std::string error;
        const auto made = pictures->createPage(solidPng(colour), error);
        EXPECT_TRUE(made) << error;
        return made ? made->id : 0;
    }

    // A red page's picture on the left half of the 64 x 32 root, a green page's on its right half.
    void placeRedAndGreen() {
        leftPage = page({255, 0, 0});
        rightPage = page({0, 255, 0});
        root.addQuiackChild(std::make_shared<platform::Image>(platform::Texture::whole(leftPage, 32, 32)));
        right = std::make_shared<platform::Image>(platform::Texture::whole(rightPage, 32, 32));
        right->setX(32);
        root.addQuiackChild(right);
    }
    static void expectRedAndGreen(const platform::OffscreenCanvas& canvas) {
        EXPECT_TRUE(colourNear(canvas.pixel(10, 10), 0xFF0000));
        EXPECT_TRUE(colourNear(canvas.pixel(42, 10), 0x00FF00));
    }

    std::shared_ptr<platform::SdlTextureFactory> pictures =
        std::make_shared<platform::SdlTextureFactory>(2 * PAGE_BYTES);
    std::vector<std::uint32_t> dropped;
    platform::ScopedConnection listening =
        pictures->pixelsDropped.add([this](std::uint32_t id) { dropped.push_back(id); });
    std::uint32_t leftPage = 0;
    std::uint32_t rightPage = 0;
    std::shared_ptr<platform::Image> right;
    platform::Sprite root;
};

} // namespace

TEST_F(PictureBudget, PagesWithinTheBudgetKeepTheirPixels) {
    const auto red = page({255, 0, 0});
    const auto green = page({0, 255, 0});
    EXPECT_NE(pictures->surface(red), nullptr);
    EXPECT_NE(pictures->surface(green), nullptr);
    EXPECT_EQ(pictures->decodedBytes(), 2 * PAGE_BYTES);
    EXPECT_TRUE(dropped.empty());
}

TEST_F(PictureBudget, PastTheBudgetTheLeastRecentlyDrawnPageGivesUpItsPixelsAndDecodesAgainWhenDrawn) {
    const auto red = page({255, 0, 0});
    const auto green = page({0, 255, 0});
    const auto blue = page({0, 0, 255});
    pictures->surface(red);
    pictures->surface(green);
    pictures->surface(red);
    pictures->surface(blue);
    EXPECT_EQ(dropped, std::vector<std::uint32_t>{green}) << "red was drawn after green";
    EXPECT_EQ(pictures->decodedBytes(), 2 * PAGE_BYTES);

    const SDL_Surface* again = pictures->surface(green);
    ASSERT_NE(again, nullptr);
    std::uint32_t argb = 0;
    std::memcpy(&argb, again->pixels, sizeof argb);
    EXPECT_TRUE(colourNear(argb & 0xFFFFFF, 0x00FF00)) << "the same picture";
    EXPECT_EQ(dropped.back(), red);
    EXPECT_EQ(pictures->decodedBytes(), 2 * PAGE_BYTES);
}

TEST_F(PictureBudget, APageLargerThanTheWholeBudgetStillDecodes) {
    pictures = std::make_shared<platform::SdlTextureFactory>(PAGE_BYTES / 2);
    const auto red = page({255, 0, 0});
    EXPECT_NE(pictures->surface(red), nullptr);
    EXPECT_NE(pictures->surface(red), nullptr) << "the page being drawn keeps its pixels";
}

TEST_F(PictureBudget, AReleasedPageNoLongerCountsAgainstTheBudget) {
    const auto red = page({255, 0, 0});
    pictures->surface(red);
    pictures->releasePage(red);
    EXPECT_EQ(pictures->decodedBytes(), 0u);
    EXPECT_TRUE(dropped.empty());
}

// The renderer lets its copy of the dropped pixels go with them and draws the page as before.
TEST_F(PictureBudget, TheRendererDrawsAPageAgainAfterItGaveUpItsPixels) {
    platform::OffscreenCanvas canvas{64, 32, pictures, std::make_shared<platform::FontLibrary>()};
    ASSERT_TRUE(canvas.isReady());
    placeRedAndGreen();
    const auto blue = page({0, 0, 255});
    canvas.render(root);
    EXPECT_EQ(pictures->decodedBytes(), 2 * PAGE_BYTES) << "the renderer's copies count";
    pictures->surface(blue);
    pictures->surface(blue);
    ASSERT_FALSE(dropped.empty()) << "a picture made room for the blue page";

    canvas.render(root);
    expectRedAndGreen(canvas);
}

// The pages the screen no longer shows, those of windows put away, keep their pixels only within
// the off-screen budget; the pages it shows keep theirs whatever that budget.
TEST_F(PictureBudget, PagesOffTheScreenKeepTheirPixelsWithinTheirOwnBudgetTheLeastRecentlyDrawnGoingFirst) {
    pictures = std::make_shared<platform::SdlTextureFactory>(8 * PAGE_BYTES, PAGE_BYTES);
    listening = pictures->pixelsDropped.add([this](std::uint32_t id) { dropped.push_back(id); });
    const auto red = page({255, 0, 0});
    const auto green = page({0, 255, 0});
    const auto blue = page({0, 0, 255});
    const auto white = page({255, 255, 255});
    for (const auto id : {red, green, blue, white}) {
        pictures->surface(id);
    }
    const std::vector<std::uint32_t> all{red, green, blue, white};
    pictures->showing(all);
    EXPECT_TRUE(dropped.empty()) << "every page is on the screen";

    const std::vector<std::uint32_t> onlyRed{red};
    pictures->showing(onlyRed);
    EXPECT_EQ(dropped, (std::vector<std::uint32_t>{green, blue})) << "white, drawn last, fits the budget";
    EXPECT_EQ(pictures->decodedBytes(), 2 * PAGE_BYTES);

    pictures->showing({});
    EXPECT_EQ(dropped.back(), red) << "white, drawn after red, is the one left";
    EXPECT_EQ(pictures->decodedBytes(), PAGE_BYTES);
}

// Drawn by its changes, the canvas tells the store what it shows: a hidden picture's page gives up
// its pixels, and draws the same when it is shown again.
TEST_F(PictureBudget, APageTheCanvasNoLongerShowsGivesUpItsPixelsAndDrawsTheSameWhenShownAgain) {
    pictures = std::make_shared<platform::SdlTextureFactory>(8 * PAGE_BYTES, 0);
    listening = pictures->pixelsDropped.add([this](std::uint32_t id) { dropped.push_back(id); });
    platform::OffscreenCanvas canvas{64, 32, pictures, std::make_shared<platform::FontLibrary>()};
    ASSERT_TRUE(canvas.isReady());
    placeRedAndGreen();
    const platform::DisplayRenderer::Layer layer{&root, {}};
    canvas.renderChanges(std::span(&layer, 1));
    EXPECT_TRUE(dropped.empty());

    right->setVisible(false);
    canvas.renderChanges(std::span(&layer, 1));
    EXPECT_EQ(dropped, std::vector<std::uint32_t>{rightPage});
    EXPECT_EQ(pictures->decodedBytes(), PAGE_BYTES) << "the left page, still shown, keeps its pixels";

    right->setVisible(true);
    canvas.renderChanges(std::span(&layer, 1));
    expectRedAndGreen(canvas);
    EXPECT_EQ(pictures->decodedBytes(), 2 * PAGE_BYTES);
}
