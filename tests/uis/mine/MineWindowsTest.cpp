// The mine windows over the sample layouts: the map tab's pages, counter, arrows, holder lines
// and card clicks from the model at each fill; the detail's captions, labels, held times and
// amounts by holder; the robbery log's age prefixes and row kinds; other players' names shown as
// written.
#include "common/ClickVO.h"
#include "global/GlobalVar.h"
#include "models/MineModel.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/MineVO.h"
#include "models/vo/MsgEventVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "platform/loader/AtlasLoader.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "support/ChildPath.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "uis/mine/MineBattleInfoWnd.h"
#include "uis/mine/MineBattleItemRenderer.h"
#include "uis/mine/MineInfoWnd.h"
#include "uis/mine/TabMainMine.h"

#include <gtest/gtest.h>
#include <string>

namespace minewindowtest {
namespace {

using vexar::MineVO;
using vexar::TabMainMine;

// SetUp looks the group up as "minegroup" and the atlas as "mineui", so the names in this
// configuration and the strings used there have to change together.
constexpr const char* MINE_GROUP = R"(<loaders>
  <group name="minegroup">
    <binary name="minelayout" url="layouts/minelayout.json"/>
    <atlas name="mineui" url="generated:/layouts/mineui.xatf"/>
  </group>
</loaders>)";
// The server clock in seconds for the held times and ages below. Being fixed, it keeps the
// expected texts independent of the real time, and at 1,700,000,000 it still fits the unsigned
// 32-bit event time that logOf casts it to.
constexpr double NOW = 1'700'000'000;

// Owner 0 stands for an unowned mine: its name becomes "NPC" and the name passed in is dropped.
// The self flag is taken as given and not worked out from the owner, so a caller has to pass both
// in agreement. The owner's time is left to the caller, as the detail tests set it against their
// own clock.
std::shared_ptr<MineVO> mineOf(std::uint32_t dbID, std::uint32_t owner, const std::string& name = "",
                               bool self = false) {
    auto mine = std::make_shared<MineVO>();
    mine->dbID = dbID;
    mine->type1 = 1;
    mine->type2 = 2;
    mine->type3 = 2;
    mine->silverParam = 10;
    mine->ownerDBID = owner;
    mine->ownerName = owner == 0 ? "NPC" : name;
    mine->level = 33;
    mine->bSelf = self;
    return mine;
}

class MineWindowsTest : public testing::Test {
protected:
    // Loading goes on only while it is polled, so the fixture drives it to the end here. The
    // windows in the tests are built after SetUp, when the atlas is already registered with the
    // assets.
    void SetUp() override {
        windows.addLoaderConfiguration(MINE_GROUP);
        const auto group = windows.loaders.group("minegroup");
        ASSERT_TRUE(group);
        group->load();
        // The count bounds the wait: a load that never completes ends in the failed assertion
        // below instead of hanging the test run.
        for (int poll = 0; poll < 100 && group->status() != platform::LoaderStatus::Completed; ++poll) {
            windows.loaders.poll();
        }
        ASSERT_EQ(group->status(), platform::LoaderStatus::Completed);
        const auto atlas = windows.loaders.find<platform::AtlasLoader>("mineui");
        ASSERT_TRUE(atlas && atlas->atlas());
        ASSERT_TRUE(windows.assets->addTextureAtlas("mineui", *atlas->atlas(), atlas->imageBytes()));
        // The slot must hold a list, even an empty one, because listMines and the paging test
        // dereference it without a check.
        model->vecMine[0] = vexar::MineModel::MineList{};
    }
    // Tops the list up to the count and never shortens it, so a test that wants fewer mines clears
    // it first. Ids start at 1, and even indexes get no owner. listMines(3) on an empty list gives
    // mine 1 of the NPC, mine 2 of owner 2001 named "Player1", and mine 3 of the NPC.
    void listMines(std::size_t count) {
        auto& list = *model->vecMine[0];
        for (std::size_t i = list.size(); i < count; ++i) {
            list.push_back(mineOf(static_cast<std::uint32_t>(i + 1), i % 2 == 0 ? 0 : 2000 + static_cast<std::uint32_t>(i),
                                  "Player" + std::to_string(i)));
        }
    }
    // The silver mine 105 that the robbery log's rows tell of.
    static std::shared_ptr<vexar::MineBaseVO> silverMine() {
        // The id matches the "105" that opens the event's parameters in logOf; keep the two equal.
        auto row = std::make_shared<vexar::MineBaseVO>();
        row->id = 105;
        row->type1 = 1;
        row->type2 = 1;
        row->type3 = 2;
        return row;
    }
    // The robbery log over one event of that mine, two minutes old, on the stage.
    std::shared_ptr<vexar::MineBattleInfoWnd> logOf(std::int32_t type, std::int32_t id, bool win, std::uint32_t target,
                                                    const std::string& name) {
        // The row's age is the server time less the event's time, so the clock is set before the
        // log is filled. With the event at NOW - 120 the rows read "2 Minute(s) Ago".
        vexar::GlobalVar::g_ServerTime = NOW;
        auto event = std::make_shared<vexar::MsgEventVO>();
        event->type = type;
        event->id = id;
        event->bWin = win;
        event->targetdbid = target;
        event->name = name;
        // The third entry, 450, is the amount the income field is expected to show for this silver
        // mine; the 8800 must not turn up there.
        event->params = {"105", "0", "450", "0", "8800"};
        event->time = static_cast<std::uint32_t>(NOW - 120);
        event->mine = silverMine();
        auto events = std::make_shared<platform::ListCollection>();
        events->push(event);
        auto log = std::make_shared<vexar::MineBattleInfoWnd>();
        windows.root->addChild(log);
        log->setData(events);
        // Time runs on before the log is returned, since the callers go straight to the renderer
        // of row 0.
        windows.advance(100);
        return log;
    }
    std::shared_ptr<TabMainMine> openTab() {
        auto tab = std::make_shared<TabMainMine>();
        windows.root->addChild(tab);
        // The listener is connected before the tab gets its data and keeps just the last click.
        // The connection sits in one member of the fixture, so opening another tab replaces the
        // one held before.
        clicks = tab->addSignalListener(vexar::BaseWnd::CLICK, [this](const std::any& value) {
            if (const auto click = vexar::ClickVO::of(value)) {
                clickType = click->type;
                clickData = click->data;
            }
        });
        // Handing over the model already fills the tab: some tests read its texts right after
        // openTab, with no redraw between.
        tab->setData(model);
        return tab;
    }
    // The first part of that name below the root, at any depth; a dotted path goes step by step.
    static std::shared_ptr<platform::DisplayObject> find(const std::shared_ptr<platform::DisplayObject>& root,
                                                         std::string_view path) {
        // "mine1.double" first finds "mine1" anywhere below the root and then "double" anywhere
        // below that. Only the first match of a step is followed; if the rest of the path is not
        // under it, the result is null and no other "mine1" is tried.
        const auto dot = path.find('.');
        if (dot != std::string_view::npos) {
            const auto first = find(root, path.substr(0, dot));
            return first ? find(first, path.substr(dot + 1)) : nullptr;
        }
        // A null root or a part that is no container leaves this null, the loop does not run and
        // the search ends with null.
        const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(root);
        for (int i = 0; container && i < container->numChildren(); ++i) {
            // A child is compared before its own subtree, and that subtree before the next
            // sibling. A deep match under an early child therefore wins over a direct child that
            // comes later.
            const auto child = container->getChildAt(i);
            if (child->name() == path) {
                return child;
            }
            if (const auto below = find(child, path)) {
                return below;
            }
        }
        return nullptr;
    }
    static std::string text(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
        // The raw text, with its tags and escapes. A part that is missing or is no text field
        // gives "(none)", so a wrong name shows up as a readable mismatch and not as a crash.
        const auto field = std::dynamic_pointer_cast<platform::TextField>(find(root, path));
        return field ? field->text() : "(none)";
    }
    // What a field shows: its text as written, or with markup on, the text of its runs.
    static std::string shown(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(find(root, path));
        if (!field) {
            return "(none)";
        }
        if (!field->markup()) {
            return field->text();
        }
        // Only the text of the runs is joined and their colours are dropped, so a name can be
        // compared in the form a player reads.
        std::string runs;
        for (const auto& run : platform::parseColourMarkup(field->text(), 0)) {
            runs += run.text;
        }
        return runs;
    }
    // The parts of the page on show.
    static std::shared_ptr<platform::DisplayObject> onPage(const std::shared_ptr<TabMainMine>& tab,
                                                           std::string_view path) {
        return find(tab, path);
    }
    static bool shownOnPage(const std::shared_ptr<TabMainMine>& tab, std::string_view path) {
        // A missing part counts as not shown. Just the part's own flag is read; a hidden parent
        // does not make the answer false.
        const auto part = onPage(tab, path);
        return part && part->visible();
    }
    // The arrows: the two mirrored "img_prev" pictures, the left one first.
    static std::pair<bool, bool> arrows(const TabMainMine& tab) {
        // Both pictures have the same name, so find() could give only the first of them. The
        // direct children are walked instead, and their order in the tab decides which is left and
        // which is right. If there are not exactly two, the pair is (true, true), which fails the
        // cases that expect an arrow hidden.
        std::vector<bool> shown;
        for (int i = 0; i < tab.numChildren(); ++i) {
            if (tab.getChildAt(i)->name() == "img_prev") {
                shown.push_back(tab.getChildAt(i)->visible());
            }
        }
        return shown.size() == 2 ? std::pair<bool, bool>(shown[0], shown[1]) : std::pair<bool, bool>(true, true);
    }

    testsupport::WindowHarness windows;
    std::shared_ptr<vexar::MineModel> model = std::make_shared<vexar::MineModel>();
    // Members are destroyed in reverse order, so this connection goes before the model and the
    // harness declared above it. Its listeners write to the fixture, which must outlive them.
    platform::ScopedConnection clicks;
    std::string clickType;
    // Holds the payload of the last click on the map tab; the detail test's listener stores the
    // type alone and leaves this untouched.
    std::any clickData;
};

TEST_F(MineWindowsTest, TheMapPagesNineCardsAndShowsTheArrowsOfItsNeighbours) {
    // Pages count from 0 in the code and from 1 in the text. Nineteen mines need three pages of
    // nine, so page 1 reads "2/3" with both arrows. Ten mines leave 10 - 9 = 1 card on the second
    // page. Page 5 of ten mines falls back to the last page, and an empty list still reads "1/1".
    const struct {
        std::size_t mines;
        std::int32_t page;
        const char* pageText;
        bool left;
        bool right;
        int cards;
    } cases[] = {{0, 0, "1/1", false, false, 0}, {9, 0, "1/1", false, false, 9}, {10, 0, "1/2", false, true, 9},
                 {10, 1, "2/2", true, false, 1}, {19, 1, "2/3", true, true, 9}, {10, 5, "2/2", true, false, 1}};
    for (const auto& c : cases) {
        // listMines only adds, so without clearing, the second case with ten mines would be fine
        // but the cases after nineteen would keep all nineteen.
        model->vecMine[0]->clear();
        listMines(c.mines);
        const auto tab = openTab();
        tab->currPage(c.page);
        tab->redraw();
        windows.advance(600);
        EXPECT_EQ(text(tab, "txtpage"), c.pageText) << c.mines << " mines, page " << c.page;
        EXPECT_EQ(arrows(*tab), std::pair(c.left, c.right)) << c.pageText;
        int cards = 0;
        // The card buttons are named from "btn1" to "btn9", whichever page is on show; a page that
        // is not full hides the rest.
        for (int card = 1; card <= 9; ++card) {
            cards += shownOnPage(tab, "btn" + std::to_string(card)) ? 1 : 0;
        }
        EXPECT_EQ(cards, c.cards) << c.pageText;
        // The next case opens a new tab on the same root, so this one has to leave the stage
        // first.
        tab->removeFromParent();
    }
}

TEST_F(MineWindowsTest, CountsAndLinesComeFromTheModelAtEachFill) {
    // The three mines cover the three kinds of holder line: the NPC without a level, another
    // player with one, and the player's own with the name in a colour of its own.
    listMines(3);
    (*model->vecMine[0])[1]->ownerName = "A$2<b>";
    (*model->vecMine[0])[2] = mineOf(3, 1001, "Me", true);
    (*model->vecMine[0])[2]->bDouble = true;
    const auto tab = openTab();
    EXPECT_EQ(text(tab, "txtCount"), "0") << "no counters yet";
    EXPECT_EQ(text(onPage(tab, "mine1"), "txtname"), "Captured by NPC");
    // The name contains "$2" and a tag. The first has to come through the building of the line
    // unchanged, and the second has to be escaped, or the field would read it as markup.
    EXPECT_EQ(text(onPage(tab, "mine2"), "txtname"), "<font color=\"#ffcc00\">Lv.33 </font>A$2&lt;b&gt;");
    EXPECT_EQ(text(onPage(tab, "mine3"), "txtname"),
              "<font color=\"#ffcc00\">Lv.33 </font><font color=\"#ffff00\">Me</font>");
    EXPECT_FALSE(shownOnPage(tab, "mine1.double"));
    EXPECT_TRUE(shownOnPage(tab, "mine3.double"));
    const auto picture = std::dynamic_pointer_cast<platform::MovieClip>(onPage(tab, "mine1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->currentFrame(), 1) << "a small silver mine";

    model->userMineInfo = std::make_shared<vexar::MineBattleInfo>();
    model->userMineInfo->dictInfo[1].remainAttackCount = 4;
    // Both the counters and the list are replaced by new objects, not altered in place. A tab that
    // held on to the list of its first fill would still show the second card after the redraw.
    model->vecMine[0] = vexar::MineModel::MineList{mineOf(9, 0)};
    tab->redraw();
    EXPECT_EQ(text(tab, "txtCount"), "4") << "a new counters push shows at the next fill";
    EXPECT_FALSE(shownOnPage(tab, "btn2")) << "and a new list";
}

TEST_F(MineWindowsTest, ACardRaisesTheIndexOfItsMineOnThePageShown) {
    // Twelve mines put three on the second page. Its second card is at 1 × 9 + 1 = 10 in the whole
    // list, while that mine's id is 11, so the test tells an index from an id and from a card
    // number.
    listMines(12);
    const auto tab = openTab();
    tab->currPage(1);
    tab->redraw();
    windows.advance(600);
    const auto card = onPage(tab, "btn2");
    ASSERT_NE(card, nullptr);
    windows.tap(*card);
    EXPECT_EQ(clickType, TabMainMine::CLICK_MINE.name());
    // The pointer form of any_cast gives null for another type. The assertion stops the test
    // there, before the value form below would throw.
    ASSERT_NE(std::any_cast<std::int32_t>(&clickData), nullptr);
    EXPECT_EQ(std::any_cast<std::int32_t>(clickData), 10) << "page 1, card 2";
}

TEST_F(MineWindowsTest, TheDetailShowsTheHolderTheHeldTimeAndWhatCanBeTaken) {
    auto player = std::make_shared<vexar::PlayerVO>();
    // At this level the yield carries a factor of 1.5; the test without a server clock uses a
    // default player and expects the plain 600.
    player->level = 45;
    const struct {
        std::uint32_t owner;
        bool self;
        double held;
        const char* caption;
        const char* label;
        const char* time;
        const char* amount;
    } cases[] = {
        {0, false, 3 * 3600, "Overtake", "Can Capture: ", "??:??:??", "0"},
        {2002, false, 3 * 3600, "Overtake", "Can Capture: ", "03:00:00", "540"},
        {2002, false, 3725, "Overtake", "Can Capture: ", "01:02:05", "186"},
        {1001, true, 3 * 3600, "Abandon", "Produced: ", "03:00:00", "2700"},
        {1001, true, 100 * 3600, "Abandon", "Produced: ", "100:00:00", "90000"},
    };
    // The player's own mine shows the full yield, 900 × 3 = 2700, and another player's shows a
    // fifth of it, 540. For 3725 seconds the fifth comes to 186.25 and is shown as 186. The NPC's
    // mine shows neither time nor amount, although it too is given three hours. Hours run past 99
    // without turning into days.
    for (const auto& c : cases) {
        auto window = std::make_shared<vexar::MineInfoWnd>();
        windows.root->addChild(window);
        clicks = window->addSignalListener(vexar::BaseWnd::CLICK, [this](const std::any& value) {
            if (const auto click = vexar::ClickVO::of(value)) {
                clickType = click->type;
            }
        });
        auto mine = mineOf(5, c.owner, "Holder", c.self);
        mine->ownerTime = NOW - c.held;
        window->setData({mine, 1, player, NOW});
        const auto button = std::dynamic_pointer_cast<platform::Button>(find(window, "btnrob"));
        ASSERT_NE(button, nullptr);
        // The caption is read inside the button's up skin, because the window has other parts
        // called "txtname", such as the one in "mc_mine".
        EXPECT_EQ(text(button->upSkin(), "txtname"), c.caption) << c.time;
        EXPECT_EQ(text(window, "txtrob"), c.label);
        EXPECT_EQ(text(window, "txttime"), c.time);
        EXPECT_EQ(text(window, "rob.txtnum"), c.amount) << c.time;
        EXPECT_EQ(text(window, "output.txtnum"), "900/H") << "10 × 60 × 1.5, whoever holds it";
        EXPECT_EQ(text(window, "txttitle"), "Small Silver Mine");
        windows.tap(*button);
        // One button serves both uses, so the signal it raises has to follow the holder just as
        // its caption does.
        EXPECT_EQ(clickType, c.self ? vexar::MineInfoWnd::CLICK_ABANDON.name() : vexar::MineInfoWnd::CLICK_ROB.name());
        window->removeFromParent();
    }
}

TEST_F(MineWindowsTest, BeforeTheServersClockTheDetailTellsNoHeldTimeAndNoAmount) {
    auto window = std::make_shared<vexar::MineInfoWnd>();
    windows.root->addChild(window);
    auto mine = mineOf(5, 2002, "Holder");
    // With the clock at 0 this start would make a held time of 3600 seconds. Only a check of the
    // clock itself can give the unknown time here, as the owner is a player and not the NPC.
    mine->ownerTime = -3600;
    window->setData({mine, 1, std::make_shared<vexar::PlayerVO>(), 0});
    EXPECT_EQ(text(window, "txttime"), "??:??:??");
    EXPECT_EQ(text(window, "rob.txtnum"), "0");
    EXPECT_EQ(text(window, "output.txtnum"), "600/H") << "the yield needs no clock";
}

TEST_F(MineWindowsTest, ARowsAgeIsInMinutesOfAtLeastOneOrInWholeHours) {
    // Ages are in seconds. Below one minute the text still says 1, 3599 seconds are 59 whole
    // minutes, and from 3600 on whole hours are told with no step to days. A negative age, from an
    // event stamped ahead of the clock, also reads as one minute.
    const struct {
        std::int64_t age;
        const char* prefix;
    } cases[] = {{0, "1 Minute(s) Ago "},   {30, "1 Minute(s) Ago "},     {3599, "59 Minute(s) Ago "},
                 {3600, "1 Hour(s) Ago "}, {25 * 3600, "25 Hour(s) Ago "}, {-40, "1 Minute(s) Ago "}};
    for (const auto& c : cases) {
        const std::string prefix = vexar::MineBattleItemRenderer::timePrefix(c.age);
        EXPECT_NE(prefix.find(c.prefix), std::string::npos) << c.age << ": " << prefix;
    }
}

TEST_F(MineWindowsTest, OnlyALostMineOffersStrikeBackAndABeatenOffAttackShowsNoIncome) {
    // For id 6 the win flag is the robber's: true means the mine was lost, false that the attack
    // was beaten off. With target 0 the row of id 5 must say "NPC", although the event carries the
    // name "Raven".
    const struct {
        std::int32_t type;
        std::int32_t id;
        bool win;
        std::uint32_t target;
        bool button;
        bool income;
        const char* info;
    } cases[] = {
        {3, 6, true, 2005, true, true, "Raven"},
        {3, 6, false, 2005, false, false, "you successfully defended"},
        {3, 5, false, 0, false, true, "NPC"},
        {4, 7, false, 0, false, true, "8 hours"},
        {4, 8, false, 0, false, true, "abandoned"},
        {4, 9, false, 0, false, true, "8 hours"},
    };
    for (const auto& c : cases) {
        const auto log = logOf(c.type, c.id, c.win, c.target, "Raven");
        // Within the loop this local hides the fixture's helper of the same name. The row's parts
        // are searched from the renderer's first child.
        const auto shown = log->list()->rendererAt(0);
        ASSERT_NE(shown, nullptr);
        const auto item = shown->getChildAt(0);
        const auto button = find(item, "btn");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->visible(), c.button) << c.type << "/" << c.id;
        EXPECT_EQ(find(item, "output")->visible(), c.income) << c.id;
        // The power text has no column of its own in the table: it is expected to show exactly
        // when the strike-back button does.
        EXPECT_EQ(find(item, "txtpower")->visible(), c.button);
        EXPECT_NE(text(item, "txtinfo").find(c.info), std::string::npos) << text(item, "txtinfo");
        EXPECT_NE(text(item, "txttime").find("2 Minute(s) Ago"), std::string::npos);
        if (c.income) {
            EXPECT_EQ(text(item, "output.txtnum"), "450") << "the silver of a silver mine";
        }
        log->removeFromParent();
    }
}

TEST_F(MineWindowsTest, AHoldersAndARobbersNameWithMarkupShowAsWritten) {
    // The name holds quotes, tags and an ampersand. The fields are read with shown() and not
    // text(), since the stored text may carry the escapes while the player has to see the name as
    // it is here.
    const std::string name = "<font color='#FF0000'>Rex</font> & <b>Co</b>";
    auto window = std::make_shared<vexar::MineInfoWnd>();
    windows.root->addChild(window);
    window->setData({mineOf(5, 2002, name), 1, std::make_shared<vexar::PlayerVO>(), NOW});
    EXPECT_NE(shown(window, "mc_mine.txtname").find(name), std::string::npos) << shown(window, "mc_mine.txtname");
    window->removeFromParent();

    // Three outcomes give three different sentences around the name, so the escaping is checked in
    // each. The target is 2005 throughout, because target 0 would put "NPC" in place of the name.
    const struct {
        std::int32_t id;
        bool win;
        const char* what;
    } cases[] = {{6, true, "a mine lost to the robber"}, {6, false, "a robber beaten off"}, {5, true, "a robbery made"}};
    for (const auto& c : cases) {
        const auto log = logOf(3, c.id, c.win, 2005, name);
        const auto item = log->list()->rendererAt(0);
        ASSERT_NE(item, nullptr) << c.what;
        EXPECT_NE(shown(item, "txtinfo").find(name), std::string::npos) << c.what << ": " << shown(item, "txtinfo");
        log->removeFromParent();
    }
}

} // namespace
} // namespace minewindowtest
