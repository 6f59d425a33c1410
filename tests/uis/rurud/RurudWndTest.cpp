// The mech detail window in the whole client over the sample tables and layouts: its header for
// the mech asked for, swiping through the fighting mechs, finding its mech again after a re-sort
// or a removal, the tab it opens on, and what its own buttons raise.
#include "RurudClient.h"

#include "global/GlobalVar.h"
#include "platform/display/MovieClip.h"
#include "uis/rurud/TabGroup.h"
#include "uis/rurud/TabMS.h"

namespace mechtest {
namespace {

using vexar::EnumEventType;
using vexar::RurudWnd;

// Drives the mech detail window through its events, swipes and buttons, and reads back its header,
// current mech and tab. A test first delivers the owned mechs in a set order, then opens the
// window for one of them. The order matters, because the counter and the swipes follow the
// player's list. Some tests then change that list directly; the window learns of it only through
// the event raised afterwards.
class RurudWndTest : public RurudClient {
protected:
    // Ten fighting mechs, then an experience mech (104) and a silver mech (108).
    void ownTwelve() {
        // Ids repeat, as with 101 for dbid 1 and 7, so the window has to tell mechs apart by more
        // than their id. The two mechs that don't fight stand last and leave the counter at ten.
        own({{.dbid = 1, .id = 101, .level = 5}, {.dbid = 2, .id = 102}, {.dbid = 3, .id = 103},
             {.dbid = 4, .id = 105}, {.dbid = 5, .id = 106}, {.dbid = 6, .id = 107},
             {.dbid = 7, .id = 101}, {.dbid = 8, .id = 102}, {.dbid = 9, .id = 103},
             {.dbid = 10, .id = 105}, {.dbid = 11, .id = 104}, {.dbid = 12, .id = 108}});
    }
    // Dragging from x 380 to x 120 moves on to the next mech; the opposite drag goes back.
    void swipeLeft() { swipe(380, 120); }
    void swipeRight() { swipe(120, 380); }
};

TEST_F(RurudWndTest, TheHeaderShowsTheMechAskedFor) {
    own({{.dbid = 1, .id = 101, .level = 7}, {.dbid = 2, .id = 102, .quality = 4, .plusLv = 3}, {.dbid = 3, .id = 105}});
    field(2, vexar::VexarWithPilotVO::MAIN_TROOP, 7);
    openDetail(2);

    const auto mech = mechByDbid(2);
    EXPECT_EQ(window()->currVexar(), mech);
    EXPECT_EQ(header("txtname"), mech->name);
    EXPECT_EQ(header("txtplus"), "+3");
    EXPECT_EQ(header("txtlevel"), std::to_string(mech->level));
    EXPECT_EQ(header("txtpower"), std::to_string(mech->getZhanli(player.get())));
    EXPECT_EQ(header("txtExpP"), std::to_string(mech->exp) + "/" + std::to_string(mech->maxExp));
    EXPECT_EQ(header("txtcount"), "2/3");
    const std::string frame = vexar::BaseWnd::getResName("spr_rurud_frame");
    EXPECT_TRUE(shownAt(window(), frame + ".active")) << "a main-troop mech with its pair";
    const auto pos = testsupport::childAs<platform::MovieClip>(window(), frame + ".active.pos");
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->currentFrame(), 6) << "position 7 on the seventh frame";
    // Quality 4 is on frame 3, as frames count from 0.
    EXPECT_EQ(testsupport::childAs<platform::MovieClip>(window(), frame + ".quality")->currentFrame(), 3);
    EXPECT_TRUE(findTab<vexar::TabMS>() && findTab<vexar::TabMS>()->stage()) << "a new window opens on the stats";
}

TEST_F(RurudWndTest, AMechOfTheHelpTroopOnlyOrWithoutAdvanceShowsNoMarkAndNoPlus) {
    own({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 102}});
    field(1, vexar::VexarWithPilotVO::HELP_TROOP, 1);
    openDetail(1);
    // A mech without an advance gets an empty text, not "+0".
    EXPECT_EQ(header("txtplus"), "");
    EXPECT_FALSE(shownAt(window(), vexar::BaseWnd::getResName("spr_rurud_frame") + ".active"));
}

TEST_F(RurudWndTest, SwipesStepThroughTheFightingMechsAndStopAtBothEnds) {
    ownTwelve();
    openDetail(1);
    EXPECT_EQ(header("txtcount"), "1/10");
    swipeRight();
    EXPECT_EQ(window()->currIndex(), 0) << "nothing before the first";

    swipeLeft();
    EXPECT_EQ(window()->currVexar(), mechByDbid(2));
    EXPECT_EQ(header("txtcount"), "2/10");
    swipeRight();
    EXPECT_EQ(window()->currVexar(), mechByDbid(1));

    // The window is already open, so this sends the same cached window to another mech.
    openDetail(10);
    EXPECT_EQ(header("txtcount"), "10/10");
    swipeLeft();
    EXPECT_EQ(window()->currVexar(), mechByDbid(10)) << "the experience mech after it is not shown";
}

TEST_F(RurudWndTest, AfterAReSortTheWindowKeepsItsMechAtItsNewPlace) {
    ownTwelve();
    openDetail(3);
    EXPECT_EQ(header("txtcount"), "3/10");

    auto& mechs = player->vexarVec;
    // Turns the first three from 1, 2, 3 into 3, 1, 2, which puts the shown mech at the front.
    std::rotate(mechs.begin(), mechs.begin() + 2, mechs.begin() + 3);
    raise(EnumEventType::UPDATE_PILOT_LIST);
    EXPECT_EQ(window()->currVexar(), mechByDbid(3));
    EXPECT_EQ(header("txtcount"), "1/10");

    // Moves the front mech to sixth place: 3, 1, 2, 4, 5, 6 becomes 1, 2, 4, 5, 6, 3. This time
    // the window hears of it through UPDATE_VEXAR, so both events are covered.
    std::rotate(mechs.begin(), mechs.begin() + 1, mechs.begin() + 6);
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_VEXAR, mechByDbid(3));
    client.runFrame();
    EXPECT_EQ(header("txtcount"), "6/10");
    EXPECT_EQ(header("txtname"), mechByDbid(3)->name);
}

TEST_F(RurudWndTest, AMechThatLeftTheListGivesWayToTheFirst) {
    ownTwelve();
    openDetail(4);
    // Taking mech 4 out leaves nine fighting mechs, hence "1/9" once the window has fallen back to
    // the first.
    selfModel->removeVexar(4);
    raise(EnumEventType::UPDATE_MS);
    EXPECT_EQ(window()->currVexar(), player->vexarVec.front());
    EXPECT_EQ(header("txtcount"), "1/9");
}

TEST_F(RurudWndTest, TheLastTabStaysSelectedOnACachedWindow) {
    own({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 102}});
    openDetail(1, RurudWnd::GROUP_PANE);
    EXPECT_EQ(window()->getCurrTab(), 2);
    // No tab is given, so openDetail passes NOT_CHANGE_PANE; only the explicit MS_PANE below moves
    // the window off the combo tab.
    openDetail(2);
    EXPECT_EQ(window()->getCurrTab(), 2) << "NOT_CHANGE_PANE keeps the combo tab";
    EXPECT_TRUE(findTab<vexar::TabGroup>() && findTab<vexar::TabGroup>()->stage());
    openDetail(2, RurudWnd::MS_PANE);
    EXPECT_EQ(window()->getCurrTab(), 0);
}

TEST_F(RurudWndTest, CloseGoesToTheCityReturnHidesHelpOpensTheMechsPage) {
    own({{.dbid = 1, .id = 101}});
    openDetail(1);
    tapNamed(window(), "btnhelp");
    EXPECT_EQ(raised, (std::vector<std::string>{"LOADGROUP vipgroup SHOW_DIRECT"}));
    // The page opened by the help button lies above this window and has to go before the close
    // button is tapped.
    client.closeWindowsAbove(window());
    raised.clear();
    tapNamed(window(), "btnclose");
    // The record keeps the order, so the tutorial step must be raised before the load that leads
    // to the city.
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "LOADGROUP citygroup SHOW_CITY"}));
}

TEST_F(RurudWndTest, ReturnKeepsTheWindowCachedAndItsMediatorListening) {
    own({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 102}});
    openDetail(2);
    tapNamed(window(), "btnreturn");
    client.runFrame();
    ASSERT_TRUE(window());
    EXPECT_FALSE(window()->visible());
    // Mech 2 was at index 1 and moves to 0. If the mediator stopped listening while the window was
    // hidden, the index would stay at 1.
    std::swap(player->vexarVec[0], player->vexarVec[1]);
    raise(EnumEventType::UPDATE_PILOT_LIST);
    EXPECT_EQ(window()->currIndex(), 0) << "a hidden window follows its mech too";
}

} // namespace
} // namespace mechtest
