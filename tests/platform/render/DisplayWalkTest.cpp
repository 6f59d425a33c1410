// The walk of display trees that the renderer and the frame damage share: what it hands on, with
// what each object inherits, and that the damage and the drawn pixels both follow it.
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/DisplayWalk.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::BlendMode;
using platform::DisplayLayer;
using platform::DisplayObject;
using platform::DrawPaint;
using platform::Quad;
using platform::Rect;
using platform::Sprite;

// One call of the visitor, kept for checking afterwards. The paint is held by value, so it
// outlives the call, while the object is a bare pointer that stays valid because the fixture's
// shared pointers own the tree.
struct Visited {
    const DisplayObject* object = nullptr;
    std::string kind;
    DrawPaint paint;
};

// Writes each kind of visit into one list, so that the order across kinds can be checked and an
// unexpected kind shows up as an extra entry.
struct Recorder final : platform::DisplayVisitor {
    std::vector<Visited> visited;

    void visitImage(const platform::Image& image, const DrawPaint& paint) override {
        visited.push_back({&image, "image", paint});
    }
    void visitQuad(const Quad& quad, const DrawPaint& paint) override { visited.push_back({&quad, "quad", paint}); }
    void visitScale9(const platform::Scale9Image& image, const DrawPaint& paint) override {
        visited.push_back({&image, "scale9", paint});
    }
    void visitText(const platform::TextField& field, const DrawPaint& paint) override {
        visited.push_back({&field, "text", paint});
    }
};

// A panel moved and doubled, holding a quad, a hidden group, a transparent quad, a clipped group
// and a group that adds; a second layer placed further on.
class DisplayWalkTest : public testing::Test {
protected:
    void SetUp() override {
        panel->setPosition(10, 5);
        panel->setScale(2.0);
        panel->addQuiackChild(first);
        // The child has no name in the fixture because no test expects to see it: were the group's
        // visibility ignored, the walk would hand on a fifth object and the size checks would
        // fail.
        hidden->setVisible(false);
        hidden->addQuiackChild(std::make_shared<Quad>(4, 4, 0xFFFFFF));
        panel->addQuiackChild(hidden);
        clear->setAlpha(0.0);
        panel->addQuiackChild(clear);
        // Under the panel's scale of 2 and its place at (10, 5), the clip of 5 x 6 lands at x = 10
        // + 2 * 20 = 50, y = 5, and measures 10 x 12. The quad inside is 10 x 10, twice that on
        // the target, so it reaches past the clip both ways.
        clipped->setPosition(20, 0);
        clipped->setClipRect(Rect{0, 0, 5, 6});
        clipped->setAlpha(0.5);
        clipped->addQuiackChild(cut);
        panel->addQuiackChild(clipped);
        // An empty clip hides the whole group, although its child is visible and opaque.
        clippedAway->setClipRect(Rect{0, 0, 0, 0});
        clippedAway->addQuiackChild(std::make_shared<Quad>(4, 4, 0xFFFFFF));
        panel->addQuiackChild(clippedAway);
        adding->setBlendMode(BlendMode::Add);
        adding->setPosition(0, 30);
        adding->addQuiackChild(added);
        panel->addQuiackChild(adding);
        root->addQuiackChild(panel);
        overlay->addQuiackChild(top);
        top->setPosition(3, 4);
    }

    std::vector<Visited> walk(const std::optional<Rect>& clip = std::nullopt) const {
        Recorder recorder;
        platform::DisplayWalk::walk(layers, clip, recorder);
        return recorder.visited;
    }

    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Quad> first = std::make_shared<Quad>(10, 8, 0xE02020);
    std::shared_ptr<Sprite> hidden = std::make_shared<Sprite>();
    std::shared_ptr<Quad> clear = std::make_shared<Quad>(10, 10, 0xFFFFFF);
    std::shared_ptr<Sprite> clipped = std::make_shared<Sprite>();
    std::shared_ptr<Quad> cut = std::make_shared<Quad>(10, 10, 0x20E020);
    std::shared_ptr<Sprite> clippedAway = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> adding = std::make_shared<Sprite>();
    std::shared_ptr<Quad> added = std::make_shared<Quad>(8, 8, 0x2020E0);
    std::shared_ptr<Sprite> overlay = std::make_shared<Sprite>();
    std::shared_ptr<Quad> top = std::make_shared<Quad>(6, 6, 0xE0E020);
    // The layers hold raw pointers taken from root and overlay, so this member has to be declared
    // after them: members are initialised in the order of their declaration.
    std::vector<DisplayLayer> layers{{root.get(), platform::Matrix{}}, {overlay.get(), platform::Matrix{1, 0, 0, 1, 100, 50}}};
};

TEST_F(DisplayWalkTest, HandsOnWhatDrawsInOrderWithWhatItInherits) {
    const std::vector<Visited> visited = walk();
    // An assertion that stops the test, as the lines below index four entries.
    ASSERT_EQ(visited.size(), 4u);
    EXPECT_EQ(visited[0].object, first.get());
    EXPECT_EQ(visited[1].object, cut.get());
    EXPECT_EQ(visited[2].object, added.get());
    EXPECT_EQ(visited[3].object, top.get());

    // The far corner of the 10 x 8 quad checks scale and move together: (10 + 2 * 10, 5 + 2 * 8) =
    // (30, 21).
    const platform::Point firstCorner = visited[0].paint.toTarget.transform({10, 8});
    EXPECT_DOUBLE_EQ(firstCorner.x, 30.0);
    EXPECT_DOUBLE_EQ(firstCorner.y, 21.0);
    EXPECT_FALSE(visited[0].paint.clip);
    EXPECT_EQ(visited[0].paint.blend, BlendMode::Normal);

    ASSERT_TRUE(visited[1].paint.clip);
    EXPECT_EQ(*visited[1].paint.clip, (Rect{50, 5, 10, 12}));
    EXPECT_DOUBLE_EQ(visited[1].paint.alpha, 0.5);

    EXPECT_EQ(visited[2].paint.blend, BlendMode::Add);
    // The group sits 30 down inside the doubled panel: 5 + 2 * 30 = 65.
    EXPECT_DOUBLE_EQ(visited[2].paint.toTarget.transform({0, 0}).y, 65.0);

    // The layer's own matrix is applied outside the object's place: (100 + 3, 50 + 4).
    const platform::Point topOrigin = visited[3].paint.toTarget.transform({0, 0});
    EXPECT_DOUBLE_EQ(topOrigin.x, 103.0);
    EXPECT_DOUBLE_EQ(topOrigin.y, 54.0);
}

TEST_F(DisplayWalkTest, TheWalksClipCutsEveryObjectAndLeavesOutWhatItMisses) {
    const std::vector<Visited> visited = walk(Rect{0, 0, 60, 40});
    // Still four: the adding quad starts at y = 65 and the overlay's quad at (103, 54), both
    // outside this clip, yet they are handed on. The walk doesn't test a quad's own box against
    // the clip.
    ASSERT_EQ(visited.size(), 4u);
    EXPECT_EQ(*visited[0].paint.clip, (Rect{0, 0, 60, 40}));
    EXPECT_EQ(*visited[1].paint.clip, (Rect{50, 5, 10, 12}));

    // The panel's clip becomes y 5 to 25 on the target and the walk's clip covers y 30 to 40.
    // Nothing is left of the two together, so the panel goes with all it holds, while the
    // unclipped overlay stays.
    panel->setClipRect(Rect{0, 0, 100, 10});
    const std::vector<Visited> within = walk(Rect{0, 30, 60, 10});
    ASSERT_EQ(within.size(), 1u);
    EXPECT_EQ(within[0].object, top.get());
}

// The damage keeps the objects in the order the walk hands them on, and the renderer draws each
// where the walk places it, cut by the clip the walk gives it.
TEST_F(DisplayWalkTest, TheDamageAndTheDrawnPixelsFollowTheWalk) {
    const std::vector<Visited> visited = walk();
    platform::FrameDamage damage(160, 100);
    damage.update(layers, 0x000000);
    for (std::size_t i = 0; i < visited.size(); ++i) {
        EXPECT_EQ(damage.drawnAt(i), visited[i].object) << "object " << i;
    }
    // One past the last object gives null, which shows that the damage holds no more objects than
    // the walk handed on.
    EXPECT_EQ(damage.drawnAt(visited.size()), nullptr);

    auto pictures = std::make_shared<platform::SdlTextureFactory>();
    auto fonts = std::make_shared<platform::FontLibrary>();
    platform::OffscreenCanvas canvas(160, 100, pictures, fonts);
    ASSERT_TRUE(canvas.isReady());
    canvas.render(layers, 0x000000);
    for (const Visited& each : visited) {
        // The cast holds because the four objects this scene hands on are all quads.
        const auto& quad = static_cast<const Quad&>(*each.object);
        Rect box = each.paint.toTarget.transformBounds(quad.ownArea());
        if (each.paint.clip) {
            box = box.intersection(*each.paint.clip);
        }
        // The middle of the visible part is sampled, away from edges. For the clipped quad that is
        // (55, 11), where the middle of its uncut box would be (60, 15), outside the clip.
        const int x = static_cast<int>(std::floor(box.x + box.width / 2));
        const int y = static_cast<int>(std::floor(box.y + box.height / 2));
        EXPECT_NE(canvas.pixel(x, y) & 0xFFFFFF, 0u) << "the quad drawn at " << x << ", " << y;
    }
    // The clipped quad reaches right of its clip, where nothing is drawn.
    EXPECT_EQ(canvas.pixel(65, 10) & 0xFFFFFF, 0u);
    EXPECT_NE(canvas.pixel(55, 10) & 0xFFFFFF, 0u);
}

} // namespace
