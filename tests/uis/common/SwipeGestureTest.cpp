/*
 * Tests how a touch on a target becomes a swipe direction, and how that direction moves an index
 * through a list. The gesture follows touches that begin on its target, measures their move in the
 * target's parent and calls back when they end, with SWIPE_NONE if the move was too short. The
 * separate step function takes a direction, an index and a count, and returns the new index with
 * the side to slide from, or nothing if there is no entry to move to.
 */
#include "uis/common/SwipeGesture.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "uis/common/SwipePane.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace vexar {
namespace {

class SwipeGestureTest : public testing::Test {
protected:
    SwipeGestureTest() {
        stage->addChild(holder);
        holder->addChild(target);
        target->addChild(std::make_shared<platform::Quad>(400, 400));
    }

    // A touch that begins at (100, 100), passes halfway and ends moved by (dx, dy) on the stage.
    void swipe(double dx, double dy) {
        stage->handleTouch(id, platform::TouchPhase::Began, {100, 100});
        stage->handleTouch(id, platform::TouchPhase::Moved, {100 + dx / 2, 100 + dy / 2});
        stage->handleTouch(id, platform::TouchPhase::Ended, {100 + dx, 100 + dy});
        // A new id makes each swipe a touch of its own.
        ++id;
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> holder = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> target = std::make_shared<platform::Sprite>();
    std::vector<std::int32_t> heard;
    // Declared after the target and the heard list, which its initialiser and callback use, and
    // therefore also destroyed before them.
    SwipeGesture gesture{target, [this](std::int32_t direction) { heard.push_back(direction); }};
    int id = 1;
};

TEST_F(SwipeGestureTest, AnEndedTouchIsClassifiedByItsWholePixelMove) {
    // Each axis is cut to whole pixels and has to exceed 10: -10.9 becomes -10 and is no swipe,
    // while -11 is one. The larger axis decides, so (12, -30) goes up, and on a tie such as (20,
    // 20) the horizontal axis wins.
    const struct {
        double dx;
        double dy;
        std::int32_t direction;
    } cases[] = {
        {-10, 0, SwipeGesture::SWIPE_NONE},   {-11, 0, SwipeGesture::SWIPE_LEFT},
        {-10.9, 0, SwipeGesture::SWIPE_NONE}, {11, 0, SwipeGesture::SWIPE_RIGHT},
        {20, 20, SwipeGesture::SWIPE_RIGHT},  {-20, -20, SwipeGesture::SWIPE_LEFT},
        {12, -30, SwipeGesture::SWIPE_UP},    {0, 11, SwipeGesture::SWIPE_DOWN},
        {0, -10.5, SwipeGesture::SWIPE_NONE}, {4, 0, SwipeGesture::SWIPE_NONE},
    };
    for (const auto& c : cases) {
        heard.clear();
        swipe(c.dx, c.dy);
        EXPECT_EQ(heard, std::vector<std::int32_t>{c.direction}) << c.dx << ", " << c.dy;
    }
}

TEST_F(SwipeGestureTest, MovesAreMeasuredInTheTargetsParent) {
    holder->setScale(2);
    swipe(-16, 0);
    swipe(-24, 0);
    EXPECT_EQ(heard, (std::vector<std::int32_t>{SwipeGesture::SWIPE_NONE, SwipeGesture::SWIPE_LEFT}))
        << "16 and 24 pixels on the stage are 8 and 12 in the scaled parent";
}

TEST_F(SwipeGestureTest, ACallbackWithoutArgumentsHearsEveryEndedTouch) {
    int calls = 0;
    SwipeGesture plain(target, [&calls] { ++calls; });
    swipe(-30, 0);
    // A touch that did not move at all still ends, so it calls back too.
    swipe(0, 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(SwipeGestureTest, ATouchOutsideTheTargetIsNotWatched) {
    // The target covers 0 to 400, so this touch starts beside it. Its move of -100 would count as
    // a left swipe if it had begun inside.
    stage->handleTouch(9, platform::TouchPhase::Began, {700, 100});
    stage->handleTouch(9, platform::TouchPhase::Ended, {600, 100});
    EXPECT_TRUE(heard.empty());
}

TEST(SwipeStep, ASwipeMovesOneEntryWithinTheListAndSlidesItInFromItsSide) {
    using Step = std::optional<std::pair<std::int32_t, std::int32_t>>;
    // Left goes to the next entry and right to the previous one, with no step past either end. A
    // count of 0 gives no step even to the right from index 1, although 1 - 1 = 0 is not negative.
    const struct {
        std::int32_t direction;
        std::int32_t index;
        std::int64_t count;
        Step expected;
    } cases[] = {
        {SwipeGesture::SWIPE_LEFT, 0, 3, std::pair{1, SwipePane::APPEND_NEXT}},
        {SwipeGesture::SWIPE_LEFT, 2, 3, std::nullopt},
        {SwipeGesture::SWIPE_RIGHT, 2, 3, std::pair{1, SwipePane::APPEND_PREV}},
        {SwipeGesture::SWIPE_RIGHT, 0, 3, std::nullopt},
        {SwipeGesture::SWIPE_LEFT, 0, 0, std::nullopt},
        {SwipeGesture::SWIPE_RIGHT, 1, 0, std::nullopt},
        {SwipeGesture::SWIPE_UP, 1, 3, std::nullopt},
        {SwipeGesture::SWIPE_NONE, 1, 3, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto step = SwipeGesture::step(c.direction, c.index, c.count);
        // Packing both fields into a pair lets one comparison cover the new index, the side and
        // the case of no step.
        const Step got = step ? Step{std::pair{step->index, step->mode}} : std::nullopt;
        EXPECT_EQ(got, c.expected) << "direction " << c.direction << " from " << c.index << " of " << c.count;
    }
}

} // namespace
} // namespace vexar
