// Drawing only what changed shows what a full redraw shows: a canvas that draws the changes of a
// scene frame by frame is compared, pixel for pixel, with one that draws each frame whole, over
// every kind of change a frame can bring; and what it draws again stays near the change.
#include "picture/Picture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/render/TtfTextMeasurer.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DisplayRenderer;
using platform::Image;
using platform::Quad;
using platform::Sprite;
using platform::TextField;

// The size of both canvases and of most of the damages below. The limits on areas are worked out
// from it, and the grids of dots are laid out to fit inside it.
constexpr int WIDTH = 240;
constexpr int HEIGHT = 160;

// Holds one scene and two canvases that draw it: one keeps its pixels and draws the changes, the
// other draws each frame whole. Tests change the scene and call expectSamePictures after each
// change, so that a difference is laid to the step that brought it.
class FrameDamageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(changes.isReady());
        ASSERT_TRUE(whole.isReady());
        // The measurer is shared by all text fields, so it is set before the label's text is
        // measured here and taken away again in TearDown, lest it carry over into other tests.
        platform::TextField::setMeasurer(std::make_shared<platform::TtfTextMeasurer>(fonts));
        // A blue picture with a yellow square in its middle, so that a wrong region or a shifted
        // picture changes pixels.
        vexar::tools::Picture picture(32, 32);
        picture.fill(0, 0, 32, 32, {40, 90, 200});
        picture.fill(8, 8, 16, 16, {250, 220, 30});
        std::string error;
        const auto page = pictures->createPage(picture.png(), error);
        ASSERT_TRUE(page) << error;
        // Only kept here: the icon starts with an empty texture, and the tests that want it to
        // show a picture set this one first.
        texture = *page;

        panel->setPosition(20, 10);
        panel->addQuiackChild(back);
        back->setAlpha(0.6);
        icon->setPosition(30, 20);
        panel->addQuiackChild(icon);
        label->setPosition(10, 70);
        label->setFilters({platform::TextFilter{platform::TextFilter::Kind::Outline, 0x000000, 2.0, 1.0}});
        panel->addQuiackChild(label);
        root->addQuiackChild(panel);
        root->addQuiackChild(spark);
        // The quad straddles the panel's right edge, which lies at 20 + 140 = 160, so its box
        // covers both the panel and bare background.
        spark->setPosition(150, 40);
    }
    void TearDown() override { platform::TextField::setMeasurer(nullptr); }

    // Draws the frame both ways and compares every pixel.
    void expectSamePictures(const std::string& step) {
        const DisplayRenderer::Layer layer{root.get(), platform::Matrix{}};
        // This canvas relies on what earlier calls left in it, so the calls form a sequence: each
        // compares the scene with the one at the call before. The other canvas owes nothing to
        // earlier frames and serves as the measure.
        changes.renderChanges(std::span(&layer, 1), 0x101820);
        whole.render(std::span(&layer, 1), 0x101820);
        // Differing pixels are counted and checked once, so a failure gives one number and not a
        // message for each pixel.
        int different = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                different += changes.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(different, 0) << "after " << step;
    }

    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    std::shared_ptr<platform::FontLibrary> fonts = std::make_shared<platform::FontLibrary>();
    // Both canvases take the same texture factory and font library, so one texture serves both.
    // Those two members are declared first because they are needed to build the canvases.
    platform::OffscreenCanvas changes{WIDTH, HEIGHT, pictures, fonts};
    platform::OffscreenCanvas whole{WIDTH, HEIGHT, pictures, fonts};
    platform::Texture texture;
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Quad> back = std::make_shared<Quad>(140, 110, 0x884422);
    std::shared_ptr<Image> icon = std::make_shared<Image>(platform::Texture{});
    std::shared_ptr<TextField> label = std::make_shared<TextField>(120, 30, "Hangar 12", "Arial", 16.0);
    std::shared_ptr<Quad> spark = std::make_shared<Quad>(20, 20, 0x22CC66);
};

} // namespace

TEST_F(FrameDamageTest, EveryKindOfChangeDrawsTheSamePixelsAsAFullRedraw) {
    icon->setTexture(texture);
    // The steps build on one another, so their order matters: the text steps run over a panel
    // already scaled by 1.2, the removed object is the quad added the step before, and the clip of
    // width 70.5 ends between pixels, at 20 + 70.5 * 1.2 = 104.6. The first two change nothing:
    // one covers the first frame, the other a still one.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the first frame", [] {}},
        {"nothing", [] {}},
        {"a move by a fraction of a pixel", [&] { spark->setPosition(152.5, 43.25); }},
        {"a move across the panel", [&] { spark->setPosition(60, 30); }},
        {"a fade", [&] { spark->setAlpha(0.4); }},
        {"a new colour", [&] { spark->setColour(0xDD3333); }},
        {"a rotation", [&] { icon->setRotation(0.4); }},
        {"a scale", [&] { panel->setScale(1.2); }},
        {"a move across the scaled text", [&] { spark->setPosition(61.5, 93); }},
        {"a move off the scaled text", [&] { spark->setPosition(150, 40); }},
        {"a new text", [&] { label->setText("Hangar 3"); }},
        {"a longer text", [&] { label->setText("Hangar 3 of the guild's"); }},
        {"a hidden object", [&] { icon->setVisible(false); }},
        {"a shown object", [&] { icon->setVisible(true); }},
        {"a new object", [&] { root->addQuiackChild(std::make_shared<Quad>(30, 30, 0xFFFFFF)); }},
        {"a removed object", [&] { root->removeChildAt(root->numChildren() - 1); }},
        {"a swap in the drawing order", [&] { root->setChildIndex(spark.get(), 0); }},
        {"a clip", [&] { panel->setClipRect(platform::Rect{0, 0, 70.5, 60}); }},
        {"a clip taken away", [&] { panel->setClipRect(std::nullopt); }},
        {"a move off the canvas", [&] { spark->setPosition(230, 150); }},
        {"two changes far apart over the panel", [&] {
             // The spark's move and the two changes inside the panel come in one frame, so several
             // areas have to be redrawn at once.
             spark->setPosition(200, 120);
             label->setText("Hangar 4");
             icon->setAlpha(0.5);
         }},
        {"a fade of the whole panel", [&] { panel->setAlpha(0.7); }},
        {"a new picture region", [&] {
             auto part = texture;
             // Picks out the yellow square alone: the object stays in its place, but shows other
             // pixels at another size.
             part.region = {8, 8, 16, 16};
             icon->setTexture(part);
         }},
    };
    for (const auto& [step, change] : steps) {
        change();
        expectSamePictures(step);
    }
}

TEST_F(FrameDamageTest, AStillFrameDrawsNothingAndAMoveDrawsNearTheObjectOnly) {
    // The damage is asked directly, without a canvas, since this test is about how much would be
    // drawn and not about the pixels.
    platform::FrameDamage damage(WIDTH, HEIGHT);
    const DisplayRenderer::Layer layer{root.get(), platform::Matrix{}};
    const auto first = damage.update(std::span(&layer, 1), 0);
    // Stops the test if there is no area, as the next line reads the first one.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].w, WIDTH) << "the first frame is drawn whole";
    EXPECT_TRUE(damage.update(std::span(&layer, 1), 0).empty());

    spark->setPosition(200, 40);
    const auto moved = damage.update(std::span(&layer, 1), 0);
    int area = 0;
    for (const SDL_Rect& rect : moved) {
        area += rect.w * rect.h;
    }
    EXPECT_GT(area, 0);
    // Each box has a margin of 2 pixels on every side: 20 + 2 + 2 = 24. The old box spans x 148 to
    // 172 and the new one 198 to 222, so they don't touch and the limit is 1152 pixels.
    EXPECT_LE(area, 2 * 24 * 24) << "the old and the new box of the 20 x 20 quad, with their margins";

    EXPECT_EQ(damage.update(std::span(&layer, 1), 0x333333).size(), 1u) << "a new background: whole";
    // After forget the same scene and background count as a first frame again, where without it
    // the update would come back empty, as above.
    damage.forget();
    EXPECT_EQ(damage.update(std::span(&layer, 1), 0x333333)[0].w, WIDTH) << "forgotten: whole";
}

TEST_F(FrameDamageTest, ChangesFarApartAreDrawnApart) {
    // Larger than the canvases of the fixture, to leave room for a long move; nothing is drawn
    // here, so the sizes need not agree.
    platform::FrameDamage damage(960, 640);
    const DisplayRenderer::Layer layer{root.get(), platform::Matrix{}};
    damage.update(std::span(&layer, 1), 0);
    spark->setPosition(900, 600);
    const auto areas = damage.update(std::span(&layer, 1), 0);
    int area = 0;
    for (const SDL_Rect& rect : areas) {
        area += rect.w * rect.h;
    }
    EXPECT_EQ(areas.size(), 2u) << "the spark's old and new places";
    // One box around both places would span x 148 to 922 and y 38 to 622, over 450000 pixels
    // against 1152.
    EXPECT_LE(area, 2 * 24 * 24) << "not the box around both, across the screen";
}

// Changes apart are drawn as the rectangles of their union, apart from one another; past the most
// areas, joined by twos, never into the one box around them all.
TEST_F(FrameDamageTest, ChangesAreDrawnAsTheirUnionApartAndPastTheMostAreasJoinedByTwos) {
    icon->setTexture(texture);
    const DisplayRenderer::Layer layer{root.get(), platform::Matrix{}};
    // A grid of 4 x 4 dots. The spacing has to stay above 8, the width of a dot's box with its
    // margins, or the boxes would touch and no longer count as separate changes.
    struct Case {
        int columns;
        int rows;
        double spacing;
    };
    // The first grid makes 80 dots with gaps of 7 pixels between their boxes, the second 260 with
    // gaps of 4. The larger one reaches x = 236 and y = 152 with its margins, still inside the
    // canvas.
    for (const Case& grid : {Case{8, 10, 15.0}, Case{20, 13, 12.0}}) {
        SCOPED_TRACE(std::to_string(grid.columns * grid.rows) + " dots");
        std::vector<std::shared_ptr<Quad>> dots;
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                auto dot = std::make_shared<Quad>(4, 4, 0xEEDD22);
                // Starting at 2 lets the margin of the first row and column end exactly at 0, so
                // no box is cut by the canvas edge and each holds its full 64 pixels.
                dot->setPosition(2.0 + column * grid.spacing, 2.0 + row * grid.spacing);
                root->addQuiackChild(dot);
                dots.push_back(dot);
            }
        }
        expectSamePictures("the dots' first frame");
        platform::FrameDamage damage(WIDTH, HEIGHT);
        // Takes in the scene with the dots at full alpha, so that the next update reports their
        // fades and not a whole first frame.
        damage.update(std::span(&layer, 1), 0);
        for (const auto& dot : dots) {
            dot->setAlpha(0.5);
        }
        const auto areas = damage.update(std::span(&layer, 1), 0);
        int area = 0;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            area += areas[i].w * areas[i].h;
            // Each pair is checked once. Areas that overlap would draw their shared pixels twice,
            // and would also count them twice in the sum.
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                EXPECT_FALSE(SDL_HasIntersection(&areas[i], &areas[j])) << "areas " << i << " and " << j << " overlap";
            }
        }
        const std::size_t count = dots.size();
        // The number of dots against the damage's own limit decides what is expected, so the test
        // follows the constant if it changes.
        if (count <= platform::FrameDamage::MOST_AREAS) {
            EXPECT_EQ(areas.size(), count) << "each dot's 8 x 8 box apart";
            EXPECT_EQ(area, static_cast<int>(count) * 64);
        } else {
            EXPECT_GT(areas.size(), 1u);
            EXPECT_LE(areas.size(), platform::FrameDamage::MOST_JOINED_AREAS);
            // The limit is 28800 pixels. The 260 boxes alone hold 16640, and the box around them
            // all would hold 236 * 152 = 35872, so the limit leaves room for joining but not for
            // that one box.
            EXPECT_LT(area, WIDTH * HEIGHT * 3 / 4) << "joined by twos, not the box around all";
        }
        expectSamePictures("the dots' fades");
        // Moves by fractions leave dots between pixels, and the two thirds that stay have to keep
        // their pixels beside the moved ones.
        for (std::size_t i = 0; i < dots.size(); i += 3) {
            dots[i]->setPosition(dots[i]->x() + 3.5, dots[i]->y() + 1.25);
        }
        expectSamePictures("moves of every third dot");
        // Leaves the root as it was, so that the second grid starts from the same scene. The
        // vector still owns the dots while the root lets go of them.
        for (const auto& dot : dots) {
            root->removeChild(dot.get());
        }
        expectSamePictures("the dots gone");
    }
}

// Boxes that overlap are drawn as their union, cut into rectangles apart: the pixels are those
// of a full redraw, and no more are drawn than the union holds.
TEST_F(FrameDamageTest, OverlappingChangesAreDrawnAsTheirUnionOnly) {
    auto across = std::make_shared<Quad>(100, 6, 0xCC2222);
    across->setPosition(20, 60);
    auto down = std::make_shared<Quad>(6, 100, 0x2222CC);
    down->setPosition(60, 20);
    root->addQuiackChild(across);
    root->addQuiackChild(down);
    expectSamePictures("the cross's first frame");
    platform::FrameDamage damage(WIDTH, HEIGHT);
    const DisplayRenderer::Layer layer{root.get(), platform::Matrix{}};
    damage.update(std::span(&layer, 1), 0);
    across->setAlpha(0.5);
    down->setAlpha(0.5);
    // The bars with their margins are 104 x 10 and 10 x 104 and cross in a square of 10 x 10 that
    // counts once: 1040 + 1040 - 100 = 1980. The box around the cross would be 104 x 104 = 10816.
    const auto areas = damage.update(std::span(&layer, 1), 0);
    int area = 0;
    for (const SDL_Rect& rect : areas) {
        area += rect.w * rect.h;
    }
    EXPECT_EQ(area, 104 * 10 + 10 * 104 - 10 * 10) << "the cross, with its margins, not the box around it";
    expectSamePictures("the cross faded");
}

// Mirrored, turned and clipped pictures cut by several areas at once draw there as they draw whole.
TEST_F(FrameDamageTest, PicturesCutBySeveralAreasDrawAsAFullRedrawDraws) {
    // Adds an 80 x 80 picture to the root and returns it, so that the caller can turn or mirror it
    // afterwards. A negative scale draws it to the other side of its position, so the mirrored one
    // at x = 110.5 covers 30.5 to 110.5.
    const auto picture = [this](double x, double y) {
        auto made = std::make_shared<Image>(texture);
        made->setPosition(x, y);
        made->setScale(2.5);
        root->addQuiackChild(made);
        return made;
    };
    auto mirrored = picture(110.5, 5);
    mirrored->setScaleX(-2.5);
    auto upsideDown = picture(120, 85.25);
    upsideDown->setScaleY(-2.5);
    auto between = std::make_shared<Image>(texture);
    between->setPosition(60.5, 100.25);
    root->addQuiackChild(between);
    auto turned = picture(170, 20);
    turned->setRotation(0.6);
    auto window = std::make_shared<Sprite>();
    window->setPosition(130.5, 95);
    // On the canvas the clip spans x 134 to 194 and y 97 to 138.5, so its lower edge falls between
    // pixels. The picture inside runs from x = -6 to 90 in the window and fills the clip.
    window->setClipRect(platform::Rect{3.5, 2, 60, 41.5});
    auto inside = std::make_shared<Image>(texture);
    inside->setScale(3);
    inside->setScaleX(-3);
    inside->setPosition(90, 0);
    window->addQuiackChild(inside);
    root->addQuiackChild(window);
    std::vector<std::shared_ptr<Quad>> sparks;
    for (int i = 0; i < 6; ++i) {
        auto spark = std::make_shared<Quad>(5, 5, 0xFF00FF);
        spark->setAlpha(0.7);
        root->addQuiackChild(spark);
        sparks.push_back(spark);
    }
    // The offsets are taken from fixed places, not from where the sparks stand: (0.5, 0.25) puts
    // the first at (40.5, 10.25), and (9, -4.5) then puts it at (49, 5.5). The sparks lie far
    // apart, so they bring several areas at once.
    const auto scatter = [&sparks](double dx, double dy) {
        const std::vector<std::pair<double, double>> at = {{40, 10}, {90, 60}, {140, 30}, {190, 60}, {150, 110}, {70, 118}};
        for (std::size_t i = 0; i < sparks.size(); ++i) {
            sparks[i]->setPosition(at[i].first + dx, at[i].second + dy);
        }
    };
    icon->setTexture(texture);
    scatter(0, 0);
    expectSamePictures("the first frame");
    // The first three steps move sparks alone, so the pictures are cut though they stay the same.
    // The later ones also change a picture, so its own area meets those of the sparks.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"sparks moved by fractions", [&] { scatter(0.5, 0.25); }},
        {"sparks moved apart", [&] { scatter(9, -4.5); }},
        {"sparks moved the other way", [&] { scatter(-11.75, 7); }},
        {"a mirrored fade among the sparks", [&] {
             mirrored->setAlpha(0.6);
             scatter(3, 3);
         }},
        {"a turn among the sparks", [&] {
             turned->setRotation(0.9);
             scatter(-4, 2);
         }},
        {"the clipped window moved", [&] {
             window->setPosition(128.25, 97);
             scatter(6, -6);
         }},
        {"the upside-down picture moved", [&] {
             upsideDown->setX(118.5);
             scatter(1, 1);
         }},
    };
    for (const auto& [step, change] : steps) {
        change();
        expectSamePictures(step);
    }
}

// The objects drawn first that stay as they were are drawn from a picture kept between frames;
// it goes when one of them changes, and the frames drawn from it show what a full redraw shows.
TEST_F(FrameDamageTest, FramesDrawnOverTheKeptPictureOfWhatStaysDrawTheSamePixels) {
    auto ground = std::make_shared<Quad>(WIDTH - 20, HEIGHT - 20, 0x336699);
    ground->setPosition(10.5, 10);
    ground->setAlpha(0.8);
    // Placed at index 0 so that it is drawn before the panel and stands among the objects that
    // stay, while the two sparks at the end move in each frame.
    root->addChildAt(ground, 0);
    icon->setTexture(texture);
    auto spark2 = std::make_shared<Quad>(7, 7, 0xFFFFFF);
    spark2->setAlpha(0.6);
    root->addQuiackChild(spark2);
    // The runs of frames between the changes at 14, 25 and 31 leave time for a picture to be kept
    // and drawn from. Each change then hits an object beneath the sparks: a fade of the first, a
    // fade inside the panel, and a removal.
    for (int frame = 0; frame < 40; ++frame) {
        spark->setPosition(20 + frame * 4.25, 30 + (frame % 7) * 9);
        spark2->setPosition(200 - frame * 3.5, 120 - (frame % 5) * 11);
        if (frame == 14) {
            ground->setAlpha(0.6);
        }
        if (frame == 25) {
            icon->setAlpha(0.5);
        }
        if (frame == 31) {
            root->removeChild(ground.get());
        }
        expectSamePictures("frame " + std::to_string(frame));
    }
}

// The first objects go back and forth between two looks, as a battlefield that pulses does, and
// then shake together by fractions of a pixel and by whole pixels: each frame starts from the
// kept picture that shows them as they are, moved, when one does.
TEST_F(FrameDamageTest, KeptPicturesOfFirstObjectsThatComeBackOrMoveDrawTheSamePixels) {
    // Gathers enlarged, mirrored, stretched and clipped pictures under one parent, so that a
    // single setPosition moves them all by the same amount. The clip ends at x = 60.5, between
    // pixels.
    auto scene = std::make_shared<Sprite>();
    auto ground = std::make_shared<Image>(texture);
    ground->setScale(4.0);
    ground->setPosition(20, 12);
    auto mirrored = std::make_shared<Image>(texture);
    mirrored->setPosition(190, 20);
    mirrored->setScaleX(-1.0);
    auto stretched = std::make_shared<Image>(texture);
    stretched->setPosition(150, 70);
    stretched->setScale(1.75);
    auto clipped = std::make_shared<Sprite>();
    clipped->setClipRect(platform::Rect{0, 0, 20.5, 14});
    clipped->setPosition(40, 110);
    clipped->addQuiackChild(std::make_shared<Image>(texture));
    scene->addQuiackChild(ground);
    scene->addQuiackChild(mirrored);
    scene->addQuiackChild(stretched);
    scene->addQuiackChild(clipped);
    root->addChildAt(scene, 0);
    for (int frame = 0; frame < 70; ++frame) {
        spark->setPosition(20 + frame * 3.25, 30 + (frame % 7) * 9);
        // Full alpha for frames 0 to 9, 0.8 for 10 to 19, full again from 20: each look holds for
        // ten frames and then comes back.
        ground->setAlpha((frame / 10) % 2 == 0 ? 1.0 : 0.8);
        if (frame >= 40) {
            // Every third frame moves by whole pixels, the others by fractions: frame 42 gives (2,
            // -2), while frame 43 takes sine and cosine. The panel gets the same offset from its
            // own place, so scene and panel shift as one while the spark goes its own way.
            const double x = frame % 3 == 0 ? frame % 5 : 3.3 * std::sin(frame);
            const double y = frame % 3 == 0 ? -(frame % 4) : 2.7 * std::cos(frame);
            scene->setPosition(x, y);
            panel->setPosition(20 + x, 10 + y);
        }
        expectSamePictures("frame " + std::to_string(frame));
    }
}

// A move between pixels that makes SDL cut a picture a pixel short (its width taken as the
// difference of its edges in floats) scales it; a spark passing over it then draws it whole, as
// a clip through a scaled picture picks other columns of it.
TEST_F(FrameDamageTest, APictureThatSdlCutsAPixelShortIsDrawnWholeWhereAChangeCutsIt) {
    // A place between pixels where the difference of the picture's edges in floats falls short
    // of its 32 pixels.
    double shortAt = 0.0;
    // Near 60 a float is finer than near 92, so the two edges round by different amounts and their
    // difference can fall below 32. The search stops at the first such place.
    for (int step = 1; step < 100000 && shortAt == 0.0; ++step) {
        const double x = 60.0 + step * 0.0001;
        if (static_cast<float>(x + 32.0) - static_cast<float>(x) < 32.0f) {
            shortAt = x;
        }
    }
    ASSERT_NE(shortAt, 0.0);
    // Stripes a pixel wide, so that a column SDL picks otherwise shows.
    vexar::tools::Picture stripes(32, 32);
    const vexar::tools::Colour red{230, 60, 40};
    const vexar::tools::Colour blue{30, 160, 220};
    for (int column = 0; column < 32; ++column) {
        stripes.fill(column, 0, 1, 32, column % 2 == 0 ? red : blue);
    }
    std::string error;
    const auto striped = pictures->createPage(stripes.png(), error);
    ASSERT_TRUE(striped) << error;
    auto picture = std::make_shared<Image>(*striped);
    picture->setPosition(std::floor(shortAt), 100);
    root->addQuiackChild(picture);
    auto passing = std::make_shared<Quad>(6, 6, 0xFFFFFF);
    passing->setAlpha(0.5);
    // The quad overlaps the picture's top two rows, from y = 100 to 102, and being half
    // transparent it lets the stripes show through.
    passing->setPosition(std::floor(shortAt) + 12, 96);
    root->addQuiackChild(passing);
    icon->setTexture(texture);
    expectSamePictures("the first frame");

    struct Step {
        const char* name;
        double pictureX;
        double sparkX;
    };
    // The first step moves the picture alone, as the quad already stands at 12. The second moves
    // the quad alone, over a picture that is cut short but unchanged, which is the case in
    // question. The third puts the picture back on a whole pixel.
    for (const Step& step : {Step{"cut a pixel short", shortAt, std::floor(shortAt) + 12},
                             Step{"a spark over the picture cut short", shortAt, std::floor(shortAt) + 22},
                             Step{"whole again", std::floor(shortAt), std::floor(shortAt) + 4}}) {
        picture->setX(step.pictureX);
        passing->setX(step.sparkX);
        expectSamePictures(step.name);
    }
}
