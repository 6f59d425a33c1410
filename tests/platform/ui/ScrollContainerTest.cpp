/*
 * Puts a scroll container on the stage and moves it in three ways: by setting positions, by
 * reported touches and by animation on the juggler. The fixture counts scroll signals and lists
 * start and complete, so a test can check both where the content ends up and how often a scroll
 * was announced. Touches act at once, while spring-back and animated scrolls advance only when a
 * test runs frames.
 */
#include "platform/ui/ScrollContainer.h"

#include "UiFixture.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Scroller;
using platform::ScrollPolicy;
using platform::TouchPhase;

// The gift viewer's pane: 715 x 403, vertical only, over a box of entries 138 high each.
class ScrollContainerTest : public uitest::UiTest {
protected:
    // The container's corner is at (100, 100), so a stage point minus 100 gives a point in the
    // view port. The five rows start 138 apart but are 130 high, which leaves gaps of 8 and a
    // content height of 4 * 138 + 130 = 682.
    ScrollContainerTest() {
        scroll->setHorizontalScrollPolicy(ScrollPolicy::Off);
        scroll->setPosition(100, 100);
        for (int row = 0; row < 5; ++row) {
            auto entry = std::make_shared<platform::Quad>(700, 130);
            entry->setName("entry" + std::to_string(row));
            entry->setY(row * 138.0);
            box->addQuiackChild(entry);
        }
        scroll->content()->addQuiackChild(box);
        stage->addChild(scroll);
        scroll->scroll.add([this] { ++scrolls; });
        scroll->scrollStart.add([this] { events.push_back("start"); });
        scroll->scrollComplete.add([this] { events.push_back("complete"); });
    }

    std::shared_ptr<platform::ScrollContainer> scroll =
        std::make_shared<platform::ScrollContainer>(juggler, 715, 403);
    std::shared_ptr<platform::Sprite> box = std::make_shared<platform::Sprite>();
    int scrolls = 0;
    std::vector<std::string> events;
};

TEST_F(ScrollContainerTest, TheContentScrollsAsFarAsItReaches) {
    // 682 of content less the 403 in view leaves 279 to scroll.
    EXPECT_DOUBLE_EQ(scroll->maxVerticalScrollPosition(), 4 * 138 + 130 - 403);
    EXPECT_DOUBLE_EQ(scroll->maxHorizontalScrollPosition(), 0);

    scroll->setVerticalScrollPosition(100);
    EXPECT_DOUBLE_EQ(scroll->content()->y(), -100);
    scroll->setVerticalScrollPosition(10000);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), scroll->maxVerticalScrollPosition());
    scroll->setVerticalScrollPosition(-5);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 0);
    // NaN compares false with both limits, so a plain clamp would pass it through; the position
    // must stay a number.
    scroll->setVerticalScrollPosition(std::nan(""));
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 0);
}

TEST_F(ScrollContainerTest, DraggingMovesTheContentWithTheFinger) {
    // The four moves are 50 pixels each. The first starts the drag and the offset is measured from
    // there, so 200 pixels of finger travel scroll by 150.
    drag(300, 400, 300, 200);

    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 150) << "all but the first 50 pixels of the move";
    EXPECT_DOUBLE_EQ(scroll->horizontalScrollPosition(), 0) << "horizontal scrolling is off";
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(scroll->isScrolling());
}

TEST_F(ScrollContainerTest, AMoveShorterThanTheDragDistanceIsNoDrag) {
    touch(TouchPhase::Began, 300, 300);
    // Half a pixel under the threshold, so neither the move nor the release may start a scroll.
    touch(TouchPhase::Moved, 300, 300 - (Scroller::kMinimumDragDistance - 0.5));
    touch(TouchPhase::Ended, 300, 300 - (Scroller::kMinimumDragDistance - 0.5));

    EXPECT_EQ(scrolls, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollContainerTest, PastTheEdgeTheContentLagsAndSpringsBackOnTheFrameClock) {
    touch(TouchPhase::Began, 300, 200);
    // This short move starts the drag at the top edge. The next one is then exactly 100 pixels
    // past it, which makes the expected position a plain multiple of the elasticity.
    touch(TouchPhase::Moved, 300, 210);
    touch(TouchPhase::Moved, 300, 310);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), -100 * Scroller::kElasticity);

    touch(TouchPhase::Ended, 300, 310);
    // The release leaves the content out of range, so the scroll counts as running and "complete"
    // is held back until the spring-back ends.
    EXPECT_TRUE(scroll->isScrolling());
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));

    // Frames are 16 ms, so 120 ms becomes 8 frames or 128 ms, which is still on the way back. The
    // next 200 ms become 208, and by 336 ms the content must rest at 0.
    runFor(120);
    EXPECT_LT(scroll->verticalScrollPosition(), 0);
    EXPECT_GT(scroll->verticalScrollPosition(), -100 * Scroller::kElasticity);
    runFor(200);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 0);
    EXPECT_FALSE(scroll->isScrolling());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(ScrollContainerTest, WithoutElasticEdgesADragStopsAtTheEdge) {
    scroll->setHasElasticEdges(false);
    // The finger moves down while the content is already at the top, so the drag asks for a
    // negative position. With nothing to spring back from, scrolling is over at the release,
    // without a frame being run.
    drag(300, 200, 300, 400);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 0);
    EXPECT_FALSE(scroll->isScrolling());
}

TEST_F(ScrollContainerTest, ATouchCatchesTheContentWhileItSpringsBack) {
    drag(300, 200, 300, 400);
    // Four frames are enough to be under way but not home; the assertion on the caught position
    // makes sure the touch really interrupts something.
    runFor(64);
    const double caught = scroll->verticalScrollPosition();
    ASSERT_LT(caught, 0);

    touch(TouchPhase::Began, 300, 300);
    // Longer than the whole spring-back takes, so an animation left running under the finger would
    // show up as a changed position.
    runFor(500);

    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), caught);
    touch(TouchPhase::Ended, 300, 300);
}

TEST_F(ScrollContainerTest, AnAnimatedScrollEndsAtItsTargetAfterItsDuration) {
    scroll->scrollToPosition(0, 200, 0.5);
    EXPECT_TRUE(scroll->isScrolling());
    // 250 ms runs as 256, about halfway through the half second. The further 300 runs as 304 and
    // takes the total to 560 ms, past the end, where the position must be exactly the target.
    runFor(250);
    EXPECT_GT(scroll->verticalScrollPosition(), 0);
    EXPECT_LT(scroll->verticalScrollPosition(), 200);
    runFor(300);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 200);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(ScrollContainerTest, ContentThatShrankIsPulledBackIntoView) {
    scroll->setVerticalScrollPosition(scroll->maxVerticalScrollPosition());
    // Rows are taken from the end until two are left, 138 + 130 = 268 high. That is less than the
    // 403 in view, so the furthest position falls from 279 to 0.
    while (box->numChildren() > 2) {
        box->removeChildAt(box->numChildren() - 1);
    }

    scroll->clampScrollPositions();

    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 0) << "two entries fit the view";
}

TEST_F(ScrollContainerTest, OnlyWhatLiesInTheViewPortTakesTouches) {
    const auto hitAt = [this](double x, double y) { return stage->hitTest({x, y}); };
    EXPECT_EQ(hitAt(150, 150)->name(), "entry0");
    EXPECT_EQ(hitAt(150, 150 + 4 * 138), stage) << "entry4 lies below the view port";
    // Stage x 810 is 710 inside the container: beyond the rows, which are 700 wide, but within its
    // 715.
    EXPECT_EQ(hitAt(810, 150), scroll) << "empty parts of the view port still take a drag";

    scroll->setVerticalScrollPosition(scroll->maxVerticalScrollPosition());
    // Stage y 490 is 390 inside the view port, and with 279 scrolled it is 669 in the content,
    // inside the last row's 552 to 682.
    EXPECT_EQ(hitAt(150, 490)->name(), "entry4");
}

TEST_F(ScrollContainerTest, SnappedContentIsDrawnAtWholePixels) {
    scroll->setSnapScrollPositionsToPixels(true);
    // Only the drawn place is rounded, 10.6 to 11. The logical position keeps its fraction, so
    // small moves are not lost to rounding.
    scroll->setVerticalScrollPosition(10.6);
    EXPECT_DOUBLE_EQ(scroll->verticalScrollPosition(), 10.6);
    EXPECT_DOUBLE_EQ(scroll->content()->y(), -11);
}

TEST_F(ScrollContainerTest, ADragThatBeginsOnAButtonInTheContentTriggersNothing) {
    auto preview = std::make_shared<platform::Button>(std::make_shared<platform::Quad>(116, 116));
    box->addQuiackChild(preview);
    int triggers = 0;
    preview->triggered.add([&triggers](platform::Button&) { ++triggers; });

    // The release at y 110 is still over the button, since the content moves up by no more than
    // the finger's 40 pixels. The drag itself therefore has to suppress the trigger, not the
    // finger leaving the button.
    drag(150, 150, 150, 110);
    EXPECT_EQ(triggers, 0);
    EXPECT_GT(scroll->verticalScrollPosition(), 0);

    scroll->setVerticalScrollPosition(0);
    tap(150, 150);
    EXPECT_EQ(triggers, 1) << "a tap still reaches it";
}

} // namespace
