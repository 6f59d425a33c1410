// The launcher's store-review mask drawn from its model and the packaged picture.
#include "app/AuditMaskView.h"

#include "platform/display/DisplayObject.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "support/Colours.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::colourNear;
using vexar::AuditMask;
using vexar::AuditMaskView;

// The picture's edge towards the game is an amber line; the rest is a dark band.
constexpr std::uint32_t AMBER = 0xE69F2B;
// Slack for the picture's own colours, which may shift a little when it is scaled. The checks for
// the white background use the helper's default instead.
constexpr int TOLERANCE = 12;

class AuditMaskViewTest : public testing::Test {
protected:
    // One factory serves both the view, which makes its picture with it, and the canvas that draws
    // the result.
    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    std::shared_ptr<platform::FontLibrary> fonts = std::make_shared<platform::FontLibrary>();
};

TEST_F(AuditMaskViewTest, CoversTheStripAboveTheUpperEdgeMirroredAndTheStripBelowTheLowerEdge) {
    const struct { double scale; } cases[] = {{1}, {2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const int width = static_cast<int>(1024 * c.scale);
        const int height = static_cast<int>(768 * c.scale);
        // Turns a height of the 1024 by 768 design into a canvas row, cutting off fractions: 41.5
        // becomes row 41 at scale 1 and row 83 at scale 2.
        const auto at = [&](double designY) { return static_cast<int>(designY * c.scale); };
        AuditMaskView view(AuditMask{.scale = c.scale},
                           testsupport::readBytes(testsupport::contentPath("res/ui/mask.png")), pictures);
        // The mask lies over the game, so it must not take the touches meant for it.
        EXPECT_FALSE(view.root().touchable());
        platform::OffscreenCanvas canvas(width, height, pictures, fonts);
        ASSERT_TRUE(canvas.isReady());
        // White is the background, so a pixel the mask leaves open reads as white.
        canvas.render(view.root(), 0xFFFFFF);

        EXPECT_TRUE(colourNear(canvas.pixel(width / 2, at(41.5)), AMBER, TOLERANCE))
            << "the upper copy's inner edge";
        EXPECT_TRUE(colourNear(canvas.pixel(width / 2, at(2)), 0x141418, TOLERANCE)) << "its dark outer part";
        EXPECT_TRUE(colourNear(canvas.pixel(width / 2, at(726)), AMBER, TOLERANCE))
            << "the lower copy's inner edge";
        EXPECT_TRUE(colourNear(canvas.pixel(width / 2, at(766)), 0x141418, TOLERANCE))
            << "its dark outer part";
        // The first and last heights lie just inside the two amber edges, so a strip a few pixels
        // too wide fails here.
        for (const double y : {44.0, 384.0, 724.0}) {
            EXPECT_TRUE(colourNear(canvas.pixel(width / 2, at(y)), 0xFFFFFF)) << "the game shows at " << y;
        }
    }
}

TEST_F(AuditMaskViewTest, APictureThatCannotBeReadIsLoggedAndDrawsNothing) {
    // The capture has to exist before the view, whose constructor reads the picture and logs the
    // failure.
    testsupport::LogCapture log;
    const std::vector<std::uint8_t> broken = {'n', 'o', 'p', 'e'};
    AuditMaskView view(AuditMask{}, broken, pictures);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "audit mask: cannot read res/ui/mask.png"));
    platform::OffscreenCanvas canvas(1024, 768, pictures, fonts);
    canvas.render(view.root(), 0xFFFFFF);
    // This pixel lies in the upper strip, which a readable picture would have covered.
    EXPECT_TRUE(colourNear(canvas.pixel(512, 10), 0xFFFFFF));
}

} // namespace
