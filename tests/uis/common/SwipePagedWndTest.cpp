/*
 * Tests two paged list classes, a window and a panel, through a shared subclass that exposes their
 * protected parts and builds simple pages. setData takes the whole list, from which the page
 * count, the counter and the arrows follow, and buildList supplies the page to show. A horizontal
 * swipe on the list area changes the current page, and the pane slides the new one in. The swipe
 * helper advances time past the slide, so a test that wants to see the slide itself sends its
 * touches directly.
 */
#include "platform/display/TextField.h"
#include "support/WindowHarness.h"
#include "uis/common/BaseSwipePanel.h"
#include "uis/common/WithReturnSwipWnd.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using testsupport::WindowHarness;

// Each page holds one sprite per entry, named after the entry.
template <typename Paged> class NumberList : public Paged {
public:
    using Paged::Paged;

    std::string counter() const {
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        const auto text = this->_sprTxtPage->getChildByName("txtpage");
        return std::dynamic_pointer_cast<platform::TextField>(text)->text();
    }
    bool prevShown() const { return this->_imgPrev->visible(); }
    bool nextShown() const { return this->_imgNext->visible(); }
    const std::shared_ptr<platform::Image>& prevArrow() const { return this->_imgPrev; }
    const std::shared_ptr<platform::Image>& nextArrow() const { return this->_imgNext; }
    const std::shared_ptr<platform::Sprite>& pageCounter() const { return this->_sprTxtPage; }
    const std::shared_ptr<HorSwipePane>& pane() const { return this->_horSwipePane; }
    std::int32_t currPage() const { return this->_currPage; }
    // The entries of the page on show.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        // The page is used unchecked, so a list has to be set before this is called.
        const auto page = this->_horSwipePane->currentItem();
        for (const auto& entry : page->asContainer()->children()) {
            names.push_back(entry->name());
        }
        return names;
    }

protected:
    // Builds the page that _currPage points to. It returns a sprite even for an empty or absent
    // list, so the pane gets a page in those cases too.
    std::shared_ptr<platform::DisplayObjectContainer> buildList() override {
        // The template keyword is needed because the base type depends on Paged. The pointer can
        // be null, which the loop tests before it reads the size.
        const auto* list = this->template dataAs<std::vector<int>>();
        auto page = std::make_shared<platform::Sprite>();
        // With nine entries and four per page, page index 2 starts at 8, and the loop stops after
        // one entry because the list ends there.
        const auto first = static_cast<std::size_t>(this->_currPage * this->_pageNum);
        for (std::size_t i = first;
             list && i < list->size() && i < first + static_cast<std::size_t>(this->_pageNum); ++i) {
            auto entry = std::make_shared<platform::Sprite>();
            entry->setName(std::to_string((*list)[i]));
            page->addQuiackChild(entry);
        }
        return page;
    }
};

using ReturnList = NumberList<WithReturnSwipWnd>;
using PanelList = NumberList<BaseSwipePanel>;

std::vector<int> entries(int count) {
    std::vector<int> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(i);
    }
    return list;
}

class SwipePagedWndTest : public testing::Test {
protected:
    SwipePagedWndTest() { harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true}); }

    // A finger moved across the list area and lifted.
    void swipe(double dx, double dy) {
        const platform::Point from{500, 300};
        harness.stage->handleTouch(touch, platform::TouchPhase::Began, from);
        harness.stage->handleTouch(touch, platform::TouchPhase::Ended, {from.x + dx, from.y + dy});
        ++touch;
        // Lets the slide finish, so that the checks and the next swipe meet a pane at rest.
        harness.advance(600);
    }

    WindowHarness harness;
    std::shared_ptr<ReturnList> window = std::make_shared<ReturnList>();
    int touch = 1;
};

TEST_F(SwipePagedWndTest, BeforeTheFirstListTheCounterReadsOneOfOneWithoutArrows) {
    EXPECT_EQ(window->counter(), "1/1");
    EXPECT_FALSE(window->prevShown());
    EXPECT_FALSE(window->nextShown());
}

TEST_F(SwipePagedWndTest, AnEmptyListShowsOnePageWithoutArrows) {
    window->setData(entries(0));

    EXPECT_EQ(window->counter(), "1/1");
    EXPECT_FALSE(window->prevShown());
    EXPECT_FALSE(window->nextShown());
    ASSERT_TRUE(window->pane()->currentItem()) << "the empty page the subclass built";
    EXPECT_TRUE(window->shown().empty());
}

TEST_F(SwipePagedWndTest, LeftSwipesPageForwardUntilTheLastPage) {
    window->setData(entries(9));
    // Nine entries at four per page make three pages. The counter counts from 1, while _currPage
    // counts from 0.
    EXPECT_EQ(window->counter(), "1/3");
    EXPECT_EQ(window->shown(), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_FALSE(window->prevShown());
    EXPECT_TRUE(window->nextShown());

    swipe(-100, 0);
    EXPECT_EQ(window->counter(), "2/3");
    EXPECT_TRUE(window->prevShown());
    EXPECT_TRUE(window->nextShown());

    swipe(-100, 0);
    EXPECT_EQ(window->counter(), "3/3");
    EXPECT_EQ(window->shown(), std::vector<std::string>{"8"});
    EXPECT_TRUE(window->prevShown());
    EXPECT_FALSE(window->nextShown());

    swipe(-100, 0);
    EXPECT_EQ(window->counter(), "3/3") << "no page past the last";
    EXPECT_EQ(window->shown(), std::vector<std::string>{"8"});

    swipe(100, 0);
    EXPECT_EQ(window->counter(), "2/3");
    EXPECT_EQ(window->shown(), (std::vector<std::string>{"4", "5", "6", "7"}));
}

TEST_F(SwipePagedWndTest, ASwipeSlidesTheNextPageInFromTheRight) {
    window->setData(entries(9));
    // The touches are sent directly because swipe() would also run the slide to its end.
    harness.stage->handleTouch(touch, platform::TouchPhase::Began, {500, 300});
    harness.stage->handleTouch(touch, platform::TouchPhase::Ended, {380, 300});

    ASSERT_TRUE(window->pane()->isSliding());
    // The incoming page is already the current item when the slide begins, so its position is the
    // start of the slide.
    EXPECT_EQ(window->pane()->currentItem()->x(), 875) << "one list width to the right";
}

TEST_F(SwipePagedWndTest, OtherTouchesChangeNothing) {
    window->setData(entries(9));
    // These are a swipe up, a swipe down, a move too short to count and a swipe right, which finds
    // no page before the first.
    for (const auto& move :
         {platform::Point{12, -30}, platform::Point{0, 40}, platform::Point{5, 5}, platform::Point{100, 0}}) {
        swipe(move.x, move.y);
        EXPECT_EQ(window->counter(), "1/3") << move.x << ", " << move.y;
    }
}

TEST_F(SwipePagedWndTest, ARefreshWithAShorterListPullsThePageBack) {
    window->setData(entries(9));
    swipe(-100, 0);
    swipe(-100, 0);
    ASSERT_EQ(window->counter(), "3/3");

    // Five entries need only two pages, so page index 2 is pulled back to 1, which holds just the
    // entry 4.
    window->setData(entries(5));

    EXPECT_EQ(window->counter(), "2/2");
    EXPECT_EQ(window->shown(), std::vector<std::string>{"4"});
    EXPECT_TRUE(window->prevShown());
    EXPECT_FALSE(window->nextShown());

    // Twelve entries make three pages again, and index 1 is still in range, so it is kept and not
    // reset to the first page.
    window->setData(entries(12));
    EXPECT_EQ(window->counter(), "2/3") << "the page survives a refresh";
}

TEST_F(SwipePagedWndTest, DestroyingTheListReleasesItsPagesAndStopsPaging) {
    window->setData(entries(9));
    // Copying the shared pointer keeps the pane alive, so it can still be examined after destroy.
    const auto pane = window->pane();

    window->destroy();

    EXPECT_FALSE(pane->parent());
    EXPECT_EQ(pane->numChildren(), 0);
    // With nine entries this swipe would go on to page index 1 if the window were still listening.
    swipe(-100, 0);
    EXPECT_EQ(window->currPage(), 0);
}

TEST(SwipePagedLayoutTest, ArrowsAndCounterStandAroundTheListArea) {
    // Declared first, so it is destroyed after the two lists that are built while it exists.
    WindowHarness harness;
    // The numbers are page size, width, height, x and y, in the same order for the panel below.
    const auto framed = std::make_shared<ReturnList>(nullptr, 4, 875, 510, 40, 60);
    const auto panel = std::make_shared<PanelList>(6, 600, 400, 20, 30);
    // The framed window sets its arrows 10 inside the list's sides, at 40 + 10 = 50 and 40 + 875 -
    // 10 = 905. Both stand at 60 + 255 - 15 = 300, near half the height of 510.
    EXPECT_EQ(framed->prevArrow()->x(), 50);
    EXPECT_EQ(framed->prevArrow()->y(), 60 + 255 - 15);
    EXPECT_EQ(framed->nextArrow()->x(), 40 + 875 - 10);
    EXPECT_EQ(framed->nextArrow()->y(), framed->prevArrow()->y());
    EXPECT_EQ(framed->nextArrow()->scaleX(), -1) << "a mirrored copy";
    EXPECT_EQ(framed->pane()->x(), 40);
    EXPECT_EQ(framed->pane()->y(), 60);

    // The panel places its arrows outside the list's sides instead, at 20 - 25 = -5 and 20 + 600 +
    // 20 = 640.
    EXPECT_EQ(panel->prevArrow()->x(), 20 - 25);
    EXPECT_EQ(panel->prevArrow()->y(), 30 + 200 - 30);
    EXPECT_EQ(panel->nextArrow()->x(), 20 + 600 + 20);
    EXPECT_EQ(panel->nextArrow()->y(), panel->prevArrow()->y());

    const auto& counter = *panel->pageCounter();
    // Checking the centre, 320, and below it the bottom edge, 430, keeps the test independent of
    // the counter's own size.
    EXPECT_EQ(counter.x() + counter.width() / 2, 20 + 300) << "centred on the list area";
    EXPECT_EQ(counter.y() + counter.height(), 30 + 400) << "standing on its bottom edge";
}

TEST(SwipePagedLayoutTest, ThePanelPagesByItsOwnPageSize) {
    WindowHarness harness;
    const auto panel = std::make_shared<PanelList>(3);
    harness.viewManager->addView(panel, TQViewManager::UI_LAYER, {.modal = true});

    panel->setData(entries(7));

    // Seven entries at three per page split into 3, 3 and 1, so the page count is rounded up.
    EXPECT_EQ(panel->counter(), "1/3");
    EXPECT_EQ(panel->shown(), (std::vector<std::string>{"0", "1", "2"}));
}

} // namespace
} // namespace vexar
