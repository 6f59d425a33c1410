/*
 * Checks a list that shows a collection through a small number of reused rows. The collection
 * signals its edits, the list gives items in view a row from its factory or one that has become
 * free, and each row fills itself from its item. The fixture keeps every row ever made, so the
 * tests can tell reuse from new rows and can look at those waiting unused. Most positions follow
 * from a view 100 pixels high and rows of 20. A second fixture adds a record of selection changes.
 */
#include "platform/ui/List.h"

#include "UiFixture.h"
#include "platform/display/Quad.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ListCollection;
using platform::ListItemRenderer;
using platform::TouchPhase;

struct Line {
    std::string text;
    double height = 20.0;
};

// Shows one line: its text and a height of its own; counts how often it is filled.
class LineRenderer : public ListItemRenderer {
public:
    LineRenderer() { addQuiackChild(std::make_shared<platform::Quad>(100, 20)); }

    // Set by commitData, so it is 0 until the row has been filled.
    double rowHeight() const override { return m_height; }

    std::string shown;
    int fills = 0;
    double rowWidth = 0.0;

protected:
    void commitData() override {
        ++fills;
        // The pointer form of any_cast gives null instead of throwing. That happens when a row is
        // emptied to wait for its next item, and it then has no text and no height.
        const auto* line = std::any_cast<Line>(&data());
        shown = line != nullptr ? line->text : "";
        m_height = line != nullptr ? line->height : 0.0;
    }
    void setRowWidth(double width) override { rowWidth = width; }

private:
    double m_height = 0.0;
};

std::vector<std::any> lines(int count, double height = 20.0) {
    std::vector<std::any> items;
    for (int i = 0; i < count; ++i) {
        items.emplace_back(Line{"line " + std::to_string(i), height});
    }
    return items;
}

class ListTest : public uitest::UiTest {
protected:
    ListTest() {
        list = std::make_shared<platform::List>(juggler, 200, 100, [this] {
            auto row = std::make_shared<LineRenderer>();
            // Holding a second reference keeps rows reachable here even when no item uses them;
            // the size of this vector is the number of factory calls.
            made.push_back(row);
            return row;
        });
        list->setPosition(100, 100);
        stage->addChild(list);
    }

    // Null when the item has no row, which is how tests see that it is out of view. The cast holds
    // because the fixture's factory makes nothing but LineRenderer.
    LineRenderer* row(int index) const { return static_cast<LineRenderer*>(list->rendererAt(index).get()); }

    // The rows in view, top to bottom, as "text@y" in the list's coordinates.
    std::vector<std::string> shownRows() const {
        // Walks the fixture's own collection, so the result has meaning only while the list is
        // bound to that one. Fractions of y are cut off towards zero.
        std::vector<std::string> shown;
        for (int i = 0; i < collection->length(); ++i) {
            if (const LineRenderer* r = row(i)) {
                EXPECT_TRUE(r->visible());
                EXPECT_EQ(r->index(), i);
                shown.push_back(r->shown + "@" + std::to_string(static_cast<int>(r->y())));
            }
        }
        return shown;
    }

    std::shared_ptr<ListCollection> collection = std::make_shared<ListCollection>();
    std::vector<std::shared_ptr<LineRenderer>> made;
    std::shared_ptr<platform::List> list;
};

TEST_F(ListTest, OnlyTheRowsInViewAreMadeAndPlaced) {
    collection->setData(lines(200));
    list->setDataProvider(collection);

    EXPECT_EQ(shownRows(),
              (std::vector<std::string>{"line 0@0", "line 1@20", "line 2@40", "line 3@60", "line 4@80"}));
    EXPECT_EQ(list->numRenderers(), 5u);
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 200 * 20 - 100);
}

TEST_F(ListTest, ScrollingHandsRowsThatLeaveTheViewToTheItemsThatEnterIt) {
    collection->setData(lines(200));
    list->setDataProvider(collection);

    // Steps of 7 do not divide the row height of 20, so the view's edges cut the rows at many
    // different places.
    for (double position = 0; position <= list->maxVerticalScrollPosition(); position += 7) {
        list->setVerticalScrollPosition(position);
        // At position 49 the top row is 49 / 20 = 2, and its y is 40 - 49 = -9, partly above the
        // view.
        const int top = static_cast<int>(position) / 20;
        const LineRenderer* topRow = row(top);
        ASSERT_NE(topRow, nullptr) << position;
        EXPECT_EQ(topRow->shown, "line " + std::to_string(top));
        EXPECT_DOUBLE_EQ(topRow->y(), top * 20 - position);
    }

    EXPECT_LE(made.size(), 6u) << "a partly shown row at each edge at most";
    EXPECT_EQ(list->numRenderers(), made.size());
}

TEST_F(ListTest, AWaitingRowIsHiddenAndEmpty) {
    collection->setData(lines(10));
    list->setDataProvider(collection);
    list->setVerticalScrollPosition(10);
    // Shifted by 10 pixels, the view cuts rows 0 and 5, so six rows are needed instead of five.
    ASSERT_EQ(made.size(), 6u);

    // Row 5 now starts at 100, just below the view, so its renderer is the one left without an
    // item.
    list->setVerticalScrollPosition(0);

    int waiting = 0;
    for (const auto& renderer : made) {
        // A negative index marks a row that is waiting.
        if (renderer->index() < 0) {
            ++waiting;
            EXPECT_FALSE(renderer->visible());
            EXPECT_FALSE(renderer->data().has_value());
            EXPECT_EQ(renderer->shown, "");
        }
    }
    EXPECT_EQ(waiting, 1);
}

TEST_F(ListTest, ANewestFirstFeedKeepsShowingItsNewestLines) {
    list->setDataProvider(collection);
    // A chat list: at most 41 lines, the newest first, the oldest dropped.
    for (int i = 0; i < 120; ++i) {
        // The oldest line goes before the new one comes, so the length swings between 40 and 41
        // and does not reach 42.
        if (collection->length() > 40) {
            collection->removeItemAt(collection->length() - 1);
        }
        collection->addItemAt(Line{"chat " + std::to_string(i)}, 0);
    }

    EXPECT_EQ(collection->length(), 41);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"chat 119@0", "chat 118@20", "chat 117@40",
                                                     "chat 116@60", "chat 115@80"}));
    EXPECT_LE(made.size(), 6u);
}

TEST_F(ListTest, AnItemAddedInViewPushesTheRowsBelowItDown) {
    collection->setData(lines(3));
    list->setDataProvider(collection);
    const LineRenderer* second = row(1);

    collection->addItemAt(Line{"inserted", 30}, 1);

    EXPECT_EQ(shownRows(), (std::vector<std::string>{"line 0@0", "inserted@20", "line 1@50", "line 2@70"}));
    EXPECT_EQ(row(2), second) << "a row keeps its item when the item moves";
    // Only the row's index and position changed; filling it again would be wasted work.
    EXPECT_EQ(second->fills, 1);
}

TEST_F(ListTest, AnItemRemovedInViewPullsTheRowsBelowItUp) {
    collection->setData(lines(8));
    list->setDataProvider(collection);

    collection->removeItemAt(1);

    EXPECT_EQ(shownRows(),
              (std::vector<std::string>{"line 0@0", "line 2@20", "line 3@40", "line 4@60", "line 5@80"}));
    EXPECT_LE(made.size(), 6u);
}

TEST_F(ListTest, AnUpdatedItemRefillsItsRowAndMovesTheRowsBelow) {
    std::vector<std::any> items = lines(4);
    collection->setData(items);
    list->setDataProvider(collection);
    // The counts are taken before the edits, so the checks below measure only the fills that the
    // edits cause.
    const int fillsOfFirst = row(0)->fills;
    const int fillsOfSecond = row(1)->fills;

    collection->setItemAt(Line{"taller", 45}, 1);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"line 0@0", "taller@20", "line 2@65", "line 3@85"}));
    EXPECT_EQ(row(1)->fills, fillsOfSecond + 1);

    // The item is the same as before, yet the row must be filled again, because an update says
    // that its content has changed.
    collection->updateItemAt(1);
    EXPECT_EQ(row(1)->fills, fillsOfSecond + 2);
    EXPECT_EQ(row(0)->fills, fillsOfFirst) << "rows whose item did not change are not refilled";
}

TEST_F(ListTest, RowsOfDifferentHeightsFollowEachOtherWithTheGap) {
    collection->setData({Line{"a", 10}, Line{"b", 30}, Line{"c", 5}, Line{"d", 50}, Line{"e", 40}});
    list->setGap(4);
    list->setDataProvider(collection);

    // Each row starts at the previous start plus height plus 4: 0, 14, 48, 57. The fifth would
    // start at 111, outside the view, and so has no row.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"a@0", "b@14", "c@48", "d@57"}));
    // Gaps lie only between rows, four for five items: 135 + 16 - 100 leaves 51 to scroll.
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 10 + 30 + 5 + 50 + 40 + 4 * 4 - 100);
}

TEST_F(ListTest, AResetShowsTheNewItemsFromTheTop) {
    collection->setData(lines(50));
    list->setDataProvider(collection);
    list->setVerticalScrollPosition(400);

    // One row of 20 is shorter than the view, so the old position of 400 cannot stand.
    collection->setData({Line{"only"}});

    EXPECT_EQ(shownRows(), (std::vector<std::string>{"only@0"}));
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(ListTest, BindingAnotherCollectionScrollsToTheTopAndUnbindsTheFormer) {
    collection->setData(lines(50));
    list->setDataProvider(collection);
    list->setVerticalScrollPosition(300);
    auto system = std::make_shared<ListCollection>(lines(2));

    list->setDataProvider(system);
    collection->addItemAt(Line{"world line"}, 0);

    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->shown, "line 0");
    EXPECT_EQ(row(2), nullptr);

    const int fills = row(0)->fills;
    list->setDataProvider(system);
    EXPECT_EQ(row(0)->fills, fills) << "binding the collection shown already changes nothing";

    list->setDataProvider(nullptr);
    EXPECT_EQ(list->rendererAt(0), nullptr);
}

TEST_F(ListTest, ADisposedListNoLongerFollowsItsCollection) {
    collection->setData(lines(5));
    list->setDataProvider(collection);
    // The fixture still holds the list, so it is the dispose call, not destruction, that has to
    // take the listeners off the collection.
    list->dispose();
    list->removeFromParent();

    collection->addItemAt(Line{"late"}, 0);
    collection->removeAll();

    EXPECT_EQ(collection->itemAdded.numListeners(), 0u);
    EXPECT_EQ(collection->reset.numListeners(), 0u);
}

TEST_F(ListTest, StretchedRowsGetTheViewPortWidth) {
    list->setStretchRows(true);
    collection->setData(lines(2));
    list->setDataProvider(collection);
    EXPECT_DOUBLE_EQ(row(0)->rowWidth, 200);
    EXPECT_DOUBLE_EQ(row(1)->rowWidth, 200);
}

TEST_F(ListTest, ARowFactoryThatMakesNothingLeavesTheItemsUnseen) {
    testsupport::LogCapture log;
    platform::List broken(juggler, 100, 100, [] { return nullptr; });
    // Bound while empty, so the factory is first needed when the data arrives on the next line.
    broken.setDataProvider(collection);
    collection->setData(lines(3));
    EXPECT_EQ(broken.rendererAt(0), nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "made no row"));
}

class ListSelection : public ListTest {
protected:
    ListSelection() {
        collection->setData(lines(30));
        list->setDataProvider(collection);
        // Records the index at the moment of each signal, so the tests see the steps in between as
        // well as the final selection.
        list->change.add([this](platform::List& changed) { selections.push_back(changed.selectedIndex()); });
    }

    std::vector<int> selections;
};

TEST_F(ListSelection, ATapOnARowSelectsIt) {
    // The touch is 50 pixels below the list's top, and 50 / 20 gives 2.
    tap(150, 150); // the list starts at (100, 100): row 2

    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_TRUE(row(2)->isSelected());
    EXPECT_FALSE(row(1)->isSelected());
    EXPECT_EQ(selections, (std::vector<int>{2}));
}

TEST_F(ListSelection, ATouchThatDragsTheListSelectsNothing) {
    // The touch travels 30 pixels up but the content only 22.5, so 7.5 pixels had passed when the
    // drag took hold.
    drag(150, 150, 150, 120);

    EXPECT_EQ(list->selectedIndex(), -1);
    // The drag starts once the touch has moved 6 pixels, and the content follows from there.
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 22.5);
}

TEST_F(ListSelection, ATouchThatEndsOffItsRowSelectsNothing) {
    touch(TouchPhase::Began, 150, 150);
    // The list ends at x 300. The move is purely sideways, so the selection fails because the
    // touch left the row, not because the list scrolled.
    touch(TouchPhase::Moved, 400, 150);
    touch(TouchPhase::Ended, 400, 150);
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListSelection, TheSelectionFollowsItsItemAndGoesWithIt) {
    list->setSelectedIndex(3);
    // Inserting above the selected item shifts its index from 3 to 4, and listeners are told
    // although the item is the same.
    collection->addItemAt(Line{"new"}, 0);
    EXPECT_EQ(list->selectedIndex(), 4);
    EXPECT_TRUE(row(4)->isSelected());
    collection->removeItemAt(0);
    EXPECT_EQ(list->selectedIndex(), 3);
    // This removes the selected item itself, so the selection becomes -1 and does not pass to the
    // item that takes its index.
    collection->removeItemAt(3);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(selections, (std::vector<int>{3, 4, 3, -1}));
}

TEST_F(ListSelection, ASelectionThatNamesNoItemIsRefused) {
    testsupport::LogCapture log;
    // With 30 items the last index is 29, so 30 is one too many; -2 lies below the -1 that stands
    // for no selection.
    list->setSelectedIndex(30);
    list->setSelectedIndex(-2);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 2u);

    list->setSelectable(false);
    tap(150, 150);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_TRUE(selections.empty());
}

TEST_F(ListSelection, TheSelectedRowShowsAsSelectedAfterScrollingBackToIt) {
    list->setSelectedIndex(1);
    // The view now begins at item 15, so the row that showed item 1 is reused or waiting and must
    // have lost its selected state.
    list->setVerticalScrollPosition(300);
    for (const auto& renderer : made) {
        EXPECT_FALSE(renderer->isSelected()) << renderer->shown;
    }
    list->setVerticalScrollPosition(0);
    EXPECT_TRUE(row(1)->isSelected());
}

} // namespace
