#include "commands/common/ShowAlertCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "support/Colours.h"
#include "support/WindowHarness.h"
#include "tqfw/util/ObjectPool.h"

#include <gtest/gtest.h>
#include <memory>

namespace vexar {
namespace {

using testsupport::colourNear;

// How far a drawn pixel may stray from the layout's colour (scaling and font smoothing).
constexpr int PIXEL_TOLERANCE = 6;

// The message box and a toast drawn off screen, as the client shows them, with the real pictures
// of the common layout and the Debian fonts.
class AlertScreenshotTest : public testing::Test {
protected:
    AlertScreenshotTest() {
        harness.add(platform::BeanAddition::command<ShowAlertCMD>(EnumEventType::SHOW_ALERT));
        alert("Saved.", false);
        alert("Sell the mech for 300 gold?", true);
        canvas.render(*harness.stage);
    }

    void alert(const std::string& text, bool confirm) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(text, confirm);
        harness.dispatcher().dispatch(EnumEventType::SHOW_ALERT, message);
    }
    int countNear(int x, int y, int width, int height, std::uint32_t colour, int tolerance = 40) const {
        return testsupport::countNear(canvas, x, y, width, height, colour, tolerance);
    }

    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    testsupport::WindowHarness harness{"en", pictures};
    platform::OffscreenCanvas canvas{960, 640, pictures, std::make_shared<platform::FontLibrary>()};
};

TEST_F(AlertScreenshotTest, TheBoxDrawsItsFrameButtonsAndText) {
    ASSERT_TRUE(canvas.isReady());
    // The box: 470 x 300 at (245, 170), a 12-pixel light border around a dark inside.
    EXPECT_TRUE(colourNear(canvas.pixel(250, 175), 0xAAB7B8, PIXEL_TOLERANCE)) << "border";
    EXPECT_TRUE(colourNear(canvas.pixel(300, 200), 0x1C2833, PIXEL_TOLERANCE)) << "inside";
    EXPECT_TRUE(colourNear(canvas.pixel(240, 175), 0x000000, PIXEL_TOLERANCE)) << "outside, on the dim layer";
    // OK at x 70 and cancel at x 260 of the box, both 190 down: blue with a light border.
    EXPECT_TRUE(colourNear(canvas.pixel(245 + 70 + 5, 170 + 190 + 6), 0x2874A6, PIXEL_TOLERANCE)) << "OK";
    EXPECT_TRUE(colourNear(canvas.pixel(245 + 260 + 5, 170 + 190 + 6), 0x2874A6, PIXEL_TOLERANCE)) << "cancel";
    EXPECT_GT(countNear(245 + 70, 170 + 190, 130, 50, 0xFFFFFF), 20) << "the OK caption";
    EXPECT_GT(countNear(245 + 260, 170 + 190, 130, 50, 0xFFFFFF), 20) << "the cancel caption";
    // The one line of text, centred in the top 210 of the box.
    EXPECT_GT(countNear(280, 170 + 92, 400, 26, 0xFFFFFF), 40) << "the message";
}

TEST_F(AlertScreenshotTest, TheToastDrawsItsBandAndTextAboveTheBox) {
    // The band of "mc_sysinfo" (180 x 40, translucent black) at (390, 300), behind the text,
    // darkens the box.
    const std::uint32_t band = canvas.pixel(395, 305);
    EXPECT_FALSE(colourNear(band, 0x1C2833, PIXEL_TOLERANCE)) << "the band lies over the box";
    EXPECT_TRUE(colourNear(band, 0x0A0F13, 8));
    EXPECT_GT(countNear(420, 300, 120, 35, 0xFFFFFF), 20) << "the toast's text";
}

} // namespace
} // namespace vexar
