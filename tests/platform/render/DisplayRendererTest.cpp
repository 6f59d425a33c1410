/*
 * Draws small display trees into the fixture's 240 by 160 canvas and reads single pixels back to
 * check clipping, transforms, alpha, blending and layers. A test builds its tree under a shared
 * root, draws it, and probes points picked to lie just inside or outside the expected shape.
 * Colours are mostly compared with a tolerance, as blending rounds. Other tests ask the texture
 * factory directly which pictures it accepts and when it decodes them.
 */
#include "RenderFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/AtlasFile.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"
#include "support/PngHeader.h"

#include <gtest/gtest.h>
#include <numbers>

using platform::BlendMode;
using platform::Quad;
using platform::Rect;
using platform::Sprite;
using rendertest::colourNear;

namespace {

// Makes a square whose position is in its parent's coordinates, so the same numbers land elsewhere
// on the canvas under a moved or scaled parent.
std::shared_ptr<Quad> quad(double x, double y, double size, std::uint32_t colour) {
    auto made = std::make_shared<Quad>(size, size, colour);
    made->setPosition(x, y);
    return made;
}

class Drawing : public rendertest::RenderFixture {
protected:
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();

    // Each draw starts from a fresh background, so a test can change the tree and draw again
    // without traces of the earlier picture.
    void draw() { canvas.render(*root); }
};

} // namespace

TEST_F(Drawing, CutsObjectsToTheClipRectanglesOfTheirAncestors) {
    auto outer = std::make_shared<Sprite>();
    // A clip rectangle is in the object's own coordinates. This one leaves 0 to 50, the inner one
    // leaves 20 to 80, and what shows is their overlap, 20 to 50.
    outer->setClipRect(Rect{0, 0, 50, 50});
    auto inner = std::make_shared<Sprite>();
    inner->setPosition(10, 10);
    inner->setClipRect(Rect{10, 10, 60, 60}); // (20, 20) .. (80, 80) on the canvas
    inner->addQuiackChild(quad(0, 0, 100, 0xFF0000));
    outer->addQuiackChild(inner);
    root->addQuiackChild(outer);
    // Placed beyond the outer clip, so it would vanish if that clip were still in force after its
    // subtree.
    root->addQuiackChild(quad(100, 0, 20, 0x00FF00));
    draw();
    EXPECT_TRUE(colourNear(canvas.pixel(30, 30), 0xFF0000));
    EXPECT_TRUE(colourNear(canvas.pixel(15, 30), 0x000000)) << "outside the inner clip";
    EXPECT_TRUE(colourNear(canvas.pixel(55, 30), 0x000000)) << "outside the outer clip";
    EXPECT_TRUE(colourNear(canvas.pixel(110, 10), 0x00FF00))
        << "a sibling after a clipped object is not clipped";
}

TEST_F(Drawing, AClipRectangleFollowsTheObjectsScale) {
    // A bar clipped to its right-hand half in its own coordinates, as the fight's HP bars are.
    auto bar = quad(20, 20, 40, 0xFF0000);
    bar->setScale(2);
    // Doubled and moved by 20, the clip spans 20 + 2 * 20 = 60 to 100 across and 20 to 100 down.
    // So x = 50 is cut away, while 70 and 95 remain.
    bar->setClipRect(Rect{20, 0, 20, 40});
    root->addQuiackChild(bar);
    draw();
    EXPECT_TRUE(colourNear(canvas.pixel(50, 40), 0x000000));
    EXPECT_TRUE(colourNear(canvas.pixel(70, 40), 0xFF0000));
    EXPECT_TRUE(colourNear(canvas.pixel(95, 95), 0xFF0000));
}

TEST_F(Drawing, MultipliesTheAlphasOnTheWayAndSkipsWhatCannotBeSeen) {
    auto faded = std::make_shared<Sprite>();
    faded->setAlpha(0.5);
    auto half = quad(0, 0, 20, 0xFF0000);
    half->setAlpha(0.5);
    faded->addQuiackChild(half);
    auto hidden = quad(30, 0, 20, 0xFF0000);
    hidden->setVisible(false);
    auto clear = quad(60, 0, 20, 0xFF0000);
    clear->setAlpha(0);
    root->addQuiackChild(faded);
    root->addQuiackChild(hidden);
    root->addQuiackChild(clear);
    draw();
    // The parent's 0.5 times the child's 0.5 is 0.25, and 255 * 0.25 is about 64, or 0x40, over
    // black.
    EXPECT_TRUE(colourNear(canvas.pixel(10, 10), 0x400000, 3));
    EXPECT_TRUE(colourNear(canvas.pixel(40, 10), 0x000000));
    EXPECT_TRUE(colourNear(canvas.pixel(70, 10), 0x000000));
}

TEST_F(Drawing, DrawsThroughTheWholeTransformOfTheAncestors) {
    auto mirrored = quad(50, 0, 16, 0x00FF00);
    mirrored->setScaleX(-1); // covers 34 .. 50
    auto turned = std::make_shared<Sprite>();
    turned->setPosition(120, 40);
    turned->setRotation(std::numbers::pi / 4);
    turned->setScaleY(0.5);
    turned->addQuiackChild(quad(0, -10, 20, 0xFFFF00));
    root->addQuiackChild(mirrored);
    root->addQuiackChild(turned);
    draw();
    EXPECT_TRUE(colourNear(canvas.pixel(40, 8), 0x00FF00));
    // Without the mirroring the square would cover 50 to 66 and this pixel would be green.
    EXPECT_TRUE(colourNear(canvas.pixel(55, 8), 0x000000));
    // The square's centre (10, 0) lands at (120 + 10 cos 45, 40 + 10 sin 45); its corner (20, -10)
    // after scaling y by 0.5 is (20, -5), turned to about (130.6, 50.6) ... the point (125, 45) lies inside.
    EXPECT_TRUE(colourNear(canvas.pixel(127, 47), 0xFFFF00));
    // Taken back through the rotation and the scale, this pixel is at about (9, -24) in the
    // sprite, outside the square's -10 to 10.
    EXPECT_TRUE(colourNear(canvas.pixel(135, 38), 0x000000)) << "an unturned square would cover this";
}

TEST_F(Drawing, CombinesColoursByBlendMode) {
    const struct {
        BlendMode mode;
        std::uint32_t expected;
        const char* what;
    } cases[] = {
        {BlendMode::Normal, 0x7F7F00, "half green over red"},
        {BlendMode::Add, 0xFF7F00, "red plus half green"},
        {BlendMode::None, 0x00FF00, "green copied over red"},
        {BlendMode::Multiply, 0x7F0000, "red times half-transparent green"},
    };
    for (const auto& c : cases) {
        // The root is shared by the cases, so the squares of the previous one have to go first.
        root->removeChildren();
        root->addQuiackChild(quad(0, 0, 40, 0xFF0000));
        auto group = std::make_shared<Sprite>();
        // Set on the group and not on the square, so the case also shows that a child takes its
        // mode from its parent.
        group->setBlendMode(c.mode);
        auto green = quad(10, 10, 20, 0x00FF00);
        green->setAlpha(0.5);
        group->addQuiackChild(green);
        root->addQuiackChild(group);
        draw();
        EXPECT_TRUE(colourNear(canvas.pixel(20, 20), c.expected, 3)) << c.what;
        // Outside the green square, which covers 10 to 30, the red has to stay untouched.
        EXPECT_TRUE(colourNear(canvas.pixel(5, 5), 0xFF0000)) << c.what;
    }
}

TEST_F(Drawing, DrawsTheComposedBlendModesInSoftware) {
    const struct {
        BlendMode mode;
        double alpha;
        std::uint32_t expected;
        const char* what;
    } cases[] = {
        {BlendMode::Screen, 1.0, 0xFFFF00, "green screened over red"},
        {BlendMode::Screen, 0.5, 0xFF7F00, "half green screened over red"},
        {BlendMode::Erase, 1.0, 0x000000, "red erased"},
        {BlendMode::Erase, 0.5, 0x7F0000, "red half erased"},
    };
    for (const auto& c : cases) {
        // One capture per case, so a warning is counted against the mode that caused it.
        testsupport::LogCapture log;
        root->removeChildren();
        root->addQuiackChild(quad(0, 0, 40, 0xFF0000));
        auto drawn = quad(10, 10, 20, 0x00FF00);
        drawn->setBlendMode(c.mode);
        drawn->setAlpha(c.alpha);
        root->addQuiackChild(drawn);
        draw();
        EXPECT_TRUE(colourNear(canvas.pixel(20, 20), c.expected, 3)) << c.what;
        EXPECT_TRUE(colourNear(canvas.pixel(5, 5), 0xFF0000)) << c.what;
        // These modes have to be drawn without any warning in the log.
        EXPECT_EQ(log.count(platform::LogLevel::Warning), 0u) << c.what;
    }
}

TEST_F(Drawing, AnImageWhosePagesAreGoneDrawsNothing) {
    ASSERT_TRUE(store->addTextureAtlas(
        "sampleui", testsupport::readBytes(testsupport::generatedContentPath("layouts/sampleui.xatf"))));
    // The image keeps this texture even after its atlas leaves the store, which is the situation
    // tested below.
    auto red = std::make_shared<platform::Image>(*store->getTexture("red"));
    root->addQuiackChild(red);
    draw();
    EXPECT_TRUE(colourNear(canvas.pixel(8, 8), 0xFF0000));
    store->removeTextureAtlas("sampleui");
    // The image is still in the tree, but its page no longer exists, so the renderer has to skip
    // it.
    draw();
    EXPECT_TRUE(colourNear(canvas.pixel(8, 8), 0x000000));
    // A default-built texture has to be skipped in the same way.
    red->setTexture(platform::Texture{});
    draw();
    EXPECT_TRUE(colourNear(canvas.pixel(8, 8), 0x000000));
}

TEST_F(Drawing, FillsTheCanvasWithTheBackgroundFirst) {
    canvas.render(*root, 0x123456);
    // Compared exactly, as a plain fill involves no blending.
    EXPECT_EQ(canvas.pixel(0, 0), 0x123456u);
    EXPECT_EQ(canvas.pixel(239, 159), 0x123456u);
    // Reading outside the canvas gives 0, and the background colour chosen here cannot be mistaken
    // for it.
    EXPECT_EQ(canvas.pixel(240, 0), 0u) << "outside the canvas";
    EXPECT_EQ(canvas.pixel(-1, 5), 0u);
}

TEST(SdlTextureFactory, RefusesWhatIsNoPng) {
    platform::SdlTextureFactory factory;
    std::string error;
    // Empty input is refused just like bytes that belong to another picture format.
    EXPECT_FALSE(factory.createPage({}, error).has_value());
    const std::vector<std::uint8_t> junk{'G', 'I', 'F', '8', '9', 'a', 0, 1, 2};
    EXPECT_FALSE(factory.createPage(junk, error).has_value());
    EXPECT_FALSE(error.empty());
    // Neither refusal may leave a page behind that could be found by number.
    EXPECT_EQ(factory.surface(1), nullptr);
}

// A page is made from the header alone and its pixels are decoded when first asked for, so a
// picture whose pixels are missing is still a page of its size, found out at that first ask, once.
TEST(SdlTextureFactory, APictureWithoutPixelsIsAPageOfItsSizeReportedOnceWhenAskedFor) {
    platform::SdlTextureFactory factory;
    std::string error;
    const auto page = factory.createPage(testsupport::pngHeader(64, 32), error);
    ASSERT_TRUE(page.has_value()) << error;
    EXPECT_DOUBLE_EQ(page->width, 64);
    EXPECT_DOUBLE_EQ(page->height, 32);

    testsupport::LogCapture log;
    EXPECT_EQ(factory.surface(page->id), nullptr);
    // The failure is remembered: the second request returns null again but adds no second warning.
    EXPECT_EQ(factory.surface(page->id), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "does not decode"));
}

TEST_F(Drawing, DrawsNothingOfAPageWhosePixelsDoNotDecode) {
    std::string error;
    // The header promises 16 by 16 pixels, so the image takes up space in the tree although there
    // is nothing to draw.
    const auto page = pictures->createPage(testsupport::pngHeader(16, 16), error);
    ASSERT_TRUE(page.has_value()) << error;
    root->addChild(std::make_shared<platform::Image>(*page));
    root->addChild(quad(20, 0, 10, 0xFF0000));
    testsupport::LogCapture log;
    draw();
    EXPECT_TRUE(colourNear(canvas.pixel(8, 8), 0x000000));
    EXPECT_TRUE(colourNear(canvas.pixel(25, 5), 0xFF0000)) << "the rest of the tree still draws";
}

TEST_F(Drawing, DrawsLayersOverOneAnotherEachThroughItsPlacement) {
    // A stage of 120 x 80 fitted into the canvas at twice its size, 10 pixels down, and a layer
    // in canvas pixels above it.
    platform::Stage stage(120, 80);
    stage.addQuiackChild(quad(0, 0, 40, 0xFF0000));
    Sprite above;
    above.addQuiackChild(quad(60, 20, 20, 0x0000FF));
    // Layers are drawn in array order and hold plain pointers, so the stage and the sprite have to
    // outlive the render call. The first matrix doubles sizes and shifts down by 10, so the
    // 40-pixel quad covers 0 to 80 across and 10 to 90 down. The null entry has to be skipped.
    const platform::DisplayRenderer::Layer layers[] = {{&stage, platform::Matrix{2, 0, 0, 2, 0, 10}},
                                                       {&above, platform::Matrix{}},
                                                       {nullptr, platform::Matrix{}}};
    canvas.render(layers, 0x202020);

    EXPECT_TRUE(colourNear(canvas.pixel(5, 5), 0x202020)) << "the background shows above the placed stage";
    EXPECT_TRUE(colourNear(canvas.pixel(10, 20), 0xFF0000));
    EXPECT_TRUE(colourNear(canvas.pixel(75, 85), 0xFF0000)) << "the stage's 40-pixel quad covers 80 pixels";
    // Both layers cover this point: the blue square spans 60 to 80 across and 20 to 40 down in
    // canvas pixels.
    EXPECT_TRUE(colourNear(canvas.pixel(70, 30), 0x0000FF)) << "the later layer draws over the earlier one";
    // Just past the lower right corner of the enlarged quad at (80, 90), so the background shows.
    EXPECT_TRUE(colourNear(canvas.pixel(85, 95), 0x202020));
}
