/*
 * Checks the geometry of display objects against hand-computed numbers: the bounds of an object as
 * seen from a given one, sizes that act through scale, and points carried between coordinate
 * spaces. The tests build small trees, set transforms and read the result back. Bounds start in
 * the object's own space, are cut by a clip rectangle if one is set, and then pass through the
 * transforms up to the object asked for.
 */
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using platform::Point;
using platform::Quad;
using platform::Rect;
using platform::Sprite;

namespace {

// Allows 1e-9 a field, because turns by a rounded pi and scales such as -1.3 need not give exact
// doubles.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

} // namespace

TEST(Bounds, AContainerCoversItsChildrenThroughNestedTransforms) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(10, 20);
    auto image = std::make_shared<platform::Image>(platform::Texture::whole(3, 50, 30));
    outer->setPosition(100, 50);
    outer->addChild(inner);
    inner->setScale(2);
    inner->setPosition(5, 5);
    inner->addChild(quad);
    quad->setPosition(10, 0);
    outer->addChild(image);
    image->setPosition(-20, 40);

    expectRect(quad->getBounds(quad.get()), {0, 0, 10, 20});
    // The quad spans x 10 to 20 inside inner; scaled by 2 and moved by 5, that is 25 to 45.
    expectRect(inner->getBounds(outer.get()), {25, 5, 20, 40});
    // The union of inner (x 25 to 45, y 5 to 45) and the image (x -20 to 30, y 40 to 70).
    expectRect(outer->getBounds(outer.get()), {-20, 5, 65, 65});
    // With nullptr the object's own position counts too: -20 + 100 and 5 + 50.
    expectRect(outer->getBounds(nullptr), {80, 55, 65, 65});
    EXPECT_DOUBLE_EQ(outer->width(), 65);
    EXPECT_DOUBLE_EQ(quad->height(), 20);
}

TEST(Bounds, AnEmptyContainerIsAPointAtItsOrigin) {
    auto parent = std::make_shared<Sprite>();
    auto empty = std::make_shared<Sprite>();
    parent->addChild(empty);
    empty->setPosition(30, 40);
    expectRect(empty->getBounds(parent.get()), {30, 40, 0, 0});
}

TEST(Bounds, NegativeScaleMirrorsTheAreaAcrossTheOrigin) {
    auto parent = std::make_shared<Sprite>();
    auto mirrored = std::make_shared<Quad>(50, 20);
    parent->addChild(mirrored);
    mirrored->setPosition(100, 10);
    mirrored->setScaleX(-1);
    expectRect(mirrored->getBounds(parent.get()), {50, 10, 50, 20});
    EXPECT_DOUBLE_EQ(mirrored->width(), 50);

    mirrored->setScaleY(-1.3);
    // The height is 20 * 1.3 = 26 and lies above the origin at y 10.
    expectRect(mirrored->getBounds(parent.get()), {50, 10 - 26, 50, 26});
}

TEST(Bounds, RotationTurnsClockwiseOnScreen) {
    auto quad = std::make_shared<Quad>(10, 20);
    quad->setRotation(std::numbers::pi / 2);
    // A quarter turn takes (x, y) to (-y, x), so 10 by 20 becomes x -20 to 0 and y 0 to 10.
    expectRect(quad->getBounds(nullptr), {-20, 0, 20, 10});
    const Point corner = quad->localToGlobal({10, 0});
    EXPECT_NEAR(corner.x, 0, 1e-9);
    EXPECT_NEAR(corner.y, 10, 1e-9);
}

TEST(Bounds, TheClipRectangleCutsWhatIsCoveredAndDrawn) {
    auto bar = std::make_shared<Sprite>();
    bar->addChild(std::make_shared<Quad>(200, 16));
    bar->setPosition(10, 0);
    bar->setClipRect(Rect{0, 0, 100, 16}); // a loading bar at one half
    expectRect(bar->getBounds(nullptr), {10, 0, 100, 16});
    bar->setClipRect(Rect{150, 0, 200, 16}); // reaching past the content
    // The content ends at 200, so 150 to 200 is left, moved by the bar's x of 10.
    expectRect(bar->getBounds(nullptr), {160, 0, 50, 16});
    bar->setClipRect(Rect{300, 0, 10, 16}); // missing it entirely
    EXPECT_TRUE(bar->getBounds(nullptr).isEmpty());
}

TEST(Sizing, SettingWidthOrHeightScalesAndKeepsAMirror) {
    auto parent = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(40, 10);
    parent->addChild(quad);
    quad->setWidth(120);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 3);
    quad->setScaleX(-1);
    // 20 / 40 gives 0.5, and the sign of the old scale stays.
    quad->setWidth(20);
    EXPECT_DOUBLE_EQ(quad->scaleX(), -0.5);
    quad->setScaleY(0); // squashed: sizing starts again from scale 1
    quad->setHeight(5);
    EXPECT_DOUBLE_EQ(quad->scaleY(), 0.5);

    auto empty = std::make_shared<Sprite>();
    empty->setWidth(100); // nothing to stretch
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(Coordinates, GlobalAndLocalAreInverses) {
    auto stage = std::make_shared<platform::Stage>(1136, 640);
    auto layer = std::make_shared<Sprite>();
    auto icon = std::make_shared<Sprite>();
    stage->addChild(layer);
    layer->addChild(icon);
    layer->setPosition(88, 0);
    icon->setPosition(20, 30);
    icon->setScale(0.5);
    icon->setRotation(0.3);

    const Point global = icon->localToGlobal({40, -10});
    const Point back = icon->globalToLocal(global);
    EXPECT_NEAR(back.x, 40, 1e-9);
    EXPECT_NEAR(back.y, -10, 1e-9);
    const Point unrotated = layer->localToGlobal({20, 30});
    EXPECT_EQ(unrotated, (Point{108, 30}));

    // From one branch of the tree into another.
    auto other = std::make_shared<Sprite>();
    stage->addChild(other);
    other->setPosition(500, 100);
    // Scale and rotation leave the icon's own origin in place, so only the positions add up.
    const Point inOther = icon->transformationMatrixTo(other.get()).transform({0, 0});
    EXPECT_NEAR(inOther.x, 88 + 20 - 500, 1e-9);
    EXPECT_NEAR(inOther.y, 30 - 100, 1e-9);
}

TEST(Coordinates, ASquashedObjectGivesTheOriginInsteadOfNonsense) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setScale(0); // the gift viewer's pop-in starts at scale 0
    // A matrix with scale 0 has no inverse; the result is fixed at the origin.
    const Point local = sprite->globalToLocal({480, 320});
    EXPECT_EQ(local, (Point{0, 0}));
}
