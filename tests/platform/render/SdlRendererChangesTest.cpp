// On SDL's software renderer, which draws a window whose pixels of the design's size cannot be
// made, frames drawn by their changes show what a full redraw shows: a scene that stays, changes
// near its steady panel, and shakes the panel by whole pixels and by fractions of one.
#include "picture/Picture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/SdlTextureFactory.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DisplayRenderer;

constexpr int WIDTH = 200;
constexpr int HEIGHT = 120;
constexpr std::uint32_t BACKGROUND = 0x101820;

// A surface that SDL's software renderer draws into, through a DisplayRenderer.
class SoftwareTarget {
public:
    SoftwareTarget(std::shared_ptr<platform::SdlTextureFactory> pictures, std::shared_ptr<platform::FontLibrary> fonts)
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888)),
          m_target(SDL_CreateSoftwareRenderer(m_surface)),
          m_renderer(m_target, std::move(pictures), std::move(fonts)) {}
    ~SoftwareTarget() {
        SDL_DestroyRenderer(m_target);
        SDL_FreeSurface(m_surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    DisplayRenderer& renderer() { return m_renderer; }
    void flush() { SDL_RenderFlush(m_target); }
    std::uint32_t pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }

private:
    SDL_Surface* m_surface;
    SDL_Renderer* m_target;
    DisplayRenderer m_renderer;
};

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

    SoftwareTarget changes(pictures, fonts);
    SoftwareTarget whole(pictures, fonts);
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
