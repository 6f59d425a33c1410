// What the desktop edition draws each frame, seen in its screenshots.
#include "app/DesktopDisplay.h"

#include "Screenshot.h"
#include "platform/app/Application.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/time/Clock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using apptest::Screenshot;

// The caller keeps the returned pointer when it wants to change the quad after adding it to a
// tree. Position and size are in the parent's units, the colour is 0xRRGGBB.
std::shared_ptr<platform::Quad> quad(double x, double y, double width, double height, std::uint32_t colour) {
    auto made = std::make_shared<platform::Quad>(width, height, colour);
    made->setPosition(x, y);
    return made;
}

// The display is handed plain pointers to the engine and to a loading screen, and a later draw()
// still uses them, so a tree must outlive the draws that show it.
class DesktopDisplayTest : public testing::Test {
protected:
    // Writes to the same file each time but returns the decoded picture, so an earlier shot stays
    // usable after a later one. If saving or loading fails, the result is an empty Screenshot, and
    // the expectations on it run without touching a missing value.
    Screenshot shoot() {
        const auto file = folder.path() / "shot.png";
        EXPECT_TRUE(display.saveScreenshot(file));
        return Screenshot::load(file).value_or(Screenshot());
    }

    testsupport::TempFolder folder;
    // Declared before the application, which is built on it; likewise the texture factory comes
    // before the engine and the display, which share it.
    platform::ManualClock clock;
    platform::Application application{clock};
    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    // A screen wider than the design: the stage shows in the middle, with bars at the sides.
    platform::DisplayEngine engine{application, pictures, {960, 640, {1200, 640}, false}};
    // The size must match the engine's screen size: 1200 less the design's 960 leaves bars of 120
    // on each side, so the stage covers x 120 to 1080.
    vexar::DesktopDisplay display{{1200, 640}, false, pictures, std::make_shared<platform::FontLibrary>()};
};

TEST_F(DesktopDisplayTest, DrawsTheStageInItsViewPortAndTheNativeLayerAndTheLoadingScreenAboveIt) {
    engine.stage().addQuiackChild(quad(0, 0, 960, 640, 0xFF0000));
    // Lies wholly inside the left bar (x 0 to 40), where the stage can't reach, so green there
    // proves that this layer ignores the view port.
    engine.nativeLayer().addQuiackChild(quad(0, 600, 40, 40, 0x00FF00));
    platform::Sprite loading;
    loading.addQuiackChild(quad(1100, 0, 100, 50, 0x0000FF));
    display.showEngine(&engine);
    display.showLoadingScreen(&loading);
    display.draw();

    const auto shot = shoot();
    ASSERT_EQ(shot.width(), 1200);
    EXPECT_EQ(shot.pixel(100, 300), 0x000000u) << "the bar left of the view port";
    EXPECT_EQ(shot.pixel(125, 300), 0xFF0000u);
    EXPECT_EQ(shot.pixel(1075, 300), 0xFF0000u);
    EXPECT_EQ(shot.pixel(1100, 300), 0x000000u) << "the bar right of the view port";
    EXPECT_EQ(shot.pixel(10, 620), 0x00FF00u) << "the native layer is in screen pixels, over the bar";
    EXPECT_EQ(shot.pixel(1150, 20), 0x0000FFu) << "the loading screen is above everything";
}

TEST_F(DesktopDisplayTest, LeavesTheStageOutWhileTheGpuLayerIsHiddenAndBeforeTheClientRuns) {
    platform::Sprite loading;
    loading.addQuiackChild(quad(0, 0, 50, 50, 0x0000FF));
    display.showLoadingScreen(&loading);
    display.draw();
    auto shot = shoot();
    EXPECT_EQ(shot.pixel(10, 10), 0x0000FFu);
    // Two colours: the blue quad and the black background.
    EXPECT_EQ(shot.colourCount(), 2u);

    engine.stage().addQuiackChild(quad(0, 0, 960, 640, 0xFF0000));
    engine.setGpuLayerVisible(false);
    // Until here the display had no engine; now it has one whose stage is filled, and only the
    // hidden GPU layer keeps red from the centre.
    display.showEngine(&engine);
    display.showLoadingScreen(nullptr);
    display.draw();
    shot = shoot();
    EXPECT_EQ(shot.pixel(600, 300), 0x000000u);
}

TEST_F(DesktopDisplayTest, DrawsAgainOnlyAfterSomethingShownChanged) {
    auto red = quad(0, 0, 50, 50, 0xFF0000);
    platform::Sprite loading;
    loading.addQuiackChild(red);
    display.showLoadingScreen(&loading);
    display.draw();
    display.draw();
    // The second draw found nothing new, so it added no picture to the count.
    EXPECT_EQ(display.pictureCount(), 1u);

    red->setPosition(0, 0);
    red->setColour(0xFF0000);
    display.draw();
    EXPECT_EQ(display.pictureCount(), 1u) << "setting what is already there changes nothing";

    red->setColour(0x00FF00);
    display.draw();
    EXPECT_EQ(display.pictureCount(), 2u);
    display.showLoadingScreen(nullptr);
    // With no layer left there is still one more picture to draw, the one without the quad.
    display.draw();
    EXPECT_EQ(display.pictureCount(), 3u) << "a layer that goes away";
}

TEST_F(DesktopDisplayTest, ChangesNothingShowsDrawNoPictureAndAHiddenChangeShowsOnceItsNodeDoes) {
    platform::Sprite loading;
    auto hiddenBox = std::make_shared<platform::Sprite>();
    auto red = quad(0, 0, 50, 50, 0xFF0000);
    hiddenBox->addQuiackChild(red);
    hiddenBox->setVisible(false);
    loading.addQuiackChild(hiddenBox);
    platform::Sprite putAway;
    auto blue = quad(0, 0, 50, 50, 0x0000FF);
    putAway.addQuiackChild(blue);
    display.showLoadingScreen(&loading);
    display.draw();
    // The first draw counts as a picture even though its only content is hidden.
    ASSERT_EQ(display.pictureCount(), 1u);

    // Each pass alters a quad under the hidden node and, in a tree never given to the display,
    // both a position and the list of children.
    for (int frame = 0; frame < 5; ++frame) {
        red->setX(100 + frame);
        blue->setX(frame);
        putAway.addQuiackChild(quad(0, 0, 5, 5, 0x00FF00));
        display.draw();
    }
    EXPECT_EQ(display.pictureCount(), 1u) << "a hidden node and a tree nobody draws";

    hiddenBox->setVisible(true);
    display.draw();
    EXPECT_EQ(display.pictureCount(), 2u);
    const auto shot = shoot();
    EXPECT_EQ(shot.pixel(10, 10), 0x000000u) << "the quad is where it was moved while hidden";
    // The last pass, frame 4, left the quad at x 104 to 154, so 110 is inside it and 10 is not.
    EXPECT_EQ(shot.pixel(110, 10), 0xFF0000u);
}

TEST_F(DesktopDisplayTest, EveryKindOfChangeShowsInTheNextPicture) {
    struct Case {
        const char* what;
        std::function<void(platform::Sprite&, platform::Quad&)> change;
        std::uint32_t expected;
    };
    // The expected colour is that of pixel (10, 10), which the red quad covers at first. The clip
    // leaves only the corner from 40 to 50, so the pixel turns black; the cover is added last and
    // therefore lies on top.
    const Case cases[] = {
        {"move", [](auto&, auto& red) { red.setX(100); }, 0x000000},
        {"scale", [](auto&, auto& red) { red.setScale(0); }, 0x000000},
        {"hide", [](auto&, auto& red) { red.setVisible(false); }, 0x000000},
        {"fade", [](auto&, auto& red) { red.setAlpha(0); }, 0x000000},
        {"colour", [](auto&, auto& red) { red.setColour(0x0000FF); }, 0x0000FF},
        {"clip", [](auto&, auto& red) { red.setClipRect(platform::Rect{40, 40, 10, 10}); }, 0x000000},
        {"remove", [](auto& root, auto& red) { root.removeChild(&red); }, 0x000000},
        {"cover", [](auto& root, auto&) { root.addQuiackChild(quad(0, 0, 20, 20, 0x00FF00)); }, 0x00FF00},
    };
    // A new root and quad for each case keep one change from affecting the next.
    for (const Case& item : cases) {
        platform::Sprite root;
        auto red = quad(0, 0, 50, 50, 0xFF0000);
        root.addQuiackChild(red);
        display.showLoadingScreen(&root);
        display.draw();
        // Without this check, a case expecting black would also pass if the quad had never been
        // drawn.
        ASSERT_EQ(shoot().pixel(10, 10), 0xFF0000u) << item.what;

        item.change(root, *red);
        display.draw();
        EXPECT_EQ(shoot().pixel(10, 10), item.expected) << item.what;
        // The root is destroyed at the end of the pass, so the display has to let go of it first.
        display.showLoadingScreen(nullptr);
    }
}

} // namespace
