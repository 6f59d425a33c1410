// A fight drawn frame by frame by its changes shows, at every frame, the pixels of the same fight
// drawn whole: nine units a side under attacks with skill cut-ins, shakes, fades, fire and
// numbers, from the sample art of content/.
#include "fight/FightScene.h"
#include "platform/display/TextField.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/render/TtfTextMeasurer.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>

namespace {

constexpr int WIDTH = 960;
constexpr int HEIGHT = 640;
// Past the first skill's cut-in and shake, and the second attack's fades.
constexpr int FRAMES = 240;

int differentPixels(const platform::OffscreenCanvas& one, const platform::OffscreenCanvas& other) {
    int different = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            different += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
        }
    }
    return different;
}

class FightDrawnByItsChangesTest : public testing::Test {
protected:
    void SetUp() override { platform::TextField::setMeasurer(std::make_shared<platform::TtfTextMeasurer>(fonts)); }
    void TearDown() override { platform::TextField::setMeasurer(nullptr); }

    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    std::shared_ptr<platform::FontLibrary> fonts = std::make_shared<platform::FontLibrary>();
};

} // namespace

TEST_F(FightDrawnByItsChangesTest, EveryFrameShowsThePixelsOfTheFightDrawnWhole) {
    benchfight::FightScene fight(pictures);
    platform::OffscreenCanvas changes(WIDTH, HEIGHT, pictures, fonts);
    platform::OffscreenCanvas whole(WIDTH, HEIGHT, pictures, fonts);
    ASSERT_TRUE(changes.isReady());
    ASSERT_TRUE(whole.isReady());
    const platform::DisplayRenderer::Layer layer{&fight.stage(), platform::Matrix{}};
    int framesUnlike = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        fight.frame();
        changes.renderChanges(std::span(&layer, 1));
        whole.render(std::span(&layer, 1));
        const int different = differentPixels(changes, whole);
        EXPECT_EQ(different, 0) << "frame " << frame;
        framesUnlike += different > 0 ? 1 : 0;
        if (framesUnlike > 3) {
            FAIL() << "more frames unlike the whole drawing follow";
        }
    }
}
