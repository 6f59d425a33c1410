/*
 * Checks how two tabbed window frames lay out their tab bar, and how a window's data reaches the
 * panel on show. A test adds tabs, puts the window on a view layer and calls buildUI, which makes
 * the panels and shows one; after that, taps and navicatTo change the tab. Data given to setData
 * waits in the window until a panel is shown through a record tab. Panels report what they receive
 * and their disposal to a journal that the fixture sets up, and small window subclasses open the
 * bar, navigator and panel list to the tests.
 */
#include "platform/display/TextField.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "uis/common/CommonBGTabWnd.h"
#include "uis/common/RecordTabs.h"
#include "uis/common/WithReturnTabWnd.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using testsupport::WindowHarness;

// A panel that shows no record of its window.
class PlainPanel : public BaseWnd {
public:
    PlainPanel() { setName("plain"); }
};

// What the panels of a test saw: the data each received and which were disposed, by panel name.
struct PanelJournal {
    std::vector<std::string> received;
    std::vector<std::string> disposed;
};
// The frame creates panels from their class alone, so a test cannot hand them a journal; they find
// it through this pointer, which is set while a fixture lives.
PanelJournal* g_journal = nullptr;

// Each index makes a separate type, so every tab can name its own panel class and the journal can
// tell them apart: Panel<2> calls itself panel2.
template <int Index> class Panel : public BaseWnd {
public:
    Panel() { setName("panel" + std::to_string(Index)); }
    void setData(const std::string& data) { g_journal->received.push_back(name() + ":" + data); }
    void dispose() override {
        g_journal->disposed.push_back(name());
        BaseWnd::dispose();
    }
};

class ReturnTabsWnd : public RecordTabs<WithReturnTabWnd, std::string> {
public:
    // The three record tabs take indices 0 to 2 before any test runs, so a tab appended later gets
    // index 3.
    ReturnTabsWnd() {
        addTab("first", RecordTab::of<Panel<0>>());
        addTab("second", RecordTab::of<Panel<1>>());
        addTab("third", RecordTab::of<Panel<2>>());
    }
    const std::shared_ptr<platform::TabBar>& tabBar() const { return _tabBar; }
    const std::shared_ptr<platform::ScreenNavigator>& navigator() const { return _navigator; }
    const std::vector<std::shared_ptr<platform::DisplayObject>>& panels() const { return _vecTabs; }
};

class CentredTabsWnd : public CommonBGTabWnd {
public:
    const std::shared_ptr<platform::TabBar>& tabBar() const { return _tabBar; }
    const std::shared_ptr<platform::ScreenNavigator>& navigator() const { return _navigator; }
};

class TabFramesTest : public testing::Test {
protected:
    TabFramesTest() {
        g_journal = &journal;
        // The connection is kept in a member so that the listening outlasts this constructor.
        announced =
            harness.stage->addedBeneath.add([this](const std::shared_ptr<platform::DisplayObject>& object) {
                attached.push_back(object->name());
            });
    }
    ~TabFramesTest() override { g_journal = nullptr; }

    // Gives an empty string both when there is no navigator and when it shows no screen, so a
    // comparison fails plainly instead of following a null pointer.
    std::string shownPanel(const ReturnTabsWnd& window) const {
        const auto shown = window.navigator() ? window.navigator()->activeScreen() : nullptr;
        return shown ? shown->name() : "";
    }

    PanelJournal journal;
    WindowHarness harness;
    platform::ScopedConnection announced;
    std::vector<std::string> attached;
};

TEST_F(TabFramesTest, TheCentredBarStandsHalfItsTabsLeftOfTheMiddle) {
    const auto window = std::make_shared<CentredTabsWnd>();
    window->addTab("a", TabClass::of<Panel<0>>());
    // The middle is 480 and each tab counts for 160, so one tab starts at 480 - 80 = 400 and three
    // start at 480 - 240 = 240.
    EXPECT_EQ(window->tabBar()->x(), 400);
    EXPECT_EQ(window->tabBar()->y(), 11);
    window->addTab("b", TabClass::of<Panel<1>>());
    // Inserted in front, so the loop below also shows that the two tabs already there were moved
    // along.
    window->addTabAt("c", TabClass::of<Panel<2>>(), 0);
    EXPECT_EQ(window->tabBar()->x(), 240);

    const auto& bar = *window->tabBar();
    ASSERT_EQ(bar.numTabs(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar.tabAt(i)->x(), 160 * i) << "the tabs overlap by 80 and follow each other every 160";
    }
}

TEST_F(TabFramesTest, TabsShowTheirCaptionInBothIconsWithinThePartTheNextTabLeavesVisible) {
    const auto window = std::make_shared<ReturnTabsWnd>();
    // The middle tab is used because it has a neighbour on its right that covers part of it.
    const auto tab = window->tabBar()->tabAt(1);
    for (const auto& icon : {tab->defaultSkin(), tab->selectedSkin()}) {
        const auto caption =
            std::dynamic_pointer_cast<platform::TextField>(icon->asContainer()->getChildByName("txtname"));
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), "second");
        // The distance between the two tabs' x is the uncovered part. The caption's x is compared
        // with it directly, so it is taken as measured from the tab's left edge.
        EXPECT_LE(caption->x() + caption->width(), window->tabBar()->tabAt(2)->x() - tab->x())
            << "centred on what the next tab does not cover";
    }
    EXPECT_EQ(window->tabBar()->x(), 161);
    EXPECT_EQ(window->tabBar()->y(), 11);
}

TEST_F(TabFramesTest, ALongCaptionShrinksIntoThePartOfItsTabThatShows) {
    const auto window = std::make_shared<CentredTabsWnd>();
    window->addTab("Capsule Machine Capsule Machine", TabClass::of<Panel<0>>());
    window->addTab("Capsule Reward", TabClass::of<Panel<1>>());
    const auto tab = window->tabBar()->tabAt(0);
    for (const auto& icon : {tab->defaultSkin(), tab->selectedSkin()}) {
        const auto caption =
            std::dynamic_pointer_cast<platform::TextField>(icon->asContainer()->getChildByName("txtname"));
        ASSERT_TRUE(caption);
        // Both sizes matter: a caption that merely wrapped onto more lines would fit in width and
        // spill out below.
        EXPECT_LE(caption->textWidth(), caption->boxWidth()) << "it does not run into the next tab";
        EXPECT_LE(caption->textHeight(), caption->boxHeight());
    }
}

TEST_F(TabFramesTest, BuildingShowsTheFirstTabAndAttachesItSoItsMediatorIsBound) {
    const auto window = std::make_shared<ReturnTabsWnd>();
    harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
    // Adding the window announces objects as well; clearing here leaves only what buildUI
    // attaches.
    attached.clear();

    window->buildUI();

    ASSERT_EQ(window->panels().size(), 3u);
    EXPECT_EQ(shownPanel(*window), "panel0");
    EXPECT_EQ(window->getCurrTab(), 0);
    EXPECT_NE(std::find(attached.begin(), attached.end(), "panel0"), attached.end())
        << "the shown panel is announced beneath the root";
    EXPECT_TRUE(journal.received.empty()) << "no data stored, none passed";
}

TEST_F(TabFramesTest, DataStoredBeforeBuildingReachesTheFirstTab) {
    const auto window = std::make_shared<ReturnTabsWnd>();
    harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
    window->setData(std::string("troop"));
    EXPECT_TRUE(journal.received.empty()) << "setData only stores";

    window->buildUI();

    EXPECT_EQ(journal.received, std::vector<std::string>{"panel0:troop"});
    // Passing the data on does not use it up: the window keeps the record, ready for the next tab
    // shown.
    ASSERT_TRUE(window->record());
    EXPECT_EQ(*window->record(), "troop");
}

TEST_F(TabFramesTest, ATapOnATabShowsItsPanelWithTheDataOnce) {
    const auto window = std::make_shared<ReturnTabsWnd>();
    harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
    window->buildUI();
    window->setData(std::string("x"));

    harness.tap(*window->tabBar()->tabAt(2));

    EXPECT_EQ(shownPanel(*window), "panel2");
    EXPECT_EQ(window->getCurrTab(), 2);
    EXPECT_TRUE(window->tabBar()->tabAt(2)->isSelected());
    // The single entry says two things: panel0, already on show when the data was stored, is not
    // fed afterwards, and the tap feeds panel2 just once.
    EXPECT_EQ(journal.received, std::vector<std::string>{"panel2:x"});
    EXPECT_FALSE(window->panels()[0]->parent()) << "the panel shown before is detached";
}

TEST_F(TabFramesTest, EachRecordReachesThePanelOfItsOwnTabWhenPlainTabsStandBetween) {
    const auto window = std::make_shared<ReturnTabsWnd>();
    // Inserting at 0 shifts the record tabs to 1, 2 and 3, and the plain tab appended next becomes
    // 4.
    window->addTabAt("plain first", TabClass::of<PlainPanel>(), 0);
    window->addTab("plain last", TabClass::of<PlainPanel>());
    harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
    window->setData(std::string("x"));
    window->buildUI();

    // Capturing starts after buildUI has shown tab 0, so the warning about tab 0 at the end comes
    // from going back to it.
    testsupport::LogCapture log;
    // Counted with the tab in front, 1 is panel0, 3 is panel2 and 4 is the last plain panel, which
    // is why the journal gets two entries from three moves.
    for (const char* id : {"1", "3", "4"}) {
        window->navicatTo(id);
    }

    EXPECT_EQ(journal.received, (std::vector<std::string>{"panel0:x", "panel2:x"}))
        << "the tab put in front moves the others, and each still feeds its own panel";
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "the panel of tab 4 takes no data"));
    log.clear();
    window->navicatTo("0");
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "the panel of tab 0 takes no data"));
}

TEST_F(TabFramesTest, NegativeOrUnknownTabIdsLeaveTheTabAsItIs) {
    const auto window = std::make_shared<ReturnTabsWnd>();
    harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
    window->buildUI();
    window->navicatTo("1");
    // Stored only once tab 1 is on show, so an entry in the journal later on would mean that a
    // refused id had fed a panel.
    window->setData(std::string("x"));
    journal.received.clear();

    testsupport::LogCapture log;
    // With tabs 0 to 2, 3 is the first id past the end. A negative id is dropped silently, while
    // an unknown one is logged as an error.
    for (const char* id : {"-1", "3", "17"}) {
        window->navicatTo(id);
        EXPECT_EQ(shownPanel(*window), "panel1") << id;
        EXPECT_EQ(window->getCurrTab(), 1) << id;
    }
    EXPECT_TRUE(journal.received.empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "there is no tab panel 3"));
    EXPECT_FALSE(log.containsAny("panel -1")) << "a negative id is no mistake";
}

TEST_F(TabFramesTest, TheCentredFrameStartsAtTheTabAskedForAndPassesNoData) {
    const auto window = std::make_shared<CentredTabsWnd>();
    window->addTab("a", TabClass::of<Panel<0>>());
    window->addTab("b", TabClass::of<Panel<1>>());
    harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});

    window->buildUI(1);

    EXPECT_EQ(window->navigator()->activeScreen()->name(), "panel1");
    // The bar's selection has to agree with the navigator, as the starting tab is chosen by the
    // argument and not by a tap.
    EXPECT_EQ(window->tabBar()->selectedIndex(), 1);
    EXPECT_TRUE(journal.received.empty());
}

TEST_F(TabFramesTest, RemovingTheTabsDisposesEveryPanelAndEmptiesBarAndNavigator) {
    const auto window = std::make_shared<ReturnTabsWnd>();
    harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
    window->buildUI();

    window->removeAllTabs();

    // Disposal follows tab order and takes in panel1 and panel2, which were never shown.
    EXPECT_EQ(journal.disposed, (std::vector<std::string>{"panel0", "panel1", "panel2"}));
    EXPECT_EQ(window->tabBar()->numTabs(), 0);
    // Screens are registered under the tab's index written as text, the same form that navicatTo
    // takes.
    EXPECT_FALSE(window->navigator()->hasScreen("0"));
    // An empty list passes too; what counts is that no panel is still referenced.
    for (const auto& panel : window->panels()) {
        EXPECT_FALSE(panel);
    }
    testsupport::LogCapture log;
    window->navicatTo("0");
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "there is no tab panel 0"));
}

TEST_F(TabFramesTest, ATabAddedAfterBuildingHasNoPanel) {
    const auto window = std::make_shared<ReturnTabsWnd>();
    harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
    window->buildUI();
    window->addTab("late", TabClass::of<Panel<3>>());

    testsupport::LogCapture log;
    // buildUI made panels for the three tabs it found, so the late tab can be tapped at index 3
    // but has nothing to show, and panel0 stays.
    harness.tap(*window->tabBar()->tabAt(3));

    EXPECT_EQ(shownPanel(*window), "panel0");
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "there is no tab panel 3"));
}

} // namespace
} // namespace vexar
