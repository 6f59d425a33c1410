// Which kept picture of the steady objects a frame drawn by its changes starts from: when one is
// made and of how many objects, when it is used again, moved or not, and when it goes.
#include "platform/render/SteadyPictures.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::DrawFootprint;
using platform::SteadyPictures;

constexpr int WIDTH = 200;
constexpr int HEIGHT = 100;
// Two objects whose addresses stand for two different pictures; the characters in them play no
// part.
const char kPage = 'a';
const char kOtherPage = 'b';

// Lists the corners clockwise from the top left, with texture coordinates covering the whole
// picture. The picture's address is part of the footprint, so the same corners with another page
// make another footprint.
DrawFootprint quadAt(float x, float y, float width, float height, const void* picture = &kPage) {
    const SDL_Color white{255, 255, 255, 255};
    const std::array<SDL_Vertex, 4> corners{SDL_Vertex{{x, y}, white, {0, 0}},
                                            SDL_Vertex{{x + width, y}, white, {1, 0}},
                                            SDL_Vertex{{x + width, y + height}, white, {1, 1}},
                                            SDL_Vertex{{x, y + height}, white, {0, 1}}};
    return DrawFootprint::of(picture, SDL_BLENDMODE_BLEND, corners, std::nullopt);
}

// One comparison with the earlier quads. An empty offset means that a picture of the earlier quads
// cannot show the present ones, while 0, 0 means it can as it stands.
struct OffsetCase {
    std::string name;
    std::vector<DrawFootprint> now;
    bool wholePixels = false;
    std::optional<SDL_Point> offset;
};

TEST(SteadyPicturesOffset, ShowsTheSameQuadsAndOnWholePixelsTheSameMovedByWholePixels) {
    const std::vector<DrawFootprint> then{quadAt(10, 10, 40, 20), quadAt(60, 30, 20, 20)};
    // An offset needs one shift common to the quads. From 10, 10 to 13, 8 and from 60, 30 to 63,
    // 28 is 3, -2 both times, but a second quad at 64 has moved by 4 and gives none. A shift by
    // -15 puts the first quad at -5, over the left edge, and is refused though both moved alike. A
    // width of 21 instead of 20 is a change of shape, not a move.
    const std::vector<OffsetCase> cases{
        {"the same quads", then, false, SDL_Point{0, 0}},
        {"the same quads, whole pixels", then, true, SDL_Point{0, 0}},
        {"moved by whole pixels", {quadAt(13, 8, 40, 20), quadAt(63, 28, 20, 20)}, true, SDL_Point{3, -2}},
        {"moved where SDL draws between pixels", {quadAt(13, 8, 40, 20), quadAt(63, 28, 20, 20)}, false, std::nullopt},
        {"moved apart", {quadAt(13, 8, 40, 20), quadAt(64, 28, 20, 20)}, true, std::nullopt},
        {"moved past the edge", {quadAt(-5, 10, 40, 20), quadAt(45, 30, 20, 20)}, true, std::nullopt},
        {"another picture", {quadAt(10, 10, 40, 20), quadAt(60, 30, 20, 20, &kOtherPage)}, false, std::nullopt},
        {"one quad fewer", {quadAt(10, 10, 40, 20)}, false, std::nullopt},
        {"one quad grown", {quadAt(10, 10, 40, 20), quadAt(60, 30, 21, 20)}, true, std::nullopt},
    };
    for (const OffsetCase& each : cases) {
        const auto offset = SteadyPictures::offsetBetween(then, each.now, each.wholePixels, WIDTH, HEIGHT);
        // Stops the test on a mismatch, because the lines below read the expected offset whenever
        // the actual one is there.
        ASSERT_EQ(offset.has_value(), each.offset.has_value()) << each.name;
        if (offset) {
            EXPECT_EQ(offset->x, each.offset->x) << each.name;
            EXPECT_EQ(offset->y, each.offset->y) << each.name;
        }
    }
}

// A renderer's part of the choice: the footprints its first objects hand SDL this frame, and a
// painter that keeps what it was asked to draw.
class SteadyPicturesChoice : public testing::Test {
protected:
    // Plays one frame in which the given number of leading objects stayed as they were. The number
    // goes up before the call, so successive calls look like successive frames, starting at 1.
    SteadyPictures::Picture* frame(std::size_t steady, std::uint32_t background = 0x101010) {
        ++number;
        return pictures.choose({steady, background, number, false, WIDTH, HEIGHT}, footprintsOf, paint);
    }
    // Plays several frames alike and returns what the last one chose; the choices before it are
    // not looked at.
    SteadyPictures::Picture* frames(std::size_t count, std::size_t steady) {
        SteadyPictures::Picture* last = nullptr;
        for (std::size_t i = 0; i < count; ++i) {
            last = frame(steady);
        }
        return last;
    }

    SteadyPictures pictures;
    std::uint64_t number = 0;
    // What the objects look like now. The callback below returns it by reference for whatever it
    // is asked, so a test that assigns to it changes the look from the next frame on.
    std::vector<DrawFootprint> shown{quadAt(10, 10, 40, 20)};
    std::vector<std::size_t> painted;
    bool paintFails = false;
    SteadyPictures::Footprints footprintsOf = [this](std::size_t) -> const std::vector<DrawFootprint>& {
        return shown;
    };
    // Stands in for the real drawing: notes how many objects were asked for, so the length of the
    // list tells how often a picture was drawn, and reports the present look as what was drawn. An
    // empty result means the drawing failed.
    SteadyPictures::Painting paint = [this](SteadyPictures::Picture&, std::size_t count)
        -> std::optional<std::vector<DrawFootprint>> {
        if (paintFails) {
            return std::nullopt;
        }
        painted.push_back(count);
        return shown;
    };
};

TEST_F(SteadyPicturesChoice, MakesOneOnceTheFirstObjectsStayedForTheRecentFramesOfTheFewestThatStayed) {
    EXPECT_EQ(frame(5), nullptr);
    // With the frame before and the one after, this makes exactly RECENT_FRAMES frames. Their
    // steady counts are 5, 7 and 6, so the picture holds 5 objects, the fewest, and not the 6 of
    // the frame that makes it.
    EXPECT_EQ(frames(SteadyPictures::RECENT_FRAMES - 2, 7), nullptr);
    EXPECT_TRUE(painted.empty());
    SteadyPictures::Picture* made = frame(6);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(painted, std::vector<std::size_t>{5});
    EXPECT_EQ(made->count, 5u);
    EXPECT_EQ(pictures.current(), made);
}

TEST_F(SteadyPicturesChoice, KeepsUsingItWhileAtLeastItsObjectsStayOnItsBackground) {
    SteadyPictures::Picture* made = frames(SteadyPictures::RECENT_FRAMES, 4);
    ASSERT_NE(made, nullptr);
    // The look changes, yet with 4 or 9 steady objects the picture of 4 is used on: its objects
    // are reported as unchanged. The change matters for the frame with 3, where the old picture
    // must not match by its look, so a new one is drawn.
    shown = {quadAt(90, 10, 10, 10)};
    EXPECT_EQ(frame(4), made);
    EXPECT_EQ(frame(9), made);
    EXPECT_EQ(painted.size(), 1u);

    SteadyPictures::Picture* fewer = frame(3);
    ASSERT_NE(fewer, nullptr);
    EXPECT_NE(fewer, made);
    EXPECT_EQ(painted, (std::vector<std::size_t>{4, 3})) << "fewer objects stayed: a picture of those";

    SteadyPictures::Picture* other = frame(9, 0x202020);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(painted.size(), 3u) << "another background is drawn anew";
    EXPECT_EQ(other->background, 0x202020u);
}

TEST_F(SteadyPicturesChoice, AFrameThatStaysNowhereStartsTheCountAgain) {
    frames(SteadyPictures::RECENT_FRAMES - 1, 4);
    // Without the empty frame the next one would complete the run. After it, a full RECENT_FRAMES
    // steady frames are needed again, of which the last is played on its own below.
    frame(0);
    EXPECT_EQ(frames(SteadyPictures::RECENT_FRAMES - 1, 4), nullptr);
    EXPECT_NE(frame(4), nullptr);
}

TEST_F(SteadyPicturesChoice, GoesBackToTheOtherKeptPictureWhenItShowsTheFirstObjectsAgain) {
    SteadyPictures::Picture* first = frames(SteadyPictures::RECENT_FRAMES, 4);
    const std::vector<DrawFootprint> firstLook = shown;
    // A quad of another size cannot be the first one moved, so the first picture does not serve
    // and a second is made beside it.
    shown = {quadAt(90, 10, 10, 10)};
    SteadyPictures::Picture* second = frames(SteadyPictures::RECENT_FRAMES, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    shown = firstLook;
    // One steady object is fewer than the 4 and the 2 the kept pictures hold, so the count vouches
    // for neither. The first is found by comparing its footprints with the present ones, which
    // match without a shift.
    EXPECT_EQ(frame(1), first);
    EXPECT_EQ(painted.size(), 2u) << "used again, not drawn again";
    EXPECT_EQ(pictures.offset().x, 0);
}

// A texture let go may come back under the same address with other pixels.
TEST_F(SteadyPicturesChoice, APictureDrawnFromATextureLetGoIsNotUsedAgain) {
    ASSERT_NE(frames(SteadyPictures::RECENT_FRAMES, 4), nullptr);
    pictures.forgetDrawing(&kOtherPage);
    EXPECT_NE(pictures.current(), nullptr) << "it did not draw from that one";
    pictures.forgetDrawing(&kPage);
    EXPECT_EQ(pictures.current(), nullptr);
    // The recent frames still count as steady, so the replacement is drawn in this very frame and
    // not after another full run.
    ASSERT_NE(frame(1), nullptr);
    EXPECT_EQ(painted.size(), 2u) << "drawn anew, though the same quads come";
}

TEST_F(SteadyPicturesChoice, NoneWhenItsPixelsCannotBeMade) {
    // A failed drawing leaves no picture behind, neither as the frame's choice nor as the current
    // one.
    paintFails = true;
    EXPECT_EQ(frames(SteadyPictures::RECENT_FRAMES, 4), nullptr);
    EXPECT_EQ(pictures.current(), nullptr);
}

} // namespace
