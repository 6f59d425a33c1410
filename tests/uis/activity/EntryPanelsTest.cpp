// The activity window's entries into the world boss, the daily battles and the tower, in the
// whole client over the sample tables: the slots they add to the button row, the game weekday of
// the western editions and of the others, the boss panel's prestige, killer and countdown, each
// panel's level gate and what it raises past it, the tower fetched before it opens, and the fight
// results that come back to these entries.
#include "support/ChildPath.h"
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "mediators/activity/ActivitySixMediator.h"
#include "mediators/fight/FightReturn.h"
#include "models/BattleModel.h"
#include "models/BossWarModel.h"
#include "models/SelfModel.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "platform/time/Clock.h"
#include "services/ids/BossWarIds.h"
#include "services/ids/FloorBattleIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/activity/ActivityFive.h"
#include "uis/activity/ActivityFour.h"
#include "uis/activity/ActivityList.h"
#include "uis/activity/ActivitySix.h"
#include "uis/activity/ActivityVO.h"
#include "uis/activity/ActivityWnd.h"
#include "uis/activity/GameWeekday.h"
#include "uis/activity/ShowActivityParam.h"
#include "views/WindowOpener.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <variant>
#include <string>
#include <vector>

namespace activitytest {
namespace {

using vexar::ActivityWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GameWeekday;

// 2026-12-28 00:00:00 UTC, a Monday inside the sample's top-up and casino dates.
constexpr double kMonday = 1798416000;
// In seconds like the server time, so kMonday + 10 * kHour is Monday 10:00 UTC.
constexpr double kHour = 3600;

// The activity link the city's request hands on after a fight: its entry and the group it loads
// next ("-" for none).
std::string activityAfterCity(const vexar::LoadGroupVO& city) {
    // Each load request carries the event to raise once its group is loaded, and that event may
    // carry a further request. The chain walked here is city, then the activity window's group,
    // then possibly a group for the panel.
    const auto* next = city.evtAfterLoading.as(EnumEventType::SHOW_CITY);
    if (!next || !*next) {
        return "the city alone";
    }
    const auto* activity = (*next)->evtAfterLoading.as(EnumEventType::SHOW_ACTIVITY);
    // A return to some other feature gives its group and event, as in "arenagroup > SHOW_ARENA".
    if (!activity) {
        return (*next)->groupName + " > " + (*next)->evtAfterLoading.type();
    }
    // Slot 4 with a follow-up reads "vipgroup 4 bossgroup > SHOW_BOSS", and without one "vipgroup
    // 4 -".
    return (*next)->groupName + " " + std::to_string(activity->idx) + " " +
           (activity->group ? activity->group->groupName + " > " + activity->group->evtAfterLoading.type() : "-");
}

// The listeners added in SetUp write loads, alerts and the rest as the events pass, so a test can
// press a button and read at once what it led to.
class EntryPanelsTest : public testsupport::GameServerMessages {
protected:
    // The two EnumProto events are named by their message number, so they appear in events() as
    // "4436" for the tower's data and "4389" for entering the boss war.
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_ALERT.name(), EnumEventType::SHOW_DAILYBATTLESELECT.name(),
                EnumEventType::SHOW_DAILYBATTLEINFO.name(), EnumProto::U2CHANEL_NMID_ReqFloorData.name(),
                EnumProto::U2CHANEL_NMID_EnterWorldBoss.name()};
    }

    void SetUp() override {
        // Assigned before the base SetUp so that the load requests made while the client starts
        // are noted too. Tests that compare the whole list clear it first.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
                // The requests go back to their pool once loaded: what they say is noted now.
                if (const auto* request = event.as(EnumEventType::LOADGROUP); request && *request) {
                    loads.push_back((*request)->groupName + " > " + (*request)->evtAfterLoading.type());
                    if ((*request)->groupName == "citygroup") {
                        cityChains.push_back(activityAfterCity(**request));
                    }
                }
            });
            container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                if (const auto* alert = event.as(EnumEventType::SHOW_ALERT); alert && *alert) {
                    alerts.push_back((*alert)->message);
                    // The OK event is one alternative of a variant. get_if gives null for the
                    // others, and the chain of checks then ends in "-" instead of throwing.
                    const auto* ok = std::get_if<platform::DeferredEvent>(&(*alert)->okEvtType);
                    const auto* load = ok ? ok->as(EnumEventType::LOADGROUP) : nullptr;
                    // Adds one entry per alert, also for those that load nothing, so the entries
                    // line up with alerts as long as both are cleared together.
                    confirmedLoads.push_back((*alert)->bConfirm && load && *load ? (*load)->groupName : "-");
                }
            });
            for (const auto& key : {EnumEventType::SHOW_DAILYBATTLESELECT, EnumEventType::SHOW_DAILYBATTLEINFO}) {
                // The key is captured by value because the loop's variable is gone by the time an
                // event arrives.
                container.dispatcher().addEventListener(key.name(), [this, key](const platform::Event& event) {
                    dailyKinds.push_back(std::string(key.name()) + " " + std::to_string(*event.as(key)));
                });
            }
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        // 10:00 UTC is exactly the moment the western game day turns to Monday in winter, so tests
        // start on weekday 1. The summer flag is global, so it is set here for each test.
        vexar::GlobalVar::g_ServerTime = kMonday + 10 * kHour;
        vexar::GlobalVar::g_bSummer = false;
        boss = client.container()->find<vexar::BossWarModel>();
        battles = client.container()->find<vexar::BattleModel>();
        ASSERT_TRUE(boss && battles);
    }

    // The second argument is a request for the panel to load once it is shown. Unlike the casino's
    // open(), this leaves the recorded events in place, so tests drain them before comparing.
    void open(std::int32_t slot, std::shared_ptr<vexar::LoadGroupVO> then = nullptr) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_ACTIVITY,
                                                              vexar::ShowActivityParam{std::move(then), slot}));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // The first open waits for the window to load. On a later one the window may already meet
        // the condition, and the 100 ms below then give the new slot its time.
        ASSERT_TRUE(client.runUntil([] { return window() && window()->stage() && window()->currentSlot(); }));
        client.runFrame(100);
    }
    static std::shared_ptr<ActivityWnd> window() { return vexar::cachedWindow<ActivityWnd>(); }
    // Null if the slot's panel is of another type. The window itself must already be open, as it
    // is dereferenced unchecked here.
    template <typename Panel> std::shared_ptr<Panel> panel(std::int32_t slot) const {
        return std::dynamic_pointer_cast<Panel>(window()->panel(slot));
    }
    // Keeps the row's order, so a comparison checks the order of the buttons as well as which are
    // there.
    std::vector<std::int32_t> shownSlots() const {
        std::vector<std::int32_t> ids;
        for (const auto& slot : window()->shownSlots()) {
            ids.push_back(slot->id);
        }
        return ids;
    }
    static std::shared_ptr<platform::DisplayObject> below(const std::shared_ptr<platform::DisplayObject>& root,
                                                          std::string_view name) {
        return testsupport::firstBelow(root, name);
    }
    static std::string text(const std::shared_ptr<platform::DisplayObject>& root, std::string_view name) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(below(root, name));
        return field ? field->text() : "(none)";
    }
    // The figure's number of the prestige sprite of that name.
    static std::string figure(const std::shared_ptr<platform::DisplayObject>& root, std::string_view sprite) {
        // Looks for txtnum below the named sprite and not below the whole panel, since several
        // sprites hold a field of that name.
        return text(below(root, sprite), "txtnum");
    }
    // Clicks through the panel's own handler and runs one frame, so what the click sends or raises
    // can be read on return.
    void press(const std::shared_ptr<vexar::BaseWnd>& panel, std::string_view button) {
        const auto pressed = std::dynamic_pointer_cast<platform::Button>(below(panel, button));
        ASSERT_TRUE(pressed) << button;
        panel->onClick(*pressed);
        client.runFrame();
    }
    std::vector<std::uint16_t> sentIds() {
        std::vector<std::uint16_t> ids;
        // sentFrames() hands over what was sent since the last read, so a bare call to it serves
        // to discard earlier traffic.
        for (const auto& frame : sentFrames()) {
            ids.push_back(frame.id);
        }
        return ids;
    }
    std::string lastAlert() const { return alerts.empty() ? "(none)" : alerts.back(); }
    // The next boss: the mech and its health.
    void nextBoss(std::int32_t maxHP, std::string killer = {}) {
        // Changes the model's record in place and raises nothing. An open panel shows the new boss
        // after UPDATE_WORD_BOSS_INFO is raised.
        auto& record = *boss->bossWarVO;
        // New objects each time, so no value of an earlier boss carries over. The killer's name is
        // empty by default, which stands for a boss nobody killed.
        record.nextboss = std::make_shared<vexar::VexarWithPilotVO>();
        record.nextboss->vexar = std::make_shared<vexar::VexarVO>();
        record.nextboss->vexar->name = "Falcon";
        record.nextboss->maxHP = maxHP;
        record.killerName = std::move(killer);
        record.awardprestige = 300;
    }

    std::shared_ptr<vexar::BossWarModel> boss;
    std::shared_ptr<vexar::BattleModel> battles;
    // Each load request as "group > event", in the order raised.
    std::vector<std::string> loads;
    std::vector<std::string> cityChains;
    // For each alert: the group its OK loads, "-" for none.
    std::vector<std::string> confirmedLoads;
    std::vector<std::string> alerts;
    // The daily battle events with the kind they carry, such as "SHOW_DAILYBATTLESELECT 1".
    std::vector<std::string> dailyKinds;
};

// Runs the row once with dated slots and once without, since both the length of the second page
// and the slots shown depend on the platform and the time.
TEST_F(EntryPanelsTest, TheEntriesFillTheRowsFirstPageAndTheTowerLeadsTheSecond) {
    struct Case {
        const char* platform;
        double serverTime;
        std::vector<std::int32_t> shown;
        // The slots left after the six of the first page: 10 - 6 = 4 and 7 - 6 = 1.
        std::size_t secondPage;
    };
    // kMonday lies inside every dated row; 1830000000 (2027-12-28) past all of them.
    for (const Case& c : {Case{"and_t", kMonday, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}, 4},
                          Case{"and", 1830000000, {0, 1, 2, 3, 4, 5, 6}, 1}}) {
        SCOPED_TRACE(c.platform);
        vexar::GlobalConfig::g_Platform = c.platform;
        vexar::GlobalVar::g_ServerTime = c.serverTime;
        open(0);
        EXPECT_EQ(shownSlots(), c.shown);
        const auto& row = window()->buttonRow();
        // Buttons are named by their place in the row, not by the slot's id, and a page holds six.
        for (std::size_t place = 0; place < 6; ++place) {
            EXPECT_TRUE(below(row, std::to_string(place))) << "page 0 holds place " << place;
        }
        const auto next = std::dynamic_pointer_cast<platform::Button>(below(row, "btnnext"));
        ASSERT_TRUE(next);
        row->onClick(*next);
        // There are two pages, so the second press has nowhere to go. A row that wrapped round or
        // ran on would fail the checks below.
        row->onClick(*next);
        client.runFrame();
        std::size_t onSecond = 0;
        for (std::size_t place = 6; place < c.shown.size(); ++place) {
            onSecond += below(row, std::to_string(place)) ? 1 : 0;
        }
        EXPECT_EQ(onSecond, c.secondPage) << "next on the last page stays there";
        EXPECT_FALSE(below(row, "0")) << "the first page is gone";
        // Slots 0 to 6 are all shown in both cases, so place 6 is also slot 6. A gap before it
        // would break that match.
        const auto button6 = std::dynamic_pointer_cast<platform::Button>(below(row, "6"));
        ASSERT_TRUE(button6);
        row->onClick(*button6);
        client.runFrame();
        EXPECT_EQ(window()->currentSlot(), 6) << "the second page's first button is the tower";
        EXPECT_TRUE(panel<vexar::ActivityFour>(6));
        // Moves off the tower, so that the next case does not start on the slot this one ended
        // with.
        open(1);
    }
    vexar::GlobalConfig::g_Platform = "and";
}

// The western clock runs 5 hours behind UTC, 4 in summer, and the day turns at 05:00 on it. Monday
// thus begins at 10:00 UTC in winter and 09:00 in summer. Other editions turn at midnight in the
// device's zone.
TEST_F(EntryPanelsTest, TheGameWeekdayOfTheWesternEditionsTurnsAtFiveOnTheShiftedClock) {
    struct Case {
        const char* language;
        bool summer;
        double serverTime;
        // The device's zone against UTC: 480 minutes is 8 hours ahead, which makes Monday 20:00
        // UTC Tuesday 04:00. That is already weekday 2, as no 05:00 rule applies to that edition.
        std::int32_t offsetMinutes;
        // From 1 for Monday to 7 for Sunday.
        std::int32_t weekday;
    };
    // A time that is no number, or one far too large for a date such as 1e300, has to give 7 and
    // not an undefined conversion to an integer.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {
             Case{"en", false, kMonday + 8 * kHour, 0, 7},   // Monday 03:00 shifted: still Sunday
             Case{"en", false, kMonday + 10 * kHour, 0, 1},  // Monday 05:00 shifted
             Case{"en", false, kMonday + 10 * kHour - 1, 0, 7},
             Case{"de", true, kMonday + 8 * kHour, 0, 7},    // 04:00 in summer
             Case{"es", true, kMonday + 9 * kHour, 0, 1},    // 05:00 in summer
             Case{"en", false, kMonday + 6 * 24 * kHour + 10 * kHour, 0, 7},  // Sunday
             Case{"en", false, kMonday - 3 * 24 * kHour + 10 * kHour, 0, 5},  // Friday
             Case{"en", false, 0, 0, 3},                     // 1970-01-01 00:00: Wednesday's game day
             Case{"cn_s", false, kMonday + 20 * kHour, 480, 2},  // Tuesday 04:00 in the device's zone
             Case{"cn_s", false, kMonday + 1 * kHour, 0, 1},
             Case{"cn_s", false, kMonday - 1, 0, 7},
             Case{"en", false, nan, 0, 7},
             Case{"en", false, 1e300, 0, 7},
         }) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.serverTime));
        const platform::ManualWallClock clock(0, c.offsetMinutes);
        EXPECT_EQ(GameWeekday::of(c.serverTime, c.language, c.summer, clock), c.weekday);
    }
}

// The western rule gives these times game days 7, 1 and 2. On 7 both kinds are open, on 1 the
// first alone and on 2 the second alone; a closed kind is drawn at half alpha.
TEST_F(EntryPanelsTest, TheDailyBattlesPanelDimsByTheWeekdayAndOpensTheKindByItsDays) {
    struct Dim {
        double serverTime;
        double ren;
        double qiang;
    };
    for (const Dim& c : {Dim{kMonday + 8 * kHour, 1.0, 1.0}, Dim{kMonday + 10 * kHour, 1.0, 0.5},
                         Dim{kMonday + 34 * kHour, 0.5, 1.0}}) {
        SCOPED_TRACE(c.serverTime);
        vexar::GlobalVar::g_ServerTime = c.serverTime;
        open(5);
        const auto daily = panel<vexar::ActivitySix>(5);
        ASSERT_TRUE(daily && daily->renButton() && daily->qiangButton());
        EXPECT_DOUBLE_EQ(daily->renButton()->alpha(), c.ren);
        EXPECT_DOUBLE_EQ(daily->qiangButton()->alpha(), c.qiang);
        // Goes to another slot so that the next open(5) shows the panel anew under the next case's
        // time.
        open(1);
    }
    player->gold = 321;
    player->silver = 45678;
    open(5);
    const auto daily = panel<vexar::ActivitySix>(5);
    EXPECT_EQ(figure(daily, "sprGold"), "321");
    EXPECT_EQ(figure(daily, "sprSilver"), "45678");

    player->level = 24;
    // Drops what opening the panel raised, so the single SHOW_ALERT below belongs to the press.
    events();
    press(daily, "btn_ren");
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"});
    EXPECT_EQ(lastAlert(), "Commander reaches Lv25 to activate");
    EXPECT_TRUE(dailyKinds.empty());

    player->level = 25;
    // The time changes while the panel stays open, so the press must judge the day when it happens
    // and not by the dimming drawn earlier.
    vexar::GlobalVar::g_ServerTime = kMonday + 10 * kHour;  // game day 1: blades open, guns closed
    press(daily, "btn_ren");
    // A dimmed button still takes the press: on a closed day it raises SHOW_DAILYBATTLEINFO with
    // kind 2 in place of the selection.
    press(daily, "btn_qiang");
    vexar::GlobalVar::g_ServerTime = kMonday + 8 * kHour;  // game day 7: both open
    press(daily, "btn_qiang");
    EXPECT_EQ(dailyKinds, (std::vector<std::string>{"SHOW_DAILYBATTLESELECT 1", "SHOW_DAILYBATTLEINFO 2",
                                                    "SHOW_DAILYBATTLESELECT 2"}));
}

TEST_F(EntryPanelsTest, TheDayListsReadOnlyWholeNumbers) {
    using vexar::ActivitySixMediator;
    // The list is split at commas and each item must match the day as a whole number.
    EXPECT_TRUE(ActivitySixMediator::listsDay("1,3,5,7", 7));
    EXPECT_TRUE(ActivitySixMediator::listsDay("2", 2));
    EXPECT_FALSE(ActivitySixMediator::listsDay("1,3,5,7", 2));
    // The items are "17", "x7" and " 7": a search for the character 7 would accept all three, and
    // a lenient number parser the last.
    EXPECT_FALSE(ActivitySixMediator::listsDay("17,x7, 7", 7)) << "no number inside another, no spaces";
    EXPECT_FALSE(ActivitySixMediator::listsDay("", 1));
    // Empty items count as nothing. Read as 0, they would make day 0 appear in the list.
    EXPECT_FALSE(ActivitySixMediator::listsDay(",,", 0));
}

TEST_F(EntryPanelsTest, TheBossPrestigeIsTheWholeRootOfItsHealth) {
    using vexar::ActivityFive;
    EXPECT_EQ(ActivityFive::prestigeOf(1000000), 1000);
    // The root is cut off, not rounded: 999999 has a root just under 1000 and gives 999.
    EXPECT_EQ(ActivityFive::prestigeOf(999999), 999);
    EXPECT_EQ(ActivityFive::prestigeOf(0), 0);
    EXPECT_EQ(ActivityFive::prestigeOf(-4), 0) << "no root of a health below 0";
    // 46340 squared is 2147395600, while 46341 squared is 2147488281 and no longer fits 32 bits.
    // The root must be found without computing that square in 32 bits.
    EXPECT_EQ(ActivityFive::prestigeOf(std::numeric_limits<std::int32_t>::max()), 46340);
}

TEST_F(EntryPanelsTest, TheBossPanelWaitsForTheBossThenCountsDownToItsWar) {
    // Cleared before the panel opens, so that its first layout has no boss to read.
    boss->bossWarVO->nextboss = nullptr;
    open(4);
    const auto five = panel<vexar::ActivityFive>(4);
    ASSERT_TRUE(five);
    EXPECT_EQ(text(five, "txtVexarName"), "") << "no boss yet: the empty layout";
    // Both marks are hidden: without a boss it is not yet known whether the last one was killed.
    EXPECT_FALSE(below(five, "sprkilled")->visible());
    EXPECT_FALSE(below(five, "imgnotkill")->visible());
    // A tick of the server time reaches the panel before any boss does and must leave the
    // countdown blank.
    raise(EnumEventType::UPDATE_SERVER_TIME, vexar::GlobalVar::g_ServerTime);
    EXPECT_EQ(text(five, "txtDowncount"), "");

    player->prestige = 5400;
    nextBoss(1000000);
    auto& record = *boss->bossWarVO;
    record.bopen = false;
    // 3725 seconds after the server time from SetUp is 1 hour, 2 minutes and 5 seconds, shown as
    // 01:02:05.
    record.begintime = kMonday + 10 * kHour + 3725;
    // The record is complete before this is raised, because the panel takes the name, prestige and
    // war time from it in response.
    raise(EnumEventType::UPDATE_WORD_BOSS_INFO);
    EXPECT_EQ(text(five, "txtVexarName"), "Falcon");
    EXPECT_EQ(figure(five, "sprTotalPrestige"), "1000");
    EXPECT_EQ(figure(five, "sprOwnPrestige"), "5400");
    EXPECT_TRUE(below(five, "imgnotkill")->visible()) << "nobody killed the last boss";
    EXPECT_FALSE(below(five, "sprkilled")->visible());
    EXPECT_EQ(text(five, "txtDowncount"), "01:02:05");
    EXPECT_EQ(five->caption(), "Check Info");

    // The war counts as running when the record says it is open or the time has reached its
    // beginning, and the caption follows the same choice.
    struct Tick {
        double serverTime;
        bool open;
        const char* shown;
        const char* caption;
    };
    // The fourth row is open with 3725 seconds still to go, so the flag outweighs the clock. The
    // fifth closes it at the same time and must return to the countdown, which shows that the
    // running state is not kept from an earlier tick.
    for (const Tick& t : {Tick{record.begintime - 1, false, "00:00:01", "Check Info"},
                          Tick{record.begintime, false, "In Progress", "Enter Battlefield"},
                          Tick{record.begintime + 100, false, "In Progress", "Enter Battlefield"},
                          Tick{record.begintime - 3725, true, "In Progress", "Enter Battlefield"},
                          Tick{record.begintime - 3725, false, "01:02:05", "Check Info"}}) {
        SCOPED_TRACE(t.shown);
        record.bopen = t.open;
        raise(EnumEventType::UPDATE_SERVER_TIME, t.serverTime);
        EXPECT_EQ(text(five, "txtDowncount"), t.shown);
        EXPECT_EQ(five->caption(), t.caption);
    }
    // Comparisons with NaN are false, so the war does not count as begun. The remaining time is
    // NaN too and must be caught before it is turned into hours and minutes.
    record.begintime = std::numeric_limits<double>::quiet_NaN();
    raise(EnumEventType::UPDATE_SERVER_TIME, kMonday);
    EXPECT_EQ(text(five, "txtDowncount"), "") << "an unknown war time shows no time";
    EXPECT_EQ(five->caption(), "Check Info");

    // Gives a killer and a health below 0 together: the marks swap over, and the prestige falls to
    // 0 instead of the root of a negative number.
    nextBoss(-1, "Valkyrie");
    raise(EnumEventType::UPDATE_WORD_BOSS_INFO);
    EXPECT_EQ(figure(five, "sprTotalPrestige"), "0") << "a health below 0 gives no prestige";
    EXPECT_TRUE(below(five, "sprkilled")->visible());
    EXPECT_FALSE(below(five, "imgnotkill")->visible());
    EXPECT_EQ(text(five, "txtPlayerName"), "Valkyrie");
    EXPECT_EQ(figure(five, "sprKillerPrestige"), "300");

    // Names are free text from players. Put unescaped into a field that reads markup, this one
    // would lose its tags and show as styled text.
    const std::string marked = "<font color='#FF0000'>Val</font> & <b>Co</b>";
    nextBoss(1000000, marked);
    raise(EnumEventType::UPDATE_WORD_BOSS_INFO);
    const auto killer = std::dynamic_pointer_cast<platform::TextField>(below(five, "txtPlayerName"));
    ASSERT_TRUE(killer);
    // The right content depends on the field: with markup on it must hold the escaped name, with
    // markup off the name unchanged.
    EXPECT_EQ(killer->text(), killer->markup() ? platform::escapeMarkup(marked) : marked)
        << "the killer's name shows as written";
}

TEST_F(EntryPanelsTest, TheBossEntryAsksToEnterFromLevelFifteenWhateverItsCaption) {
    nextBoss(1000000);
    // The war is a minute away, which the countdown test captions "Check Info". The press must ask
    // to enter all the same.
    boss->bossWarVO->begintime = vexar::GlobalVar::g_ServerTime + 60;
    open(4);
    const auto five = panel<vexar::ActivityFive>(4);
    ASSERT_TRUE(five);
    // Discards what opening the window sent and raised, since the checks below compare whole
    // lists.
    sentFrames();
    events();
    // One below the gate. The press has to stop at the alert, with no message sent.
    player->level = 14;
    press(five, "btnboss");
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"});
    EXPECT_EQ(lastAlert(), "Commander reaches Lv15 to activate");
    EXPECT_TRUE(sentIds().empty());

    player->level = 15;
    press(five, "btnboss");
    // The event named 4389 is what the panel raises, and the message of that number is what goes
    // to the server as a result.
    EXPECT_EQ(events(), std::vector<std::string>{"4389"});
    EXPECT_EQ(sentIds(), std::vector<std::uint16_t>{4389});
}

TEST_F(EntryPanelsTest, TheTowerIsFetchedFirstThenOpensFromLevelThirty) {
    // Without tower state a press can only ask for it. The tower's group is loaded by a later
    // press, once the state is there.
    battles->climbFloorData = nullptr;
    open(6);
    const auto tower = panel<vexar::ActivityFour>(6);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->count(), "") << "no tower state: no count";
    sentFrames();
    events();
    loads.clear();
    player->level = 30;
    press(tower, "btnFloorbattle");
    EXPECT_EQ(events(), std::vector<std::string>{"4436"});
    EXPECT_EQ(sentIds(), std::vector<std::uint16_t>{4436});
    EXPECT_TRUE(loads.empty()) << "nothing opens before the state";

    auto state = std::make_shared<vexar::ClimbFloorDataVO>();
    state->nresetremain = 1;
    // The count reads resets left, then the most allowed: 1 and 3 give "1/3".
    state->nmaxremain = 3;
    battles->climbFloorData = state;
    // The arrival of the state refreshes the count but does not open the tower by itself: loads is
    // still empty after the next press, which the level stops.
    raise(EnumEventType::UPDATE_FLOORDATA);
    EXPECT_EQ(tower->count(), "1/3");

    player->level = 29;
    press(tower, "btnFloorbattle");
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"});
    EXPECT_EQ(lastAlert(), "Commander reaches Lv30 to activate");
    EXPECT_TRUE(loads.empty());

    player->level = 30;
    press(tower, "btnFloorbattle");
    EXPECT_EQ(loads, std::vector<std::string>{"floorbattlegroup > SHOW_FLOORBATTLE"});
    // The state is already held, so this press goes straight to loading.
    EXPECT_TRUE(sentIds().empty()) << "no second fetch";

    // Holding more mechs than the limit asks first; the confirmation's OK loads the tower.
    const auto held = player->vexarVec;
    // Runs while the size is at or below the limit and so ends one above it. A limit of 10 gives
    // 11 mechs.
    while (player->vexarVec.size() <= static_cast<std::size_t>(vexar::GlobalVar::g_limit_vexar)) {
        player->vexarVec.push_back(std::make_shared<vexar::VexarVO>());
    }
    loads.clear();
    confirmedLoads.clear();
    press(tower, "btnFloorbattle");
    // The mechs are put back before the checks, so the player is restored whatever they find.
    player->vexarVec = held;
    EXPECT_TRUE(loads.empty()) << "nothing loads before the OK";
    EXPECT_EQ(lastAlert(), std::string(vexar::GlobalString::VEXAR_LIMIT));
    // The load waits inside the alert's OK event. The group is read from there, since no OK is
    // pressed in this test.
    EXPECT_EQ(confirmedLoads, std::vector<std::string>{"floorbattlegroup"});
}

TEST_F(EntryPanelsTest, ANamedTowerEntryWithItsGroupShowsThePanelThenLoadsTheTower) {
    // The state is given beforehand, so the count can be shown without a fetch.
    auto state = std::make_shared<vexar::ClimbFloorDataVO>();
    state->nresetremain = 2;
    state->nmaxremain = 2;
    battles->climbFloorData = state;
    auto tower = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    tower->init("floorbattlegroup", platform::DeferredEvent(EnumEventType::SHOW_FLOORBATTLE));
    // Drops the loads of the client's start, as the whole list is compared below.
    loads.clear();
    open(6, tower);
    EXPECT_EQ(window()->currentSlot(), 6);
    EXPECT_EQ(panel<vexar::ActivityFour>(6)->count(), "2/2");
    // The order matters: the window's own group comes first, and the request handed along is
    // raised after the panel is shown.
    EXPECT_EQ(loads, (std::vector<std::string>{"vipgroup > SHOW_ACTIVITY", "floorbattlegroup > SHOW_FLOORBATTLE"}));
}

TEST_F(EntryPanelsTest, BossDailyAndTowerFightsReturnThroughTheirActivityEntries) {
    using vexar::EnumFightType;
    using vexar::FightReturn;
    struct Case {
        std::int32_t type;
        // Changes the outcome for BOSS alone, where a loss leads back to the fight. The other rows
        // go by their type whatever the flag says.
        bool lost;
        // In the form that activityAfterCity gives.
        const char* chain;
    };
    for (const Case& c : {Case{EnumFightType::BOSS, false, "vipgroup 4 -"},
                          Case{EnumFightType::BOSS, true, "vipgroup 4 bossgroup > SHOW_BOSS"},
                          Case{EnumFightType::DAILYBATTLE, false, "vipgroup 5 -"},
                          Case{EnumFightType::DAILYBATTLE, true, "vipgroup 5 -"},
                          Case{EnumFightType::CLIMBFLOOR, true, "vipgroup 6 floorbattlegroup > SHOW_FLOORBATTLE"},
                          Case{EnumFightType::ARENA, false, "arenagroup > SHOW_ARENA"}}) {
        SCOPED_TRACE(c.chain);
        cityChains.clear();
        // The whole chain is packed into one city request and noted during this call, so no frame
        // has to run before it is compared.
        FightReturn::throughCity(dispatcher(), c.lost && c.type == EnumFightType::BOSS ? FightReturn::toBossFight()
                                                                                      : FightReturn::toFeatureOf(c.type));
        // Comparing the whole list also shows that each result asks for the city exactly once.
        EXPECT_EQ(cityChains, std::vector<std::string>{c.chain});
    }
}

} // namespace
} // namespace activitytest
