// The activity window end to end: the desktop edition logged in to the sandbox, whose player of
// level 12 has signed in on no day yet. The city's activity button opens the window on the timed
// top-up; the sign-in button shows the calendar, whose first day the sandbox grants; the level
// gifts take the level-3 gift first; the VIP 1 player takes the day's VIP gift; the boss, daily
// battle and tower panels show their level alerts, the tower's first tap fetching its state; a
// casino bet wins the sandbox's 807; the windows are drawn off screen; closing goes back to the
// city.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/PayAwardVO.h"
#include "models/vo/PlayerVO.h"
#include "global/GlobalVar.h"
#include "platform/time/Clock.h"
#include "services/ids/BossWarIds.h"
#include "services/ids/FloorBattleIds.h"
#include "uis/activity/GameWeekday.h"
#include "uis/boss/BossFightWnd.h"
#include "uis/dailybattle/DailyBattleInfoWnd.h"
#include "uis/dailybattle/DailyBattleSelectWnd.h"
#include "uis/floorbattle/FloorBattleWnd.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "uis/activity/ActivityEleven.h"
#include "uis/activity/ActivityFive.h"
#include "uis/activity/ActivityFour.h"
#include "uis/activity/ActivityList.h"
#include "uis/activity/ActivityNine.h"
#include "uis/activity/ActivitySeven.h"
#include "uis/activity/ActivitySix.h"
#include "uis/activity/ActivityThree.h"
#include "uis/activity/ActivityThreeItemes.h"
#include "uis/activity/ActivityTwo.h"
#include "uis/activity/ActivityTwoItemes.h"
#include "uis/activity/ActivityWnd.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/vip/TopupWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vexar::ActivityWnd;
using vexar::EnumEventType;

// Shared ground of the activity tests: it notes the rewards shown, finds the window in the cache
// and taps its row of slots. The fixture for the level 30 commander builds on it.
class ActivityEndToEndTest : public apptest::SandboxClientTest {
protected:
    // Turns each reward popup's gift into one text of type:count pairs parted by spaces, such as
    // "0:50 1:5000", so that a test can compare a whole gift at once. An override must call this
    // one too, or gifts stays empty.
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            std::string shown;
            for (const auto& reward : (*event.as(EnumEventType::SHOW_VIEWGIFT)).gift->vecGift) {
                shown += (shown.empty() ? "" : " ") + std::to_string(reward->type) + ":" + std::to_string(reward->count);
            }
            gifts.push_back(shown);
        });
    }

    // Asks the cache on each call, because a way back through the city can build the window anew
    // and a kept pointer would then show the old one.
    static std::shared_ptr<ActivityWnd> window() { return vexar::cachedWindow<ActivityWnd>(); }
    // False as well when the window is missing, off the stage or hidden, so it can serve as a wait
    // condition before the window exists and, negated, as the sign that it has closed.
    static bool onSlot(std::int32_t slot) {
        const auto shown = window();
        return shown && shown->stage() && shown->visible() && shown->currentSlot() == slot;
    }
    // The button row's button of the slot at that place among the shown ones.
    void tapSlot(std::size_t place) {
        const auto button = apptest::visibleBelow(window()->buttonRow(), std::to_string(place));
        // A fatal assertion leaves only this helper, not the test that called it. The wait for
        // onSlot after each tapSlot is what stops the test then.
        ASSERT_TRUE(button) << place;
        tap(button);
    }
    void closeRewards() {
        runFor(300);
        tap(shown("btnok"));
        // The popup counts as closed when it is out of the cache, off the stage or hidden,
        // whichever way its closing takes.
        ASSERT_TRUE(runUntil([] {
            const auto popup = vexar::cachedWindow<vexar::ViewGiftWnd>();
            return !popup || !popup->stage() || !popup->visible();
        })) << "the rewards' OK closes them";
    }

    static std::string textBelow(const std::shared_ptr<platform::DisplayObject>& root, std::string_view name) {
        const auto field =
            root ? std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(root, name)) : nullptr;
        return field ? field->text() : std::string("<none>");
    }

    // One text for each reward popup since the last clear, oldest first.
    std::vector<std::string> gifts;
};

// One long run whose steps build on each other: the gold checked on the daily battles' panel
// counts the level gift and the VIP gift taken before it. Moving or dropping a step changes the
// later figures.
TEST_F(ActivityEndToEndTest, SignInTakeTheLevelThreeGiftAndGoBackToTheCity) {
    logIn();
    waitForTheBag();
    ASSERT_TRUE(runUntil([this] { return shown("btnactivity") != nullptr; }));
    tap(shown("btnactivity"));
    ASSERT_TRUE(runUntil([] { return onSlot(0); })) << "the timed top-up first";
    runFor(500);
    const auto opened = screenshot("activity-window.png");
    ASSERT_TRUE(opened);
    // More than 8 colours tells a drawn window from a blank or flat picture without tying the test
    // to exact pixels.
    EXPECT_GT(opened->colourCount(), 8u);

    tapSlot(1);
    ASSERT_TRUE(runUntil([] { return onSlot(1); }));
    // The panels' class numbers don't follow the slots: slot 3 holds ActivitySeven, slot 4
    // ActivityFive and slot 6 ActivityFour. A wrong pairing makes the cast null, which the
    // assertion after it reports.
    const auto signIn = std::dynamic_pointer_cast<vexar::ActivityTwo>(window()->panel(1));
    ASSERT_TRUE(signIn && signIn->page());
    runFor(500);
    const auto calendar = screenshot("activity-signin.png");
    ASSERT_TRUE(calendar);
    EXPECT_GT(calendar->colourCount(), 8u);
    tap(apptest::visibleBelow(signIn->page(), "btnIcon1"));
    ASSERT_TRUE(runUntil([this] { return !gifts.empty(); })) << "day 1 granted";
    EXPECT_EQ(gifts.front(), "1:500") << "the sample day 1: 500 silver";
    const auto& player = *client->find<vexar::SelfModel>()->playerVO;
    EXPECT_TRUE(player.bsignup);
    EXPECT_EQ(player.signupday, 2);
    // The page counts its days from 0 while the button names count from 1, so btnIcon1 belongs to
    // index 0. The level gifts do the same with btn1 and markShown(0).
    EXPECT_TRUE(signIn->page()->takenShown(0));
    closeRewards();

    tapSlot(2);
    ASSERT_TRUE(runUntil([] { return onSlot(2); }));
    const auto levelGifts = std::dynamic_pointer_cast<vexar::ActivityThree>(window()->panel(2));
    ASSERT_TRUE(levelGifts && levelGifts->page());
    runFor(500);
    const auto ladder = screenshot("activity-levelgifts.png");
    ASSERT_TRUE(ladder);
    EXPECT_GT(ladder->colourCount(), 8u);
    // Without this the wait below would be met at once by the sign-in reward, before the level
    // gift has come.
    gifts.clear();
    tap(apptest::visibleBelow(levelGifts->page(), "btn1"));
    ASSERT_TRUE(runUntil([this] { return !gifts.empty(); })) << "the level-3 gift granted";
    // rfind with position 0 can match only at the start, so this checks the first two rewards, 50
    // gold and 5000 silver, and lets others follow them.
    EXPECT_EQ(gifts.front().rfind("0:50 1:5000", 0), 0u) << gifts.front();
    ASSERT_TRUE(runUntil([&] { return levelGifts->page()->markShown(0); })) << "the claimed gift's mark";
    closeRewards();

    tapSlot(3);
    ASSERT_TRUE(runUntil([] { return onSlot(3); }));
    const auto vip = std::dynamic_pointer_cast<vexar::ActivitySeven>(window()->panel(3));
    ASSERT_TRUE(vip && vip->claimShown()) << "the sample VIP 1 has not taken today's gift";
    runFor(500);
    const auto vipGift = screenshot("activity-vip.png");
    ASSERT_TRUE(vipGift);
    EXPECT_GT(vipGift->colourCount(), 8u);
    gifts.clear();
    tap(apptest::visibleBelow(vip, "btngetaward"));
    ASSERT_TRUE(runUntil([this] { return !gifts.empty(); })) << "the VIP gift granted";
    EXPECT_EQ(gifts.front().rfind("0:10 1:5000", 0), 0u) << "the sample step of VIP 1: " << gifts.front();
    EXPECT_TRUE(vip->takenShown());
    closeRewards();

    tapSlot(4);
    ASSERT_TRUE(runUntil([] { return onSlot(4); })) << "the world boss";
    const auto bossPanel = std::dynamic_pointer_cast<vexar::ActivityFive>(window()->panel(4));
    ASSERT_TRUE(bossPanel);
    EXPECT_EQ(textBelow(bossPanel, "txtVexarName"), "Thunder") << "the boss of the war, mech 103, as the fight names it";
    // The root of 2000000 is about 1414.21, and the panel drops the fraction.
    EXPECT_EQ(textBelow(apptest::visibleBelow(bossPanel, "sprTotalPrestige"), "txtnum"), "1414")
        << "the whole root of its 2000000";
    EXPECT_EQ(textBelow(apptest::visibleBelow(bossPanel, "sprOwnPrestige"), "txtnum"), "5400");
    EXPECT_EQ(textBelow(bossPanel, "txtPlayerName"), "Valkyrie");
    runFor(800);
    const auto bossShot = screenshot("activity-boss.png");
    ASSERT_TRUE(bossShot);
    EXPECT_GT(bossShot->colourCount(), 8u);
    // Cleared before the tap, so that the alert read afterwards can only come from this button and
    // not from an earlier step.
    alerts.clear();
    tap(apptest::visibleBelow(bossPanel, "btnboss"));
    runFor(300);
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), "Commander reaches Lv15 to activate") << "the commander is of level 12";

    tapSlot(5);
    ASSERT_TRUE(runUntil([] { return onSlot(5); })) << "the daily battles";
    const auto daily = std::dynamic_pointer_cast<vexar::ActivitySix>(window()->panel(5));
    ASSERT_TRUE(daily);
    EXPECT_EQ(textBelow(apptest::visibleBelow(daily, "sprGold"), "txtnum"), "560")
        << "the snapshot's 500, the level-3 gift's 50 and the VIP gift's 10";
    runFor(2500);  // the boss's level alert fades
    const auto dailyShot = screenshot("activity-daily.png");
    ASSERT_TRUE(dailyShot);
    EXPECT_GT(dailyShot->colourCount(), 8u);
    alerts.clear();
    tap(apptest::visibleBelow(daily, "btn_ren"));
    runFor(300);
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), "Commander reaches Lv25 to activate");

    // tapSlot finds only visible buttons, and the tower's is on the second page, so the row must
    // be turned first.
    tap(apptest::visibleBelow(window()->buttonRow(), "btnnext"));
    runFor(100);
    tapSlot(6);
    ASSERT_TRUE(runUntil([] { return onSlot(6); })) << "the tower, first on the row's second page";
    const auto tower = std::dynamic_pointer_cast<vexar::ActivityFour>(window()->panel(6));
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->count(), "") << "no tower state before its first answer";
    // Emptied so that the check below can show that the first tap raised no alert. That tap only
    // fetches the tower's state; the level rule is met by the second.
    alerts.clear();
    tap(apptest::visibleBelow(tower, "btnFloorbattle"));
    ASSERT_TRUE(runUntil([&] { return !tower->count().empty(); })) << "the first tap fetches the state";
    EXPECT_EQ(tower->count(), "1/1") << "one reset left of VIP 1's one a day";
    EXPECT_TRUE(alerts.empty());
    runFor(2500);  // the daily battles' level alert fades
    const auto towerShot = screenshot("activity-tower.png");
    ASSERT_TRUE(towerShot);
    EXPECT_GT(towerShot->colourCount(), 8u);
    // With the state now there, the same button goes on to the level check, and level 12 falls
    // short of 30.
    tap(apptest::visibleBelow(tower, "btnFloorbattle"));
    runFor(300);
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), "Commander reaches Lv30 to activate");

    tapSlot(7);
    ASSERT_TRUE(runUntil([] { return onSlot(7); })) << "the red packet, inside the sample's dates";
    const auto packet = std::dynamic_pointer_cast<vexar::ActivityNine>(window()->panel(7));
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->currentTier(), nullptr) << "nothing topped up today";
    runFor(500);
    const auto redPacket = screenshot("activity-redpacket.png");
    ASSERT_TRUE(redPacket);
    EXPECT_GT(redPacket->colourCount(), 8u);

    tapSlot(10);
    ASSERT_TRUE(runUntil([] { return onSlot(10); })) << "the casino, last on the row's second page";
    const auto casino = std::dynamic_pointer_cast<vexar::ActivityEleven>(window()->panel(10));
    ASSERT_TRUE(casino);
    tap(apptest::visibleBelow(casino, "btninvest"));
    // The win fills five places with leading zeros, 807 becoming 0 0 8 0 7, so the third place is
    // the one to wait on.
    ASSERT_TRUE(runUntil([&] { return casino->figures()[2] == "8"; })) << "the sandbox's win of 807";
    EXPECT_EQ(casino->figures(), (std::array<std::string, 5>{"0", "0", "8", "0", "7"}));
    // figures() holds the result while the reels may still be turning, so the shown digits are
    // awaited separately before the picture is taken.
    ASSERT_TRUE(runUntil([&] { return casino->shownFigures() == casino->figures(); })) << "the reels stop on the win";
    runFor(500);
    const auto casinoShot = screenshot("activity-casino.png");
    ASSERT_TRUE(casinoShot);
    EXPECT_GT(casinoShot->colourCount(), 8u);

    tap(apptest::visibleBelow(window(), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return shown("btnactivity") != nullptr; })) << "back in the city";
}

} // namespace

namespace {

// The same road for a commander of level 30, whose tower record stands on floor 6, which the
// sandbox's warden wins: the daily battles open the kind's window by the game weekday, the tower
// is fetched by the first tap and opened by the next, a lost floor comes back through the city to
// the tower panel and the tower above it, and the boss entry asks to enter the war.
class ActivityEntriesEndToEndTest : public ActivityEndToEndTest {
protected:
    // Ten minutes into the sandbox's noon war (27 December 2026, 12:10 in the servers' zone), so
    // that the boss panel's entry is taken.
    std::optional<std::int64_t> serverTimeAtStart() const override { return 1798391400; }
    // Raises the commander to level 30, which meets the three limits the level 12 player fails
    // (15, 25 and 30), and moves the tower record from floor 5 to floor 6.
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        useSampleScriptsWith(settings, "game/4102.txt", [](std::string& script) {
            const auto level = script.find("nuserlevel: 12");
            // Guards the replace, which throws on npos, and tells when the sample script no longer
            // holds this text. The 14 below is the length of the text searched for, so the two
            // must change together.
            ASSERT_NE(level, std::string::npos);
            script.replace(level, 14, "nuserlevel: 30");
        });
        const auto towerScript = settings.scriptFolder / "game" / "4436.txt";
        std::stringstream read;
        // Reads the whole script at once; the unnamed stream closes at the end of the statement,
        // before the file is written again. A file that can't be read leaves the text empty, which
        // the assertion on the floor line then reports.
        read << std::ifstream(towerScript).rdbuf();
        std::string tower = read.str();
        const auto floor = tower.find("nculfloor: 5");
        ASSERT_NE(floor, std::string::npos);
        tower.replace(floor, 12, "nculfloor: 6");
        // The unnamed stream is flushed and closed at the end of this statement, so the changed
        // script is on disk when the method returns.
        std::ofstream(towerScript, std::ios::trunc) << tower;
    }
    void listen(platform::Container& container) override {
        // Keeps the recording of rewards that the override would otherwise replace.
        ActivityEndToEndTest::listen(container);
        for (const std::string name : {EnumEventType::SHOW_DAILYBATTLESELECT.name(), EnumEventType::SHOW_DAILYBATTLEINFO.name(),
                                       vexar::EnumProto::U2CHANEL_NMID_EnterWorldBoss.name(),
                                       vexar::EnumProto::U2CHANEL_NMID_ReqFloorData.name(), EnumEventType::NEXT_GUIDE.name()}) {
            container.dispatcher().addEventListener(name, [this](const platform::Event& event) { heard.push_back(event.type); });
        }
    }
    // Counts from the start of the test, since heard is never cleared. A check on one step alone
    // must compare with the count before it.
    std::size_t countOf(const std::string& name) const {
        return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), name));
    }
    // The same test as onSlot makes, for any window kind in the cache and without the slot.
    template <typename Window> static bool showing() {
        const auto shownWindow = vexar::cachedWindow<Window>();
        return shownWindow && shownWindow->stage() && shownWindow->visible();
    }

    // The types of the events listened for above, in the order they came.
    std::vector<std::string> heard;
};

TEST_F(ActivityEntriesEndToEndTest, TheDailyBattlesTheTowerAndTheBossOpenFromTheirPanels) {
    logIn();
    waitForTheBag();
    ASSERT_TRUE(runUntil([this] { return shown("btnactivity") != nullptr; }));
    tap(shown("btnactivity"));
    ASSERT_TRUE(runUntil([] { return onSlot(0); }));

    tapSlot(5);
    ASSERT_TRUE(runUntil([] { return onSlot(5); }));
    const auto daily = std::dynamic_pointer_cast<vexar::ActivitySix>(window()->panel(5));
    ASSERT_TRUE(daily);
    tap(apptest::visibleBelow(daily, "btn_ren"));
    ASSERT_TRUE(runUntil([this] {
        // Exactly one of the two windows may be asked for. If both events came together the sum
        // would go from 0 to 2 and the wait would fail.
        return countOf(EnumEventType::SHOW_DAILYBATTLESELECT.name()) + countOf(EnumEventType::SHOW_DAILYBATTLEINFO.name()) == 1;
    }));
    const platform::SystemWallClock wallClock;
    // Worked out from the client's own server time, so the branch below follows the game's day
    // instead of a fixed one. Day 7 leaves 1 and expects the select window; day 2 leaves 0 and
    // expects the info window.
    const std::int32_t weekday = vexar::GameWeekday::of(vexar::GlobalVar::g_ServerTime, "en", vexar::GlobalVar::g_bSummer, wallClock);
    const bool open = weekday % 2 == 1;  // the blades fight on days 1, 3, 5 and 7
    if (open) {
        ASSERT_TRUE(runUntil([] { return showing<vexar::DailyBattleSelectWnd>(); })) << "game day " << weekday;
        tap(apptest::visibleBelow(vexar::cachedWindow<vexar::DailyBattleSelectWnd>(), "btnclose"));
        ASSERT_TRUE(runUntil([] { return !showing<vexar::DailyBattleSelectWnd>(); }));
    } else {
        ASSERT_TRUE(runUntil([] { return showing<vexar::DailyBattleInfoWnd>(); })) << "game day " << weekday;
        tap(apptest::visibleBelow(vexar::cachedWindow<vexar::DailyBattleInfoWnd>(), "btnclose"));
        ASSERT_TRUE(runUntil([] { return !showing<vexar::DailyBattleInfoWnd>(); }));
    }
    EXPECT_TRUE(onSlot(5)) << "the activity window stays under the kind's window";

    tap(apptest::visibleBelow(window()->buttonRow(), "btnnext"));
    runFor(100);
    tapSlot(6);
    ASSERT_TRUE(runUntil([] { return onSlot(6); }));
    const auto tower = std::dynamic_pointer_cast<vexar::ActivityFour>(window()->panel(6));
    ASSERT_TRUE(tower);
    tap(apptest::visibleBelow(tower, "btnFloorbattle"));
    ASSERT_TRUE(runUntil([&] { return tower->count() == "1/1"; })) << "the first tap fetches the state";
    // The fetch has gone out once. The tap after this finds the state already there and opens the
    // tower instead of asking first.
    EXPECT_EQ(countOf(vexar::EnumProto::U2CHANEL_NMID_ReqFloorData.name()), 1u);
    EXPECT_FALSE(showing<vexar::FloorBattleWnd>()) << "nothing opens on the fetch";
    tap(apptest::visibleBelow(tower, "btnFloorbattle"));
    ASSERT_TRUE(runUntil([this] { return shown("btnChallenge") != nullptr; })) << "the tower at level 30";

    tap(shown("btnChallenge"));
    ASSERT_TRUE(runUntil([this] { return shown("mcState1") != nullptr; })) << "floor 6 lost";
    runFor(1200);
    tap(shown("btnmiddle"));
    ASSERT_TRUE(runUntil([] { return onSlot(6); })) << "back on the tower panel";
    // A second wait, because the tower window opens over the panel as a step of its own and may
    // come later than the panel.
    ASSERT_TRUE(runUntil([this] { return shown("btnChallenge") != nullptr; })) << "and the tower above it";
    EXPECT_TRUE(onSlot(6));
    tap(apptest::visibleBelow(vexar::cachedWindow<vexar::FloorBattleWnd>(), "btnclose"));
    ASSERT_TRUE(runUntil([] { return !showing<vexar::FloorBattleWnd>() && onSlot(6); })) << "the tower panel again";

    // The way back built the window anew, its row on the first page.
    tap(apptest::visibleBelow(window()->buttonRow(), "btnprev"));
    runFor(100);
    tapSlot(4);
    ASSERT_TRUE(runUntil([] { return onSlot(4); }));
    // Taken from the window as it is now; the daily and tower pointers above belong to the one
    // shown before the fight.
    const auto bossPanel = std::dynamic_pointer_cast<vexar::ActivityFive>(window()->panel(4));
    ASSERT_TRUE(bossPanel);
    tap(apptest::visibleBelow(bossPanel, "btnboss"));
    ASSERT_TRUE(runUntil([this] { return countOf(vexar::EnumProto::U2CHANEL_NMID_EnterWorldBoss.name()) == 1; }));
    ASSERT_TRUE(runUntil([] { return showing<vexar::BossFightWnd>(); })) << "the sandbox admits the first entry";

    tap(apptest::visibleBelow(vexar::cachedWindow<vexar::BossFightWnd>(), "btnexit"));
    ASSERT_TRUE(runUntil([this] { return shown("btnactivity") != nullptr; })) << "leaving the war goes to the city";
    tap(shown("btnactivity"));
    ASSERT_TRUE(runUntil([] { return onSlot(0); }));
    // The guide event may have been raised earlier in the run, so the count is noted here and
    // closing the window must add exactly one.
    const std::size_t guides = countOf(EnumEventType::NEXT_GUIDE.name());
    tap(apptest::visibleBelow(window(), "btnclose"));
    // The button alone isn't enough: the activity window must be gone as well.
    ASSERT_TRUE(runUntil([this] { return shown("btnactivity") != nullptr && !onSlot(0); })) << "back in the city";
    EXPECT_EQ(countOf(EnumEventType::NEXT_GUIDE.name()), guides + 1);
}

// A top-up of 300 reaches both red packets of the day (60 and 300): the packet glows, takes the
// first, which leaves the reached list, and then offers the second.
TEST_F(ActivityEndToEndTest, ATopUpReachesTheRedPacketsWhichAreThenTakenInTurn) {
    logIn();
    waitForTheBag();
    tap(shown("btncharge"));
    // Looks the window up on each call, as it may not be in the cache until the tap has been
    // handled.
    const auto topup = [] { return vexar::cachedWindow<vexar::TopupWnd>(); };
    ASSERT_TRUE(runUntil([&] { return topup() && topup()->stage() && topup()->visible(); }));
    runFor(500);
    tap(apptest::visibleBelow(topup(), "btn6"));
    const auto self = client->find<vexar::SelfModel>();
    // Both parts are awaited because the VIP level and the list of reached gifts needn't arrive
    // together; going on after the first could open the packet panel too early.
    ASSERT_TRUE(runUntil([&] { return self->playerVO->vipLevel == 2 && !self->arrGift.empty(); }))
        << "the order, then what it brought";
    tap(apptest::visibleBelow(topup(), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return shown("btnactivity") != nullptr; }));

    tap(shown("btnactivity"));
    ASSERT_TRUE(runUntil([] { return onSlot(0); }));
    tap(apptest::visibleBelow(window()->buttonRow(), "btnnext"));
    runFor(100);
    tapSlot(7);
    ASSERT_TRUE(runUntil([] { return onSlot(7); })) << "the red packet, on the row's second page";
    const auto packet = std::dynamic_pointer_cast<vexar::ActivityNine>(window()->panel(7));
    ASSERT_TRUE(packet);
    // Fatal, because the next line dereferences the tier, and currentTier is null when no packet
    // is reached, as the first test sees.
    ASSERT_TRUE(packet->currentTier()) << "a reached red packet";
    EXPECT_EQ(packet->currentTier()->id, 121);
    EXPECT_TRUE(packet->glowing());
    runFor(500);
    const auto reached = screenshot("activity-redpacket-reached.png");
    ASSERT_TRUE(reached);
    EXPECT_GT(reached->colourCount(), 8u);

    tap(apptest::visibleBelow(packet, "getAward"));
    // Equal to 1 and not merely above 0, so a packet entered twice among the taken ones fails too.
    ASSERT_TRUE(runUntil([&] { return std::ranges::count(self->arrAwardedGift, 121) == 1; })) << "taken";
    // The tier is checked for null first, since there may be none for a moment between the first
    // packet (121) and the second (122).
    ASSERT_TRUE(runUntil([&] { return packet->currentTier() && packet->currentTier()->id == 122; }))
        << "the second packet next";
    EXPECT_EQ(std::ranges::count(self->arrGift, 121), 0) << "a taken packet leaves the reached list";
    // Shows that taking a packet removes only its own id and leaves the rest of the reached gifts
    // alone.
    EXPECT_EQ(std::ranges::count(self->arrGift, 1), 1) << "the first-charge gift is still reached";
}

} // namespace
