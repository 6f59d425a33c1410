// The tower end to end: the desktop edition logged in to the sandbox, the tower state asked for
// and the tower opened as the activity window's panel opens it, drawn off screen; the auto-climb
// started, stopped and its award collected by the auto button; the current floor challenged and
// its fight played to the end; the victory window with the floor's award and the way back, the
// defeat window of the next floor, and the floor ranking.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "services/ids/FightIds.h"
#include "services/ids/FloorBattleIds.h"
#include "support/Colours.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/activity/ShowActivityParam.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// Plays the tower through the client: floor data is requested, the tower window is loaded, and
// then auto-climb, fights, result windows and the ranking are worked by taps. The listeners keep
// the names of the events heard and the last activity request, and the tests combine these with
// the model's climbFloorData and the shown texts. The floor data has to be there before the tower
// is opened and read. After a fight the way back runs through the activity request, whose load
// group the test dispatches itself to reopen the tower.
class TowerEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        for (const std::string name : {EnumEventType::SHOW_FIGHT.name(), EnumProto::U2CHANEL_NMID_ShowFightOver.name(),
                                       EnumEventType::UPDATE_FLOORDATA.name(), EnumEventType::SHOW_VIEWGIFT.name(),
                                       EnumEventType::UPDATE_FIGHTRESULT.name()}) {
            container.dispatcher().addEventListener(name,
                                                    [this](const platform::Event& event) { heard.push_back(event.type); });
        }
        container.dispatcher().addEventListener(EnumEventType::SHOW_ACTIVITY.name(), [this](const platform::Event& event) {
            // The payload is copied, so it can still be read after the event has been handled.
            if (const auto* param = event.as(EnumEventType::SHOW_ACTIVITY)) {
                activity = *param;
            }
        });
    }
    // heard is not cleared during a test, so the count runs from the start; a second fight would
    // add to the first.
    std::size_t countOf(const std::string& name) const {
        return static_cast<std::size_t>(std::ranges::count(heard, name));
    }
    std::string textOf(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : std::string("<none>");
    }
    // The text of the field of that name below the shown object of the other name.
    std::string textBelow(std::string_view parent, std::string_view name) const {
        const auto holder = shown(parent);
        const auto field = holder ? std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(holder, name))
                                  : nullptr;
        return field ? field->text() : std::string("<none>");
    }
    std::string autoCaption() const {
        const auto button = shown("btnAuto");
        const auto caption =
            button ? std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(button, "txtname")) : nullptr;
        return caption ? caption->text() : std::string("<none>");
    }
    // Asks for the tower's group to be loaded and hands over the event that shows the tower as a
    // deferred one, to follow the load.
    void openTower() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("floorbattlegroup", platform::DeferredEvent(EnumEventType::SHOW_FLOORBATTLE));
        client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    }

    // Challenges the tower's current floor and waits for the fight's result window.
    void challengeUntil(std::string_view resultPart) {
        // The tower must be open or opening. resultPart names an object found in the expected
        // result window: "spYueli" for a victory, "mcState1" for a defeat. The wrong outcome
        // therefore ends in a timeout that prints the events heard.
        ASSERT_TRUE(runUntil([this] { return shown("btnChallenge") != nullptr; }));
        tap(shown("btnChallenge"));
        ASSERT_TRUE(runUntil([&] { return shown(resultPart) != nullptr; })) << testing::PrintToString(heard);
        runFor(1200);
    }
    // Confirms the result window and follows the way back as far as the activity window, which
    // then loads the tower as its link says.
    void confirmBackToTower() {
        // The request of an earlier way back would still be stored on the second call and end the
        // wait at once.
        activity.reset();
        tap(shown("btnmiddle"));
        ASSERT_TRUE(runUntil([this] { return activity.has_value(); }));
        EXPECT_EQ(activity->idx, 6) << "the activity window opens on its tower entry";
        // The group is dispatched next, so a null pointer has to stop the helper here.
        ASSERT_TRUE(activity->group);
        client->dispatcher().dispatch(EnumEventType::LOADGROUP, activity->group);
    }

    std::vector<std::string> heard;
    std::optional<vexar::ShowActivityParam> activity;
};

TEST_F(TowerEndToEndTest, TheTowerShowsItsFloorAndClimbsAutomaticallyAndByFight) {
    logIn();
    const auto battles = client->find<vexar::BattleModel>();
    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_ReqFloorData);
    // climbFloorData is null until the reply arrives, and the lines after this read through it
    // without a check.
    ASSERT_TRUE(runUntil([&] { return battles->climbFloorData != nullptr; }));
    openTower();
    ASSERT_TRUE(runUntil([this] { return shown("btnChallenge") != nullptr; }));
    runFor(1000);
    EXPECT_EQ(textOf("txtName"), "Floor 5");
    EXPECT_EQ(textOf("txtInfo"), "Destroy all enemies in 5 Round(s)");
    EXPECT_EQ(textOf("txtResetCount"), "1");
    EXPECT_EQ(textOf("txtCurrentAward"), "Floor 5 Awards");
    // Floor 5 has no earlier award to show, so the field is present but empty.
    EXPECT_EQ(textOf("txtLastAward"), "");
    EXPECT_EQ(textOf("txtNextAward"), "Floor 10 Awards");
    EXPECT_TRUE(shown("imgTry1") && shown("imgTry2")) << "two tries left";
    EXPECT_EQ(autoCaption(), "Wipe");
    const auto picture = screenshot("tower.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 8u);
    EXPECT_GT(testsupport::countNear(*picture, 165, 285, 170, 54, 0xC0392B, 30), 3000) << "the challenge button";
    EXPECT_GT(testsupport::countNear(*picture, 160, 537, 80, 36, 0xE74C3C, 30), 400) << "the two try marks";

    tap(shown("btnAuto"));
    // The mode and the one button's caption move together: 0 while the server climbs, with "Stop",
    // then 2 once stopped, with "Receive Reward". The same button thus starts, stops and collects.
    ASSERT_TRUE(runUntil([&] { return battles->climbFloorData->nmode == 0; }));
    runFor(200);
    EXPECT_EQ(autoCaption(), "Stop");
    EXPECT_EQ(shown("btnChallenge"), nullptr) << "no challenge while the server climbs";

    tap(shown("btnAuto"));
    ASSERT_TRUE(runUntil([&] { return battles->climbFloorData->nmode == 2; }));
    runFor(200);
    EXPECT_EQ(autoCaption(), "Receive Reward");

    tap(shown("btnAuto"));
    ASSERT_TRUE(runUntil([this] { return countOf(EnumEventType::SHOW_VIEWGIFT.name()) == 1; }));
    // Set once the award has been collected.
    EXPECT_TRUE(battles->climbFloorData->baward);

    openTower();
    ASSERT_TRUE(runUntil([this] { return shown("btnChallenge") != nullptr; }));
    // Copied as a number before the fight, since the model's value changes with the victory: from
    // floor n the check at the end expects n + 1.
    const std::int32_t floor = battles->climbFloorData->nculfloor;
    tap(shown("btnChallenge"));
    ASSERT_TRUE(runUntil([this] { return countOf(EnumProto::U2CHANEL_NMID_ShowFightOver.name()) == 1; }))
        << testing::PrintToString(heard);
    EXPECT_EQ(countOf(EnumEventType::SHOW_FIGHT.name()), 1u);
    EXPECT_GE(countOf(EnumEventType::UPDATE_FIGHTRESULT.name()), 1u) << "the floor's award";
    EXPECT_EQ(battles->climbFloorData->nculfloor, floor + 1) << "a won floor moves one up";
}

// Two fights in a row give both outcomes: floor 5 is won and floor 6 lost. The order is fixed, as
// the second challenge needs the way back from the first.
TEST_F(TowerEndToEndTest, AFloorWonShowsItsAwardALostOneItsConditionsAndTheRankingListsThePlayers) {
    logIn();
    const auto battles = client->find<vexar::BattleModel>();
    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_ReqFloorData);
    ASSERT_TRUE(runUntil([&] { return battles->climbFloorData != nullptr; }));
    openTower();
    challengeUntil("spYueli");
    confirmLevelUp();
    ASSERT_TRUE(runUntil([this] { return countOf(EnumEventType::UPDATE_FIGHTRESULT.name()) == 1; }));
    runFor(1200);
    EXPECT_EQ(textBelow("spYueli", "txtnum"), "40");
    EXPECT_EQ(textBelow("sprSilver", "txtnum"), "2500");
    EXPECT_EQ(textBelow("item1", "txtname"), "Upgrade Stone 12-3x2") << "the floor's dropped item";
    // The floor drops a single kind of item, so the second slot must stay hidden.
    EXPECT_EQ(shown("item2"), nullptr);
    const auto won = screenshot("tower-won.png");
    ASSERT_TRUE(won);
    EXPECT_GT(testsupport::countNear(*won, 300, 260, 360, 160, 0x17202A, 12), 10000) << "the dialog's panel";
    confirmBackToTower();

    challengeUntil("mcState1");
    // The victory moved the floor from 5 to 6, and the defeat leaves it at 6.
    EXPECT_EQ(battles->climbFloorData->nculfloor, 6) << "a lost floor stays";
    EXPECT_EQ(textOf("txtName2"), "Have 3 Vexar survive");
    EXPECT_EQ(textOf("txtFinally2"), "Failed");
    const auto lost = screenshot("tower-lost.png");
    ASSERT_TRUE(lost);
    EXPECT_GT(testsupport::countNear(*lost, 526, 234, 40, 110, 0xCB4335, 30), 400) << "a failed mark";
    confirmBackToTower();

    ASSERT_TRUE(runUntil([this] { return shown("btnRank") != nullptr; }));
    tap(shown("btnRank"));
    // Waiting for the text and not just for the window also covers the time until the ranking's
    // data has filled the field.
    ASSERT_TRUE(runUntil([this] { return textBelow("spr_floor_rank_en", "txtRank") == "4"; })) << "the commander's own place";
    runFor(500);
    EXPECT_EQ(textBelow("spr_floor_rank_en", "txtBattleLv"), "12 Floor");
    const auto ranking = screenshot("tower-ranking.png");
    ASSERT_TRUE(ranking);
    // The strip holds 480 x 40 = 19200 pixels, so 3000 near the medal colour is a clear part of it
    // without fixing the exact drawing.
    EXPECT_GT(testsupport::countNear(*ranking, 240, 200, 480, 40, 0xB7950B, 30), 3000) << "the first place's medal row";
    const auto dialog = shown("spr_floor_rank_en");
    ASSERT_TRUE(dialog && dialog->parent());
    // The close button is not sought inside the ranking's sprite but from its parent, which is why
    // the parent is checked for null first.
    tap(apptest::visibleBelow(dialog->parent()->shared_from_this(), "btnclose"));
    runFor(200);
    EXPECT_EQ(shown("spr_floor_rank_en"), nullptr) << "hidden on close";
    // The challenge button showing again proves that closing the ranking left the tower open.
    EXPECT_NE(shown("btnChallenge"), nullptr) << "the tower is usable again";
}

} // namespace
