/*
 * Builds tab bars from pairs of named quads and checks where the tabs are laid out and which index
 * is selected as tabs are added, inserted, removed and tapped. The change handler is connected
 * before any tab exists and records the index at each signal. The automatic selection of the first
 * tab is therefore part of each recorded sequence unless a test clears it.
 */
#include "platform/ui/TabBar.h"

#include "UiFixture.h"
#include "platform/display/Quad.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::TabBar;
using platform::TabBarItem;

class TabBarTest : public uitest::UiTest {
protected:
    TabBarTest() {
        bar->setPosition(161, 11);
        bar->setGap(-80);
        stage->addChild(bar);
        bar->change.add([this](TabBar& changed) { selections.push_back(changed.selectedIndex()); });
    }

    // Tabs 240 wide that overlap by 80, as the window frames have them.
    TabBarItem tab(const std::string& name) {
        // Each tab gets two quads of its own, one for each state. The names built from the tab's
        // name let a test identify a tab by its skin.
        auto normal = std::make_shared<platform::Quad>(240, 60);
        normal->setName(name + "_normal");
        auto chosen = std::make_shared<platform::Quad>(240, 60);
        chosen->setName(name + "_sel");
        return {normal, chosen};
    }
    // Positions are relative to the bar, so the bar's own place on the stage does not enter into
    // them.
    std::vector<double> tabXs() const {
        std::vector<double> xs;
        for (int i = 0; i < bar->numTabs(); ++i) {
            xs.push_back(bar->tabAt(i)->x());
        }
        return xs;
    }

    std::shared_ptr<TabBar> bar = std::make_shared<TabBar>();
    std::vector<int> selections;
};

TEST_F(TabBarTest, TabsFollowEachOtherByTheirWidthAndTheGap) {
    for (const char* name : {"world", "guild", "sys"}) {
        bar->addTab(tab(name));
    }
    // A tab takes 240 - 80 = 160, so the third starts at 320. Changing the gap to -20 makes the
    // step 220 and must move the tabs already there.
    EXPECT_EQ(tabXs(), (std::vector<double>{0, 160, 320}));
    bar->setGap(-20);
    EXPECT_EQ(tabXs(), (std::vector<double>{0, 220, 440}));
}

TEST_F(TabBarTest, AVerticalBarStacksItsTabsByTheirHeightAndTheGap) {
    for (const char* name : {"low", "middle", "high"}) {
        bar->addTab(tab(name));
    }
    bar->setGap(4);
    bar->setVertical(true);
    for (int i = 0; i < bar->numTabs(); ++i) {
        EXPECT_EQ(bar->tabAt(i)->x(), 0) << "tab " << i;
        // Each tab is 60 high and the gap is 4, so the rows are 64 apart and the fourth tab starts
        // at 3 * 64 = 192.
        EXPECT_EQ(bar->tabAt(i)->y(), 64.0 * i) << "tab " << i;
    }
    bar->addTab(tab("top"));
    EXPECT_EQ(bar->tabAt(3)->y(), 192) << "a tab added later joins the column";
}

TEST_F(TabBarTest, TheFirstTabIsSelectedAndATapSelectsAnother) {
    bar->addTab(tab("world"));
    bar->addTab(tab("sys"));
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_TRUE(bar->tabAt(0)->isSelected());

    // This is 200 inside the bar, within the first tab's 0 to 240 and the second's 160 to 400; the
    // later tab lies on top and takes the tap.
    tap(161 + 200, 30); // where the second tab lies over the first
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_FALSE(bar->tabAt(0)->isSelected());
    tap(161 + 200, 30);
    EXPECT_EQ(selections, (std::vector<int>{0, 1})) << "a tap on the selected tab changes nothing";
}

TEST_F(TabBarTest, InsertingATabKeepsTheSelectedTabSelected) {
    bar->addTab(tab("world"));
    bar->addTab(tab("sys"));
    bar->setSelectedIndex(1);
    const auto system = bar->tabAt(1);

    // Inserting at the selected index pushes the selected tab from 1 to 2. The selection follows
    // the tab, not the number, and a change is raised because the index is different.
    bar->addTabAt(tab("guild"), 1);

    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_EQ(bar->tabAt(2), system);
    EXPECT_TRUE(system->isSelected());
    EXPECT_EQ(tabXs(), (std::vector<double>{0, 160, 320}));
    EXPECT_EQ(selections, (std::vector<int>{0, 1, 2}));
}

TEST_F(TabBarTest, RemovingTheSelectedTabSelectsTheOneInItsPlace) {
    for (const char* name : {"world", "guild", "sys"}) {
        bar->addTab(tab(name));
    }
    bar->setSelectedIndex(1);
    selections.clear();

    // The index stays 1 but now means the tab that was third, so a change has to be raised even
    // though the number is the same.
    bar->removeTabAt(1);
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_TRUE(bar->tabAt(1)->isSelected());
    EXPECT_EQ(selections, (std::vector<int>{1})) << "another tab holds the index now";

    // The selected tab is now the last one, so no tab moves into its place and the selection steps
    // back to 0. Removing the only tab left gives -1, which stands for no selection.
    bar->removeTabAt(1);
    EXPECT_EQ(bar->selectedIndex(), 0);
    bar->removeTabAt(0);
    EXPECT_EQ(bar->selectedIndex(), -1);
    EXPECT_EQ(selections, (std::vector<int>{1, 0, -1}));
}

TEST_F(TabBarTest, RemovingATabBeforeTheSelectedOneMovesTheIndex) {
    for (const char* name : {"world", "guild", "sys"}) {
        bar->addTab(tab(name));
    }
    bar->setSelectedIndex(2);
    // The selected tab itself moves from 2 to 1 and stays selected, and the remaining tabs close
    // up to start at 0 again.
    bar->removeTabAt(0);
    EXPECT_EQ(bar->selectedIndex(), 1);
    EXPECT_TRUE(bar->tabAt(1)->isSelected());
    EXPECT_EQ(tabXs(), (std::vector<double>{0, 160}));
}

TEST_F(TabBarTest, IndexesThatNameNoTabAreRefused) {
    testsupport::LogCapture log;
    bar->addTab(tab("world"));
    bar->setSelectedIndex(3);
    bar->removeTabAt(-1);
    // Unlike the two calls before it, this one still adds its tab: 9 is brought down to the end,
    // index 1. It logs a warning all the same, which makes three in total.
    bar->addTabAt(tab("sys"), 9);

    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_EQ(bar->numTabs(), 2);
    EXPECT_EQ(bar->tabAt(1)->defaultSkin()->name(), "sys_normal") << "put at the nearest end";
    EXPECT_EQ(bar->tabAt(2), nullptr);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 3u);
}

TEST_F(TabBarTest, RemovingAllTabsClearsTheSelection) {
    bar->addTab(tab("world"));
    bar->addTab(tab("sys"));
    bar->removeAllTabs();
    EXPECT_EQ(bar->numTabs(), 0);
    EXPECT_EQ(bar->numChildren(), 0);
    EXPECT_EQ(bar->selectedIndex(), -1);
    // An emptied bar must behave like a new one, so the next tab added is selected automatically.
    bar->addTab(tab("again"));
    EXPECT_EQ(bar->selectedIndex(), 0);
}

} // namespace
