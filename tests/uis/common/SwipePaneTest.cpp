/*
 * Steps a harness clock by hand and checks which pages a swipe pane holds, where they stand and
 * when they are disposed. The fixture puts a horizontal pane on the root, and its pages write
 * their names into one list on disposal, so release order can be compared with the children still
 * held. A slide needs a page at rest first, then an append with a direction, then time advanced
 * past the end. During the slide the pane moves, and afterwards it is back at its own position
 * with the new page at zero.
 */
#include "support/WindowHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/IconProxy.h"
#include "uis/common/VertSwipePane.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using testsupport::WindowHarness;

class Page : public platform::Sprite {
public:
    Page(std::string name, std::vector<std::string>& released) : m_released(released) {
        setName(std::move(name));
    }
    void dispose() override {
        // The name is recorded before the base class runs, so the entry does not depend on what
        // that leaves of the sprite.
        m_released.push_back(name());
        platform::Sprite::dispose();
    }

private:
    std::vector<std::string>& m_released;
};

class SwipePaneTest : public testing::Test {
protected:
    SwipePaneTest() { harness.root->addQuiackChild(pane); }

    std::shared_ptr<Page> page(const std::string& name) { return std::make_shared<Page>(name, released); }
    // Lists the children in child order as name, at sign and x, so a page named two at x 800 gives
    // two@800. The cast cuts off any fraction.
    std::vector<std::string> pages() const {
        std::vector<std::string> names;
        for (const auto& child : pane->children()) {
            names.push_back(child->name() + "@" + std::to_string(static_cast<int>(child->x())));
        }
        return names;
    }

    WindowHarness harness;
    // The pane rests at 40, 60; 800 is the distance at which a next or previous page is placed
    // beside the current one.
    std::shared_ptr<HorSwipePane> pane = std::make_shared<HorSwipePane>(platform::Point{40, 60}, 800);
    std::vector<std::string> released;
};

TEST_F(SwipePaneTest, AnImmediateAppendReplacesEveryPageAtRest) {
    pane->appendItem(page("one"));
    pane->appendItem(page("two"), SwipePane::APPEND_IMMEDIATE);

    // No time is advanced here, so the swap and the disposal of the old page must happen inside
    // the call.
    EXPECT_EQ(pages(), std::vector<std::string>{"two@0"});
    EXPECT_EQ(released, std::vector<std::string>{"one"});
    EXPECT_EQ(pane->x(), 40);
    EXPECT_EQ(pane->y(), 60);
    EXPECT_EQ(pane->currentItem()->name(), "two");
}

TEST_F(SwipePaneTest, ANextPageComesInFromTheRightWithAPullBackAndAnOvershoot) {
    pane->appendItem(page("one"));
    pane->appendItem(page("two"), SwipePane::APPEND_NEXT);
    EXPECT_EQ(pages(), (std::vector<std::string>{"one@0", "two@800"}));
    EXPECT_TRUE(pane->isSliding());

    double highest = pane->x();
    double lowest = pane->x();
    // 49 steps of 10 ms stop at 490, and the 20 below make 510, so the slide ends between the two.
    // Sampling every step catches the extremes that a look at the end would miss.
    for (int frame = 0; frame < 49; ++frame) {
        harness.advance(10);
        highest = std::max(highest, pane->x());
        lowest = std::min(lowest, pane->x());
    }
    EXPECT_GT(highest, 40) << "pulls back to the right first";
    EXPECT_LT(lowest, 40 - 800) << "overshoots past its end";
    EXPECT_TRUE(released.empty()) << "still sliding";

    harness.advance(20);
    EXPECT_FALSE(pane->isSliding());
    EXPECT_EQ(pages(), std::vector<std::string>{"two@0"});
    EXPECT_EQ(released, std::vector<std::string>{"one"});
    // The pane goes from 40 - 800 = -760 back to 40 as the page goes from 800 to 0, so pane plus
    // page stays at 40.
    EXPECT_EQ(pane->x(), 40) << "the page stays where it is on the screen";
}

TEST_F(SwipePaneTest, APreviousPageComesInFromTheLeft) {
    pane->appendItem(page("two"));
    pane->appendItem(page("one"), SwipePane::APPEND_PREV);
    EXPECT_EQ(pages(), (std::vector<std::string>{"two@0", "one@-800"}));

    harness.advance(250);
    EXPECT_GT(pane->x(), 40) << "the pane moves right";
    harness.advance(300);
    EXPECT_EQ(pages(), std::vector<std::string>{"one@0"});
    EXPECT_EQ(pane->x(), 40);
}

TEST_F(SwipePaneTest, ASecondSlideSettlesTheFirstAtOnceAndNeverHoldsMoreThanTwoPages) {
    pane->appendItem(page("one"));
    pane->appendItem(page("two"), SwipePane::APPEND_NEXT);
    harness.advance(200);

    pane->appendItem(page("three"), SwipePane::APPEND_NEXT);

    // Only 200 ms have passed: the second append finishes the running slide before it places page
    // three, which is therefore measured from two at 0.
    EXPECT_EQ(released, std::vector<std::string>{"one"}) << "the page moving out goes at once";
    EXPECT_EQ(pages(), (std::vector<std::string>{"two@0", "three@800"}))
        << "the page coming in jumps to rest";
    for (int frame = 0; frame < 30; ++frame) {
        harness.advance(10);
        EXPECT_LE(pane->numChildren(), 2);
    }
    harness.advance(300);
    EXPECT_EQ(pages(), std::vector<std::string>{"three@0"});
    EXPECT_EQ(pane->x(), 40);
}

TEST_F(SwipePaneTest, AnImmediateAppendStopsASlideAndLeavesOnlyTheNewPageAtRest) {
    pane->appendItem(page("one"));
    pane->appendItem(page("two"), SwipePane::APPEND_NEXT);
    harness.advance(200);

    pane->appendItem(page("three"));

    EXPECT_FALSE(pane->isSliding());
    EXPECT_EQ(released, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(pages(), std::vector<std::string>{"three@0"});
    EXPECT_EQ(pane->x(), 40);
    // Longer than a whole slide, so leftover motion or a late end step would show in the checks
    // below.
    harness.advance(600);
    EXPECT_EQ(pane->x(), 40) << "the stopped slide does not go on";
    EXPECT_EQ(pages(), std::vector<std::string>{"three@0"});
}

TEST_F(SwipePaneTest, AnIconPageGoesBackToItsPoolClearedOnceThePageAfterItHasSettled) {
    auto& pool = ObjectPool::getPool<IconProxy>();
    // The pool is reached through a static call and may hold icons from elsewhere, so it is
    // drained first and the sizes below count from zero.
    while (pool.size() > 0) {
        pool.borrowObject();
    }
    const auto icon = std::make_shared<IconProxy>();
    pane->appendItem(icon);
    pane->appendItem(page("next"), SwipePane::APPEND_NEXT);
    // At 400 ms the slide is still running and the icon is in use; the 200 further on take it past
    // the end.
    harness.advance(400);
    EXPECT_EQ(pool.size(), 0u);

    harness.advance(200);

    ASSERT_EQ(pool.size(), 1u);
    EXPECT_FALSE(icon->parent());
    EXPECT_EQ(pool.borrowObject(), icon);
}

TEST_F(SwipePaneTest, ClearingReleasesEveryPage) {
    pane->appendItem(page("one"));
    pane->appendItem(page("two"), SwipePane::APPEND_NEXT);
    harness.advance(100);

    pane->clearAll();

    EXPECT_EQ(pane->numChildren(), 0);
    EXPECT_EQ(released, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(pane->x(), 40);
    EXPECT_FALSE(pane->currentItem());
}

TEST_F(SwipePaneTest, TheVerticalPaneSlidesAlongY) {
    const auto vertical = std::make_shared<VertSwipePane>(platform::Point{10, 20}, 300);
    harness.root->addQuiackChild(vertical);
    const auto one = page("one");
    const auto two = page("two");
    vertical->appendItem(one);
    vertical->appendItem(two, SwipePane::APPEND_NEXT);
    EXPECT_EQ(two->y(), 300) << "below";
    EXPECT_EQ(two->x(), 0);

    harness.advance(250);
    EXPECT_LT(vertical->y(), 20) << "the pane moves up";
    EXPECT_EQ(vertical->x(), 10);
    harness.advance(300);
    EXPECT_EQ(vertical->numChildren(), 1);
    EXPECT_EQ(two->y(), 0);
    EXPECT_EQ(vertical->y(), 20);

    const auto zero = page("zero");
    // The pane is at rest again with two at 0, so the previous page lands one page height higher,
    // at 0 - 300.
    vertical->appendItem(zero, SwipePane::APPEND_PREV);
    EXPECT_EQ(zero->y(), -300) << "above";
}

} // namespace
} // namespace vexar
