// The daily-battle windows in the whole client over the sample tables: the selection of a kind
// with its pictures, count and cooldown, the checks a tapped battle passes before it is entered,
// closing for reuse, and the closed kind's window with its name, days and preview mechs.
#include "common/ClickVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/DailyBattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/DailyBattleVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "platform/signal/Connection.h"
#include "services/ids/BattleIds.h"
#include "support/client/ClientHarness.h"
#include "uis/common/IconProxy.h"
#include "uis/common/SwfHelper.h"
#include "uis/dailybattle/DailyBattleInfoWnd.h"
#include "uis/dailybattle/DailyBattleSelectWnd.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dailybattletest {
namespace {

using vexar::DailyBattleSelectWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GlobalVar;

// Starts a whole client with a fake game server for each test. daily and player are the client's
// own objects, so a test changes them directly to set up what the windows read, then looks at the
// layout's texts, the alerts and the battles entered.
class DailyBattleWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        // Heard before the alert command, which hands a toast's record back to its pool.
        client.beforeStartUp = [this](platform::Container& container) {
            // Copies the record itself and not the pointer to it, so a message can still be read
            // after the pool has reused the original.
            listeners += container.dispatcher().addEventListener(
                EnumEventType::SHOW_ALERT.name(),
                [this](const platform::Event& event) { alerts.push_back(**event.as(EnumEventType::SHOW_ALERT)); });
            listeners += container.dispatcher().addEventListener(
                EnumProto::U2CHANEL_NMID_EnterDailyBattle.name(), [this](const platform::Event& event) {
                    entered.push_back(*event.as(EnumProto::U2CHANEL_NMID_EnterDailyBattle));
                });
        };
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with daily
        // and player unset.
        ASSERT_TRUE(client.startUp());
        client.connectFakeGameServer();
        daily = client.container()->find<vexar::DailyBattleModel>();
        player = client.container()->find<vexar::SelfModel>()->playerVO;
        player->level = 40;
    }
    // The view table is global and outlives the client; a window left in it would be found under
    // the same name by the next test's client.
    void TearDown() override { GlobalVar::g_Views.clear(); }

    // Both kinds' counters, with the battles left of each.
    void counters(std::int32_t kindOneLeft, std::int32_t kindTwoLeft, std::int32_t lastBattle = 0) {
        for (std::size_t slot = 0; slot < 2; ++slot) {
            // Slot 0 holds kind 2 and slot 1 holds kind 1, so a record picked by position instead
            // of by ntype gives the wrong count: after counters(2, 5), open(2) must show 5, not 2.
            // Both records are new objects on each call, so call this before opening the window.
            auto counter = std::make_shared<vexar::DailyBattleDataVO>();
            counter->ntype = slot == 0 ? 2 : 1;
            counter->nremaincount = slot == 0 ? kindTwoLeft : kindOneLeft;
            counter->nlastattacktime = lastBattle;
            daily->dailyBattleData[slot] = counter;
        }
    }
    std::shared_ptr<DailyBattleSelectWnd> open(std::int32_t type) {
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_DAILYBATTLESELECT, type);
        client.runFrame();
        // find leaves the table as it is when the window is missing, where a subscript would add
        // an empty entry. The caller then gets null and has to assert it.
        const auto found = GlobalVar::g_Views.find("DailyBattleSelectWnd");
        return found == GlobalVar::g_Views.end() ? nullptr
                                                  : std::dynamic_pointer_cast<DailyBattleSelectWnd>(found->second);
    }
    // The part of the window's layout at the path.
    static std::shared_ptr<platform::DisplayObject> part(const std::shared_ptr<vexar::BaseWnd>& window,
                                                         const std::string& path) {
        // Paths start at the window's first child, the root of its layout. A window without
        // children has no layout yet, and asking for child 0 would be out of range.
        return window->numChildren() == 0 ? nullptr
                                          : vexar::SwfHelper::getInstance().getChildByName(window->getChildAt(0), path);
    }
    static std::string text(const std::shared_ptr<vexar::BaseWnd>& window, const char* name) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(window, name));
        // The marker keeps a missing field apart from one that is there but empty.
        return field ? field->text() : "<none>";
    }
    void tapBattle(const std::shared_ptr<DailyBattleSelectWnd>& window, int slot) {
        // The button lies inside the picture's sprite, so slot 2 gives the path sprIcon2.btn2.
        const auto button = std::dynamic_pointer_cast<platform::Button>(
            part(window, "sprIcon" + std::to_string(slot) + ".btn" + std::to_string(slot)));
        // A failed ASSERT leaves only this helper; the calling test runs on and its own checks
        // fail after it.
        ASSERT_TRUE(button) << "btn" << slot;
        // Fires the button's signal directly, without a hit test, so the tap does not depend on
        // where the button lies or what covers it.
        button->triggered.dispatch(*button);
        client.runFrame();
    }
    void ownMechs(std::size_t count) {
        player->vexarVec.clear();
        for (std::size_t mech = 0; mech < count; ++mech) {
            // Blank records are enough, because the mech limit goes by the length of the list.
            player->vexarVec.push_back(std::make_shared<vexar::VexarVO>());
        }
    }

    testsupport::ClientHarness client;
    std::shared_ptr<vexar::DailyBattleModel> daily;
    std::shared_ptr<vexar::PlayerVO> player;
    std::vector<vexar::MessageVO> alerts;
    std::vector<std::int32_t> entered;
    platform::ConnectionBag listeners;
};

TEST_F(DailyBattleWindowsTest, TheSelectionShowsTheKindsSixBattlesAndItsOwnCounter) {
    counters(2, 5);
    player->level = 30;
    const auto window = open(2);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->battles().size(), 6u);
    // Kind 2 owns the ids 7 to 12, so the first and last id together with the size of six show
    // that no battle of the other kind slipped in.
    EXPECT_EQ(window->battles().front()->id, 7);
    EXPECT_EQ(window->battles().back()->id, 12);
    EXPECT_EQ(window->data(), daily->dailyBattleData[0]) << "the kind's record, wherever it stands";
    EXPECT_EQ(text(window, "txtcount"), "5 Time(s)");
    for (std::size_t slot = 0; slot < DailyBattleSelectWnd::SLOT_COUNT; ++slot) {
        ASSERT_TRUE(window->icon(slot));
        // The levels run from 25 in steps of 5 up to 50. A commander at level 30 reaches slots 0
        // and 1, the equal level included, and slots 2 to 5 are dimmed.
        const double expected = slot < 2 ? 1.0 : DailyBattleSelectWnd::DIMMED_ALPHA;
        EXPECT_EQ(window->icon(slot)->alpha(), expected) << "slot " << slot << ", level " << 25 + 5 * slot;
    }

    // Changes the record in place and raises only the update event, so the open window has to
    // refresh its label without being opened again.
    daily->dailyBattleData[0]->nremaincount = 4;
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_DAILYBATTLE);
    EXPECT_EQ(text(window, "txtcount"), "4 Time(s)");
}

TEST_F(DailyBattleWindowsTest, TheCooldownCountsFromTheLastBattleAndShowsMinutesAndSeconds) {
    // Kind 1 cools down for 600 s after a battle.
    counters(3, 3, 1000);
    const auto window = open(1);
    ASSERT_TRUE(window);
    // The last battle at 1000 plus 600 s ends the cooldown at 1600. At 1475.9 there are 124.1 s
    // left, shown as 02:05, so a started second counts in full. At 1600 nothing is left, and at
    // 2000 the text stays at zero instead of going negative.
    const struct {
        double serverTime;
        const char* shown;
    } cases[] = {{1475.9, "02:05)"}, {1000, "10:00)"}, {1600, "00:00)"}, {2000, "00:00)"}};
    for (const auto& c : cases) {
        // The time arrives by event, so one open window can go through all cases without waiting,
        // even back from 1475.9 to 1000.
        client.container()->dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, c.serverTime);
        EXPECT_EQ(text(window, "txtDowncount"), c.shown) << c.serverTime;
    }
    // 3700 s is 1 h 1 min 40 s, and the minutes start again at each hour: 01, not 61. The closing
    // bracket belongs to the returned text.
    EXPECT_EQ(DailyBattleSelectWnd::cooldownText(3700), "01:40)") << "the hours are left out";
    EXPECT_EQ(DailyBattleSelectWnd::cooldownText(0), "00:00)");
}

TEST_F(DailyBattleWindowsTest, APictureOfTheEnglishEditionsIsTheEnglishFile) {
    const struct {
        const char* language;
        const char* path;
    } cases[] = {{"cn_s", "res/dailybattle/dailybattle_7.png"},
                 {"cn_t", "res/dailybattle/dailybattle_7.png"},
                 {"en", "res/dailybattle/dailybattle_7_en.png"},
                 {"de", "res/dailybattle/dailybattle_7_en.png"},
                 {"es", "res/dailybattle/dailybattle_7_en.png"}};
    for (const auto& c : cases) {
        // iconPath reads the global language on each call, so setting it is enough to switch the
        // file and no window has to be open.
        vexar::GlobalConfig::g_language = c.language;
        EXPECT_EQ(DailyBattleSelectWnd::iconPath(7), c.path) << c.language;
    }
}

TEST_F(DailyBattleWindowsTest, ATappedBattleIsCheckedForLevelThenCountThenTheMechLimit) {
    // The first two rows fail two checks at once and so fix the order: level 20 with none left
    // gets the level message, and none left at 200 mechs gets the count message. Only a count of
    // exactly 0 is used up, as -1 still enters. The mech limit starts at 200: 199 enters without a
    // question, 200 asks first.
    const struct {
        const char* what;
        std::int32_t level;
        std::int32_t left;
        std::size_t mechs;
        const char* alert;
        bool confirmation;
        std::vector<std::int32_t> entered;
    } cases[] = {
        {"below the level with none left", 20, 0, 0, "Commander reaches Lv30 to activate", false, {}},
        {"none left at the mech limit", 40, 0, 200, "Today's times are all used up", false, {}},
        {"a count below 0 passes", 40, -1, 0, nullptr, false, {2}},
        {"199 mechs", 40, 3, 199, nullptr, false, {2}},
        {"200 mechs", 40, 3, 200, "Vexar has reached Max, can't obtain new Vexar, sure to continue?", true, {}},
    };
    for (const auto& c : cases) {
        // Both lists belong to the fixture and would carry the results of the previous row into
        // this one.
        alerts.clear();
        entered.clear();
        counters(c.left, 3);
        player->level = c.level;
        ownMechs(c.mechs);
        const auto window = open(1);
        ASSERT_TRUE(window) << c.what;
        // Button 2 is expected to ask for Lv30 and to enter with the value 2.
        tapBattle(window, 2);
        // For the row that asks for confirmation this list must still be empty: the entry waits
        // for the OK.
        EXPECT_EQ(entered, c.entered) << c.what;
        if (!c.alert) {
            EXPECT_TRUE(alerts.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(alerts.size(), 1u) << c.what;
        EXPECT_EQ(alerts[0].message, c.alert) << c.what;
        EXPECT_EQ(alerts[0].bConfirm, c.confirmation) << c.what;
        if (c.confirmation) {
            // Raises the event stored for OK instead of tapping the box. std::get throws if the
            // alert carries another kind of OK event, which also fails the test.
            std::get<platform::DeferredEvent>(alerts[0].okEvtType).raiseOn(client.container()->dispatcher());
            EXPECT_EQ(entered, std::vector<std::int32_t>{2}) << "the confirmation's OK enters the same battle";
        }
    }
}

TEST_F(DailyBattleWindowsTest, ClosingHidesTheSelectionForTheNextOpening) {
    counters(3, 3);
    const auto window = open(1);
    ASSERT_TRUE(window);
    const auto close = std::dynamic_pointer_cast<platform::Button>(part(window, "btnclose"));
    ASSERT_TRUE(close);
    close->triggered.dispatch(*close);
    client.runFrame();
    EXPECT_FALSE(window->visible());
    EXPECT_EQ(open(2), window) << "the cached window comes back";
    // The window was first opened for kind 1; the id 7 shows that the reused window was filled
    // again with the battles of kind 2.
    EXPECT_EQ(window->battles().front()->id, 7);
}

TEST_F(DailyBattleWindowsTest, TheClosedKindShowsItsNameDaysAndFourMechs) {
    // The names and day lists expected below are the English texts.
    vexar::GlobalConfig::g_language = "en";
    for (const std::int32_t type : {1, 2}) {
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_DAILYBATTLEINFO, type);
        client.runFrame();
        // Both passes look under the same name, so the second one must find the texts of kind 2
        // there and not those left from kind 1.
        const auto window = std::dynamic_pointer_cast<vexar::DailyBattleInfoWnd>(GlobalVar::g_Views["DailyBattleInfoWnd"]);
        ASSERT_TRUE(window);
        EXPECT_EQ(text(window, "txttitle"), type == 1 ? "Song of Blades" : "Soul Of Guns");
        EXPECT_EQ(text(window, "txtinfo"), type == 1
                                               ? "Song of Blades, available every Monday, Wednesday, Friday and Sunday"
                                               : "Soul Of Guns, available every Tuesday, Thursday, Saturday and Sunday");
        for (std::size_t index = 0; index < vexar::DailyBattleInfoWnd::PREVIEW_COUNT; ++index) {
            EXPECT_TRUE(window->icon(index)) << index;
        }
    }
}

} // namespace
} // namespace dailybattletest
