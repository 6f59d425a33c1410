// The city drawn off screen as the client shows it, with the pictures of the city's atlas and the
// Debian fonts: the head-up display with the player's record, the buildings, the menu and the
// column of buttons on the right.
#include "models/vo/PlayerVO.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "support/Colours.h"
#include "support/PngHeader.h"
#include "support/client/CityHarness.h"
#include "uis/city/CityWnd.h"

#include <fstream>
#include <gtest/gtest.h>

namespace vexar {
namespace {

using testsupport::colourNear;

// Draws the opened city window once into a 960 by 640 canvas and compares single pixels, or counts
// of near-coloured pixels, with the expected colours. The fixture's constructor fills the player's
// record, opens the city and renders the stage, so both tests read a finished picture. One texture
// factory serves the client harness and the canvas. Solid areas are probed with this small
// tolerance, texts with the wider default of countNear. The second test also saves the picture as
// a PNG file and checks its first bytes.
constexpr int PIXEL_TOLERANCE = 8;

// The pictures of cityui.atlas.json and where citylayout.json puts them.
constexpr std::uint32_t HUD_BORDER = 0x3A6EA5;
constexpr std::uint32_t HUD_FILL = 0x101C2C;
constexpr std::uint32_t GROUND = 0x2E4A3A;
constexpr std::uint32_t ENERGY = 0x2ECC71;
constexpr std::uint32_t BAR_BACK = 0x0A0F18;
constexpr std::uint32_t CAMPAIGN = 0x8E3B2F;
constexpr std::uint32_t STUDIO = 0x8C6D1F;
constexpr std::uint32_t MENU_ARENA = 0xB7950B;
constexpr std::uint32_t MENU_TOGGLE = 0xD35400;
constexpr std::uint32_t SET = 0x34495E;
constexpr std::uint32_t MAIL = 0x1ABC9C;
constexpr std::uint32_t TOP_UP = 0xF1C40F;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t GOLD_TEXT = 0xFFD700;

class CityScreenshotTest : public testing::Test {
protected:
    CityScreenshotTest() {
        // The record must be complete before openCity and render: the stage is drawn once, and a
        // later change would not reach the canvas. 40 of 80 energy puts the bar's edge between the
        // two pixels probed at x 140 and x 225.
        PlayerVO& player = harness.player();
        player.name = "Commander";
        player.level = 12;
        player.gold = 500;
        player.silver = 120000;
        player.currHP = 40;
        player.maxHP = 80;
        player.currExp = 10;
        player.maxExp = 100;
        harness.openCity();
        canvas.render(*harness.windows.stage);
    }
    // Counts over a rectangle because the exact pixels a glyph covers depend on the font; the
    // tolerance of 40 also takes in slightly blended strokes.
    int countNear(int x, int y, int width, int height, std::uint32_t colour, int tolerance = 40) const {
        return testsupport::countNear(canvas, x, y, width, height, colour, tolerance);
    }

    // Declared ahead of harness and canvas: members are built in declaration order and both
    // initialisers read this pointer.
    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    citytest::CityHarness harness{{.pictures = pictures}};
    platform::OffscreenCanvas canvas{960, 640, pictures, std::make_shared<platform::FontLibrary>()};
};

TEST_F(CityScreenshotTest, TheHeadUpDisplayShowsTheRecordOverItsFrame) {
    ASSERT_TRUE(canvas.isReady());
    EXPECT_TRUE(colourNear(canvas.pixel(378, 60), HUD_BORDER, PIXEL_TOLERANCE)) << "the frame";
    EXPECT_TRUE(colourNear(canvas.pixel(105, 60), HUD_FILL, PIXEL_TOLERANCE)) << "inside";
    EXPECT_GT(countNear(190, 8, 180, 28, WHITE), 30) << "the name";
    EXPECT_GT(countNear(440, 10, 136, 32, GOLD_TEXT), 20) << "the gold";
    // Half the energy: the bar's left half green, its right half the empty track.
    EXPECT_TRUE(colourNear(canvas.pixel(140, 77), ENERGY, PIXEL_TOLERANCE)) << "energy filled";
    EXPECT_TRUE(colourNear(canvas.pixel(225, 77), BAR_BACK, PIXEL_TOLERANCE)) << "energy left";
}

TEST_F(CityScreenshotTest, TheBuildingsTheMenuAndTheRightColumnAreDrawn) {
    ASSERT_TRUE(canvas.isReady());
    EXPECT_TRUE(colourNear(canvas.pixel(850, 600), GROUND, PIXEL_TOLERANCE)) << "the city's ground";
    EXPECT_TRUE(colourNear(canvas.pixel(400, 210), CAMPAIGN, PIXEL_TOLERANCE)) << "the campaign building";
    EXPECT_TRUE(colourNear(canvas.pixel(170, 350), STUDIO, PIXEL_TOLERANCE)) << "the studio";
    EXPECT_GT(countNear(380, 190, 140, 100, WHITE), 20) << "the campaign's caption";
    EXPECT_TRUE(colourNear(canvas.pixel(814, 490), MENU_ARENA, PIXEL_TOLERANCE)) << "the arena button";
    EXPECT_TRUE(colourNear(canvas.pixel(890, 490), MENU_TOGGLE, PIXEL_TOLERANCE)) << "the menu toggle";
    EXPECT_TRUE(colourNear(canvas.pixel(890, 330), SET, PIXEL_TOLERANCE)) << "settings";
    EXPECT_TRUE(colourNear(canvas.pixel(890, 248), MAIL, PIXEL_TOLERANCE)) << "mail";
    EXPECT_TRUE(colourNear(canvas.pixel(890, 10), TOP_UP, PIXEL_TOLERANCE)) << "top-up";

    const auto file = harness.windows.files.path() / "city.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    std::ifstream saved(file, std::ios::binary);
    // 24 bytes reach to the end of a PNG's dimensions: 8 of signature, 4 of chunk length, 4 of
    // chunk type, 4 of width and 4 of height.
    std::vector<char> start(24);
    ASSERT_TRUE(saved.read(start.data(), static_cast<std::streamsize>(start.size())));
    const auto expected = testsupport::pngHeader(960, 640);
    // The cast matters where char is signed: the signature's first byte, 0x89, would be read as
    // -119 and not equal 137.
    EXPECT_TRUE(std::equal(start.begin(), start.end(), expected.begin(),
                           [](char byte, std::uint8_t wanted) { return static_cast<std::uint8_t>(byte) == wanted; }));
}

} // namespace
} // namespace vexar
