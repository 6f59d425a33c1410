// On SDL's software renderer, which draws a window whose pixels of the design's size cannot be
// made, frames drawn by their changes show what a full redraw shows: a scene that stays, changes
// near its steady panel, and shakes the panel by whole pixels and by fractions of one.
#include "SdlSoftwareDrawing.h"
#include "picture/Picture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/render/FrameDamage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DisplayRenderer;

constexpr int WIDTH = 200;
constexpr int HEIGHT = 120;
constexpr std::uint32_t BACKGROUND = 0x101820;

TEST(SdlRendererChanges, AShakenSteadyPanelDrawsTheSamePixelsAsAFullRedraw) {
    auto pictures = std::make_shared<platform::SdlTextureFactory>();
    auto fonts = std::make_shared<platform::FontLibrary>();
    vexar::tools::Picture art(32, 32);
    art.fill(0, 0, 32, 32, {40, 90, 200});
    art.fill(8, 8, 16, 16, {250, 220, 30});
    std::string error;
    const auto page = pictures->createPage(art.png(), error);
    ASSERT_TRUE(page) << error;

    auto root = std::make_shared<platform::Sprite>();
    auto panel = std::make_shared<platform::Sprite>();
    panel->setPosition(20, 10);
    panel->addQuiackChild(std::make_shared<platform::Quad>(120, 80, 0x884422));
    auto icon = std::make_shared<platform::Image>(*page);
    icon->setPosition(30, 20);
    panel->addQuiackChild(icon);
    root->addQuiackChild(panel);
    auto spark = std::make_shared<platform::Quad>(12, 12, 0x22CC66);
    root->addQuiackChild(spark);

    rendertest::SdlSoftwareDrawing changes(WIDTH, HEIGHT, pictures, fonts);
    rendertest::SdlSoftwareDrawing whole(WIDTH, HEIGHT, pictures, fonts);
    platform::FrameDamage damage(WIDTH, HEIGHT);
    const DisplayRenderer::Layer layer{root.get(), platform::Matrix{}};
    const auto expectSamePixels = [&](const std::string& frame) {
        const std::vector<SDL_Rect> areas = damage.update(std::span(&layer, 1), BACKGROUND);
        changes.renderer().renderAreas(std::span(&layer, 1), BACKGROUND, areas, &damage);
        whole.renderer().renderFrame(std::span(&layer, 1), BACKGROUND);
        changes.flush();
        whole.flush();
        int different = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                different += changes.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(different, 0) << frame;
    };

    // The spark runs over the panel long enough for the panel to be kept as a picture.
    for (int frame = 0; frame < 12; ++frame) {
        spark->setPosition(30 + 9 * frame, 40);
        expectSamePixels("spark " + std::to_string(frame));
    }
    const std::vector<std::pair<double, double>> shakes{{22, 10}, {18, 11}, {20, 10}, {21.5, 9.25}, {20, 10}, {23, 13}};
    for (const auto& [x, y] : shakes) {
        panel->setPosition(x, y);
        spark->setPosition(spark->x() - 7, 40);
        expectSamePixels("the panel shaken to " + std::to_string(x) + ", " + std::to_string(y));
    }
}

} // namespace
