// The city's controls as the player taps them: each raises the events of its feature after its
// level gate, and a gate below its level shows its alert and nothing else.
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "mediators/city/CityWndMediator.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/NewServerActModel.h"
#include "models/TaskModel.h"
#include "models/vo/NewServerActVO.h"
#include "models/vo/TaskVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/UserGuildVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "services/ids/GiftIds.h"
#include "uis/common/ShowAllEquipParam.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "support/client/CityHarness.h"
#include "uis/chat/ChatPanel.h"
#include "uis/city/CityWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

using citytest::CityEdition;
using citytest::CityHarness;
using Raised = std::vector<std::string>;

// Where each control stands below the window, and what a tap on it raises at level 30.
struct ControlCase {
    // Child names joined by dots, from the city window down to the control.
    const char* path;
    // Recorded events in order. "group > EVENT" is one entry: a request to load that resource
    // group, carrying the event to raise once it is loaded. An empty list means the tap raises
    // nothing.
    Raised raised;
};

// The table is built on the first call and shared afterwards. Its events hold for a level 30
// player without a guild, so lower levels and members have tests of their own.
const std::vector<ControlCase>& controlCases() {
    static const std::vector<ControlCase> cases = {
        {"spr_city_en.menuhide.menuitems.btnequip", {"NEXT_GUIDE", "gnakugroup > SHOW_ALLEQUIP"}},
        {"spr_city_en.menuhide.menuitems.btnformation", {"NEXT_GUIDE", "formationgroup > SHOW_FORMATION"}},
        {"spr_city_en.menuhide.menuitems.btnpilot", {"NEXT_GUIDE", "pilotgroup > SHOW_ALLPILOT"}},
        {"spr_city_en.menuhide.menuitems.btnms", {"NEXT_GUIDE", "gnakugroup > SHOW_ALLMS"}},
        {"spr_city_en.menuhide.menuitems.btnegg", {"NEXT_GUIDE", "egggroup > SHOW_EGG"}},
        {"spr_city_en.menuhide.menuitems.btnstorehouse", {"gnakugroup > SHOW_STOREHOUSE"}},
        {"spr_city_en.menuhide.menuitems.btnarena", {"arenagroup > SHOW_ARENA"}},
        {"spr_city_en.menuhide.menuitems.btnshop", {"gnakugroup > SHOW_MARKET"}},
        {"spr_city_en.btnbattle", {"NEXT_GUIDE", "transcriptgroup > SHOW_BATTLEFAMILY"}},
        {"spr_city_en.btnguild", {"guildgroup > SHOW_GUILD_ENTRY"}},
        {"spr_city_en.btnevolution", {"NEXT_GUIDE", "pilotgroup > SHOW_EVOLUTION"}},
        {"spr_city_en.btnstudio", {"SHOW_STUDIO"}},
        {"spr_city_en.btnschool", {"NEXT_GUIDE", "pilotgroup > SHOW_SCHOOL"}},
        {"spr_city_en.btnmine", {"4275"}},
        {"spr_city_en.btncustomservice", {}},
        {"btnnewserver", {"vipgroup > SHOW_NEWSERVACT"}},
        {"btnset", {"SHOW_SETPANEL"}},
        {"btnmail", {"SHOW_MAILBOX"}},
        {"btnactivity", {"NEXT_GUIDE", "vipgroup > SHOW_ACTIVITY"}},
        {"btntask", {"NEXT_GUIDE", "pilotgroup > SHOW_TASK"}},
        {"btncharge", {"vipgroup > SHOW_TOPUP"}},
        {"btnvip", {"vipgroup > SHOW_VIP"}},
    };
    return cases;
}

class CityWndMediatorTest : public testing::Test {
protected:
    // The default argument gives the tests their usual edition, while a derived fixture can pass
    // another before the harness is built.
    explicit CityWndMediatorTest(CityEdition edition = {.platform = "and_t"}) : harness(edition) {}

    // Must run before anything uses city. The level is set first because the window takes its
    // initial state from the player, and the log is cleared last so that events raised while
    // opening don't count as answers to a tap.
    void openAt(std::int32_t level) {
        harness.player().level = level;
        city = harness.openCity();
        harness.events.clear();
    }

    CityHarness harness;
    std::shared_ptr<CityWnd> city;
};

TEST_F(CityWndMediatorTest, EveryControlRaisesTheEventsOfItsFeature) {
    openAt(30);
    // Keeps the table complete: its 22 rows plus the anniversary button must make up CONTROLS, so
    // a control added there without a row stops the test here.
    ASSERT_EQ(controlCases().size() + 1, CityWnd::CONTROLS.size()) << "every control but the anniversary's";
    for (const ControlCase& control : controlCases()) {
        harness.events.clear();
        harness.tap(city, control.path);
        EXPECT_EQ(harness.raised(), control.raised) << control.path;
    }
}

// The log isn't cleared between the taps, so positions add up. Mechs, equipment and pilots each
// raise NEXT_GUIDE and then a load request, which puts the requests at 1, 3 and 5; the mine's
// single event follows at 6.
TEST_F(CityWndMediatorTest, TheFollowUpsCarryWhatTheirWindowsOpenWith) {
    openAt(30);
    harness.player().freshtask = 10;
    harness.tap(city, "spr_city_en.menuhide.menuitems.btnms");
    harness.tap(city, "spr_city_en.menuhide.menuitems.btnequip");
    harness.tap(city, "spr_city_en.menuhide.menuitems.btnpilot");
    harness.tap(city, "spr_city_en.btnmine");
    // A wrong position or another payload type throws here, which fails the test instead of
    // reading something unrelated.
    const auto loaded = [this](std::size_t index) {
        return std::any_cast<std::shared_ptr<LoadGroupVO>>(harness.events.entries().at(index).data);
    };
    const auto* mechs = loaded(1)->evtAfterLoading.as(EnumEventType::SHOW_ALLMS);
    // The look-up by key gives null when the follow-up is a different event, so this has to hold
    // before the fields are read.
    ASSERT_TRUE(mechs);
    EXPECT_EQ(mechs->btn, "More");
    EXPECT_EQ(mechs->idx, "0") << "the all-mechs pane during the tutorial";
    const auto* equipment = loaded(3)->evtAfterLoading.as(EnumEventType::SHOW_ALLEQUIP);
    ASSERT_TRUE(equipment);
    EXPECT_EQ(equipment->type, "-1");
    EXPECT_TRUE(equipment->all);
    EXPECT_EQ(equipment->btn, "Reinforce");
    const auto* pilots = loaded(5)->evtAfterLoading.as(EnumEventType::SHOW_ALLPILOT);
    ASSERT_TRUE(pilots);
    EXPECT_EQ(pilots->btn, "Study");
    // The mine loads no group first: its entry holds the number itself, not a load request.
    EXPECT_EQ(std::any_cast<std::int32_t>(harness.events.entries().at(6).data), 1) << "mines of quality 1";
}

// A control, the level it opens at, the alert below it.
struct GateCase {
    const char* path;
    // The lowest level that passes; one below it is still refused.
    std::int32_t level;
    std::string alert;
};

TEST_F(CityWndMediatorTest, BelowItsLevelAControlShowsItsAlertAndNothingElse) {
    const std::string level = "Commander reaches Lv$1 to activate";
    const std::vector<GateCase> gates = {
        {"spr_city_en.menuhide.menuitems.btnequip", 5, GlobalString::generateString(level, 5)},
        {"spr_city_en.menuhide.menuitems.btnpilot", 10, GlobalString::generateString(level, 10)},
        {"spr_city_en.btnschool", 10, GlobalString::generateString(level, 10)},
        {"spr_city_en.menuhide.menuitems.btnarena", 12, "Arena is only available for Lv12 players or above"},
        {"spr_city_en.btnevolution", 7, GlobalString::generateString(level, 7)},
        {"spr_city_en.btnguild", 20, GlobalString::generateString(level, 20)},
        {"spr_city_en.btnmine", 20, GlobalString::generateString(level, 20)},
        {"btntask", 5, GlobalString::generateString(level, 5)},
    };
    // The window opens once at level 1 and the level then changes only in the model, so a gate has
    // to read the level at the moment of the tap.
    openAt(1);
    for (const GateCase& gate : gates) {
        // Both sides of the limit are tried. For the arena, level 11 must give the alert alone,
        // and level 12 must raise something that isn't an alert.
        harness.player().level = gate.level - 1;
        harness.events.clear();
        harness.tap(city, gate.path);
        EXPECT_EQ(harness.raised(), Raised{"SHOW_ALERT"}) << gate.path << " at level " << gate.level - 1;
        EXPECT_EQ(harness.alerts(), std::vector<std::string>{gate.alert}) << gate.path;
        harness.player().level = gate.level;
        harness.events.clear();
        harness.tap(city, gate.path);
        EXPECT_TRUE(harness.alerts().empty()) << gate.path << " at level " << gate.level;
        // Which events come is left to the control table; here it is enough that the gate has
        // opened.
        EXPECT_FALSE(harness.raised().empty()) << gate.path << " at level " << gate.level;
    }
}

// Level 20 just passes the guild's gate. With a membership set, the tap sends the request behind a
// wait display, where a player without one gets the load request for SHOW_GUILD_ENTRY.
TEST_F(CityWndMediatorTest, AGuildMemberEntersTheGuildThroughItsRequest) {
    openAt(20);
    harness.guildModel->userGuildVO = std::make_shared<UserGuildVO>();
    harness.tap(city, "spr_city_en.btnguild");
    EXPECT_EQ(harness.raised(), (Raised{"SHOW_WAIT", "4290"}));
}

TEST_F(CityWndMediatorTest, TheChatPanelComesBackToTheCityWhenTheGuildWindowCloses) {
    openAt(20);
    // The panel is cached by its type, so city and guild window share one instance and it can hang
    // below only one of them at a time.
    const auto panel = cachedWindow<ChatPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parent(), city.get());
    auto guild = std::make_shared<platform::Sprite>();
    // Adding the panel to another parent takes it out of the city, as the guild window does while
    // it is open.
    guild->addChild(panel);
    harness.dispatcher().dispatch(EnumEventType::CLOSE_GUILD);
    EXPECT_EQ(panel->parent(), city.get());
    // Later children are drawn over earlier ones, so the last index keeps the panel from being
    // covered by the city.
    EXPECT_EQ(city->getChildIndex(panel.get()), city->numChildren() - 1) << "on top";
}

// Level 3 is the last one that leads to SHOW_TRANSCRIPT. At level 30 the same building asks for
// SHOW_BATTLEFAMILY from the same group.
TEST_F(CityWndMediatorTest, TheCampaignBuildingLeadsToTheStageMapBelowLevelFour) {
    openAt(3);
    harness.tap(city, "spr_city_en.btnbattle");
    EXPECT_EQ(harness.raised(), (Raised{"NEXT_GUIDE", "transcriptgroup > SHOW_TRANSCRIPT"}));
}

// Unlike the gates above, this one gives no alert, so the log must stay entirely empty.
TEST_F(CityWndMediatorTest, TheSettingsOpenOnlyAboveLevelOneAndSilently) {
    openAt(1);
    harness.tap(city, "btnset");
    EXPECT_TRUE(harness.raised().empty());
}

// The badge tells of free places: it shows while fewer mechs are placed than the level allows. 5
// of 6 at level 20 shows it, 5 of 5 at level 19 hides it.
TEST_F(CityWndMediatorTest, TheFormationBadgeFollowsTheTroopCapacityOfTheLevel) {
    openAt(20);
    for (std::size_t position = 0; position < 5; ++position) {
        auto slot = std::make_shared<VexarWithPilotVO>();
        slot->vexar = std::make_shared<VexarVO>();
        harness.player().troopVec1[position] = slot;
    }
    const auto badge = harness.badge(city, "spr_city_en.menuhide.menuitems.btnformation");
    ASSERT_TRUE(badge) << "the badge image of the western editions";
    harness.dispatcher().dispatch(EnumEventType::UPDATE_FORMATION);
    EXPECT_TRUE(badge->visible()) << "five mechs, six places at level 20";
    // The troop stays the same and only the level falls, so the badge has to work out the capacity
    // again on this event as well as on a formation change.
    harness.player().level = 19;
    harness.dispatcher().dispatch(EnumEventType::SHOW_VIEWUPGRADE, 18);
    EXPECT_FALSE(badge->visible()) << "five places at level 19";
}

// The display doesn't watch the model. A changed value shows only after one of the events that
// refresh it, which is why the model is set before each dispatch.
TEST_F(CityWndMediatorTest, TheHeadUpDisplayFollowsThePlayersState) {
    openAt(12);
    harness.player().gold = 777;
    harness.dispatcher().dispatch(EnumEventType::UPDATE_MONEY);
    const auto gold = std::dynamic_pointer_cast<platform::TextField>(harness.part(city, "spr_city_en.hud.txtgold"));
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->text(), "777");
    // No money event follows this change, so the new text can only come from the refresh made by
    // the next event.
    harness.player().gold = 12;
    harness.dispatcher().dispatch(EnumEventType::SHOW_ZHANLIEFFECT, 99999);
    EXPECT_EQ(gold->text(), "12") << "a fall of power refreshes the display too";
}

TEST_F(CityWndMediatorTest, TheTutorialSwitchesTheMenuButtons) {
    openAt(12);
    // The payload names the one button that stays usable; the event has to switch off all the
    // other menu buttons, not just switch this one on.
    harness.dispatcher().dispatch(EnumEventType::ENABLE_CITYMENUBTN, std::string("btnegg"));
    for (const std::string_view name : CityWnd::MENU_BUTTONS) {
        const auto button = std::dynamic_pointer_cast<platform::Button>(
            harness.part(city, "spr_city_en.menuhide.menuitems." + std::string(name)));
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->enabled(), name == "btnegg") << name;
    }
}

// Edition settings go in when a harness is made, so each platform key gets its own and no events
// carry over from the one before.
TEST(CityAnniversaryTest, TheAnniversaryButtonConfirmsOnTwoKeysAndOpensItsWindowOnTheOthers) {
    for (const auto& [platformKey, raised] : std::vector<std::pair<std::string, Raised>>{
             {"nuvel", {"SHOW_ALERT"}}, {"ios", {"SHOW_ALERT"}}, {"and_eur", {"vipgroup > SHOW_YEARFITE"}}}) {
        CityHarness harness({.language = "cn_s", .platform = platformKey});
        harness.player().level = 30;
        const auto city = harness.openCity();
        ASSERT_TRUE(city->btnYearfete());
        // Shown by hand, so that the tap doesn't depend on whether the edition shows the button by
        // itself.
        city->btnYearfete()->setVisible(true);
        harness.events.clear();
        harness.tap(city, "btnyearfete");
        EXPECT_EQ(harness.raised(), raised) << platformKey;
        // On the confirming keys the tap only asks. The claim waits inside the alert's OK action
        // and goes out when the player agrees.
        if (raised.front() == "SHOW_ALERT") {
            const auto message = std::any_cast<std::shared_ptr<MessageVO>>(harness.events.entries().front().data);
            EXPECT_TRUE(message->bConfirm);
            EXPECT_EQ(message->message, CityWndMediator::ANNIVERSARY_CONFIRM);
            // The OK action can hold an event or a function. Null here means it isn't an event,
            // and the payload look-ups below need one.
            const auto* ok = std::get_if<platform::DeferredEvent>(&message->okEvtType);
            ASSERT_TRUE(ok);
            ASSERT_TRUE(ok->as(EnumProto::U2CHANEL_NMID_GetGiftAward));
            EXPECT_EQ(*ok->as(EnumProto::U2CHANEL_NMID_GetGiftAward), 39) << "the claim of gift 39";
        }
    }
}

// This edition keeps its buildings below spr_city, not spr_city_en, hence the different path.
TEST(CitySocialPageTest, TheCustomerServiceBuildingOfTheCnTEditionOpensOnlyTheSocialPageItsEditionSets) {
    CityHarness harness({.language = "cn_t", .platform = "and_t"});
    harness.player().level = 30;
    const auto city = harness.openCity();
    harness.events.clear();
    harness.tap(city, "spr_city.btncustomservice");
    EXPECT_TRUE(harness.raised().empty()) << "no address set, nothing opened";
    // Set after the city was opened, so the address must be read at the tap. The first tap left no
    // entry, which makes the event of the second one the only one in the log.
    GlobalConfig::g_socialPageUrl = "https://social.test/vexar";
    harness.tap(city, "spr_city.btncustomservice");
    ASSERT_EQ(harness.raised(), Raised{"OPEN_URL"});
    EXPECT_EQ(std::any_cast<std::string>(harness.events.entries().front().data), "https://social.test/vexar");
}

TEST_F(CityWndMediatorTest, TheTaskBadgeShowsWhileAFinishedTaskWaitsForItsAward) {
    // State 2 is a finished task whose award is still to be taken. The tasks below differ in id
    // and type alone, so the type decides whether the badge lights.
    const auto taskOf = [](std::int32_t id, std::int32_t type, std::int32_t state) {
        auto task = std::make_shared<TaskVO>();
        task->id = id;
        task->type = type;
        task->dailyOrTotal = 1;
        task->state = state;
        return task;
    };
    // The task is in the model before the city opens, which shows that the badge is worked out on
    // opening and not just on later events.
    harness.taskModel->init({taskOf(5, 7, 2)});
    openAt(30);
    const auto badge = CityHarness::badge(city, "btntask");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->visible()) << "asked when the city is added";
    // Taken out of the model before the event goes out: the badge judges by the tasks that are
    // left.
    harness.taskModel->removeTask(5);
    harness.dispatcher().dispatch(EnumEventType::UPDATE_TASK, harness.taskModel->getTask(5));
    EXPECT_FALSE(badge->visible());
    // Finished like the others, but type 12 is passed over.
    harness.taskModel->addTask(taskOf(6, 12, 2));
    harness.dispatcher().dispatch(EnumEventType::TASK_FINISH);
    EXPECT_FALSE(badge->visible()) << "the timed energy task never lights it";
    // Task 6 is still in the model, so a passed-over task must not keep a later one from lighting
    // the badge.
    harness.taskModel->addTask(taskOf(101, 103, 2));
    harness.dispatcher().dispatch(EnumEventType::TASK_FINISH);
    EXPECT_TRUE(badge->visible());
}

TEST(CityNewServerTest, TheButtonGoesOnceActivity70EndsAndItsBadgeFollowsTheClaimsAndTheQuota) {
    // Activity 70 carries the end date that the button depends on, and activity 71 the quota of 2
    // that its badge depends on.
    CityHarness harness({.newServerActs = R"(<acts><activity id="70" overtime="2030-1-1"/><activity id="71" totalnum="2"/></acts>)"});
    harness.player().level = 30;
    const auto city = harness.openCity();
    const auto button = CityHarness::part(city, "btnnewserver");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->visible());
    const auto badge = CityHarness::badge(city, "btnnewserver");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->visible()) << "no gift lists yet";
    auto& self = *harness.selfModel;
    // 71 is among the gifts and not among the awarded ones, so it can be claimed and the badge
    // lights.
    self.arrGift = {71};
    self.arrAwardedGift = {};
    harness.dispatcher().dispatch(EnumEventType::UPDATE_ALL_GIFT);
    EXPECT_TRUE(badge->visible());
    // The flag is set as a side effect of working out the badge; the test never sets it itself.
    EXPECT_TRUE(harness.newServerActModel->getActivityByID(71)->bFinish) << "the check marks it reached";
    // Two claims against a quota of 2 leave none, so the badge goes out although 71 is still not
    // awarded to this player.
    harness.newServerActModel->updateCount(71, 2);
    harness.dispatcher().dispatch(EnumEventType::UPDATE_NEWSERVACT);
    EXPECT_FALSE(badge->visible()) << "its quota is spent";
    // Read as Unix seconds, 1.8e9 falls in January 2027: before the first end date in 2030 but
    // after this new one in 2016. The end date must move, or the button would rightly stay.
    harness.newServerActModel->updateOverTime("2016-7-1");
    GlobalVar::g_ServerTime = 1.8e9;
    harness.dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, 1.8e9);
    EXPECT_FALSE(button->visible()) << "activity 70 has ended";
}

TEST(CityActivityBadgeTest, TheBadgeLightsForTodaysSignInAndForAReachedLevelGiftOnceTheListsArrive) {
    // The harness's ladder: gifts 4203 at level 3 and 4205 at level 5.
    CityHarness harness;
    // Level 4 lies between the two gifts, so 4203 is reached and 4205 is not. Signing in is
    // already done, which leaves the gifts as the only reason to light the badge.
    harness.player().level = 4;
    harness.player().bsignup = true;
    const auto city = harness.openCity();
    const auto badge = CityHarness::badge(city, "btnactivity");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->visible()) << "signed in today, and no gift lists yet";
    auto& self = *harness.selfModel;
    self.arrAwardedGift = {};
    // Level 3 was passed before this event, yet the badge stayed dark: until the lists arrive it
    // can't be known whether the gift was already taken.
    harness.dispatcher().dispatch(EnumEventType::UPDATE_ALL_GIFT);
    EXPECT_TRUE(badge->visible()) << "the level-3 gift is reached and unclaimed";
    self.arrAwardedGift = {4203};
    harness.dispatcher().dispatch(EnumEventType::UPDATE_ALL_GIFT);
    EXPECT_FALSE(badge->visible()) << "the level-5 gift is not reached at level 4";
    // 4203 is awarded and 4205 out of reach, so the missing sign-in alone has to light the badge.
    harness.player().bsignup = false;
    harness.dispatcher().dispatch(EnumEventType::SIGN_UP);
    EXPECT_TRUE(badge->visible()) << "not signed in today";
}

// Runs the city with the audit flag set, where some controls answer differently from the usual
// edition.
class AuditCityWndMediatorTest : public CityWndMediatorTest {
protected:
    AuditCityWndMediatorTest() : CityWndMediatorTest({.audit = true}) {}
};

TEST_F(AuditCityWndMediatorTest, TheInvisibleVipButtonDoesNothingAndTheSettingsOpenAtAnyLevel) {
    // Level 1 is where the usual edition refuses the settings, so the event raised below shows
    // that the level check doesn't apply here.
    openAt(1);
    harness.tap(city, "btnvip");
    EXPECT_TRUE(harness.raised().empty());
    harness.tap(city, "btnset");
    EXPECT_EQ(harness.raised(), Raised{"SHOW_SETPANEL"});
}

} // namespace
} // namespace vexar
