// The tower window in the whole client over the sample floors (1 to 15, three mechs each, every
// fifth floor a weapon besides its items): the floor and tier shown for the current floor, the
// arrows, the tries, the countdown of an auto-climb, and what the auto, challenge and reset
// buttons ask for.
#include "common/ClimbFloorReqVO.h"
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/signal/Connection.h"
#include "services/ids/FloorBattleIds.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/SwfHelper.h"
#include "uis/floorbattle/FloorBattleWnd.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace towertest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::FloorBattleWnd;
using vexar::GlobalVar;

// The tests steer the window through the shared tower record and read back two logs: alerts holds
// the dialogs it raised, asked the requests it sent. A changed tower field reaches the display
// through refresh(), while the buttons look at the record when they are tapped.
class FloorBattleWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The listeners go in through the hook that startUp() is given, so they have to be set
        // before that call.
        client.beforeStartUp = [this](platform::Container& container) {
            auto& dispatcher = container.dispatcher();
            listeners += dispatcher.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& e) {
                // The message is copied out of the event, so the log keeps its text and its OK
                // event whatever happens to the dispatched object later.
                alerts.push_back(**e.as(EnumEventType::SHOW_ALERT));
            });
            listeners += dispatcher.addEventListener(EnumProto::U2CHANEL_NMID_ClimbFloor.name(),
                                                     [this](const platform::Event& e) {
                                                         const auto& climb = *e.as(EnumProto::U2CHANEL_NMID_ClimbFloor);
                                                         // Logged as id, mode and floor, so a challenge of
                                                         // floor 3 in mode 1 reads "4434 1 3".
                                                         asked.push_back("4434 " + std::to_string(climb.mode) + " " +
                                                                         std::to_string(climb.floorid));
                                                     });
            for (const auto& id : {EnumProto::U2CHANEL_NMID_AutoFloorAward.name(),
                                   EnumProto::U2CHANEL_NMID_StopAutoFloor.name(),
                                   EnumProto::U2CHANEL_NMID_ResetClimbFloor.name(), EnumEventType::SHOW_FLOORRANK.name()}) {
                // For these the event's type alone is logged, which gives entries such as "4438"
                // or "SHOW_FLOORRANK".
                listeners += dispatcher.addEventListener(id, [this](const platform::Event& e) { asked.push_back(e.type); });
            }
        };
        ASSERT_TRUE(client.startUp());
        client.connectFakeGameServer();
        tower = std::make_shared<vexar::ClimbFloorDataVO>();
        // Floor 3 of a best 12 leaves floors to climb automatically, and one reset and two tries
        // are left, so each button starts out with something to do. Tests change single fields
        // from here.
        tower->nculfloor = 3;
        tower->nmaxfloor = 12;
        tower->nresetremain = 1;
        tower->ntryremain = 2;
        tower->nmode = 1;
        client.container()->find<vexar::BattleModel>()->climbFloorData = tower;
    }
    // The cached views are global and would otherwise carry this client's window into the next
    // test.
    void TearDown() override { GlobalVar::g_Views.clear(); }

    std::shared_ptr<FloorBattleWnd> open() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        // The show event is deferred until the layout group has loaded, so the window appears some
        // frames later and open() runs frames until it is cached.
        request->init("floorbattlegroup", platform::DeferredEvent(EnumEventType::SHOW_FLOORBATTLE));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // Asking contains first keeps the lookup by name to an entry that exists; a null entry
        // still counts as not yet open.
        client.runUntil([] { return GlobalVar::g_Views.contains("FloorBattleWnd") && GlobalVar::g_Views["FloorBattleWnd"]; });
        return std::dynamic_pointer_cast<FloorBattleWnd>(GlobalVar::g_Views["FloorBattleWnd"]);
    }
    // Looks inside each direct child in turn and returns the first match, or null when none has
    // the name, so callers need not know which part of the window holds it.
    std::shared_ptr<platform::DisplayObject> part(const std::shared_ptr<FloorBattleWnd>& window, const std::string& name) {
        for (int index = 0; index < window->numChildren(); ++index) {
            if (const auto found = vexar::SwfHelper::getInstance().getChildByName(window->getChildAt(index), name)) {
                return found;
            }
        }
        return nullptr;
    }
    std::string text(const std::shared_ptr<FloorBattleWnd>& window, const std::string& name) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(window, name));
        return field ? field->text() : "<none>";
    }
    void tap(const std::shared_ptr<FloorBattleWnd>& window, const std::string& name) {
        const auto button = std::dynamic_pointer_cast<platform::Button>(part(window, name));
        // The assertion leaves only this helper: a missing button fails the test, but the test's
        // remaining lines still run.
        ASSERT_TRUE(button) << name;
        button->triggered.dispatch(*button);
        client.runFrame();
    }
    // No frame is run, and the tests read the window straight afterwards, so the update has to
    // happen within the dispatch.
    void refresh() { client.container()->dispatcher().dispatch(EnumEventType::UPDATE_FLOORDATA); }

    testsupport::ClientHarness client;
    std::shared_ptr<vexar::ClimbFloorDataVO> tower;
    std::vector<vexar::MessageVO> alerts;
    std::vector<std::string> asked;
    // Declared last and so destroyed first, before the logs its callbacks write to and the client
    // they listen on.
    platform::ConnectionBag listeners;
};

TEST_F(FloorBattleWindowTest, TheCurrentFloorPicksItsTierAndTheArrowsStepByFive) {
    const auto window = open();
    ASSERT_TRUE(window);
    const struct {
        std::int32_t floor;
        std::int32_t tier;
        const char* last;
        const char* next;
    } cases[] = {{1, 5, "", "Floor 10 Awards"}, {5, 5, "", "Floor 10 Awards"}, {6, 10, "Floor 5 Awards", "Floor 15 Awards"},
                 {15, 15, "Floor 10 Awards", ""}};
    for (const auto& c : cases) {
        tower->nculfloor = c.floor;
        refresh();
        EXPECT_EQ(window->tier(), c.tier) << "floor " << c.floor;
        EXPECT_EQ(text(window, "txtName"), "Floor " + std::to_string(c.floor));
        EXPECT_EQ(text(window, "txtLastAward"), c.last) << "floor " << c.floor;
        EXPECT_EQ(text(window, "txtNextAward"), c.next) << "floor " << c.floor;
    }
    tap(window, "btn_next");
    EXPECT_EQ(window->tier(), 15) << "no tier past the last floor";
    tap(window, "btn_prev");
    EXPECT_EQ(window->tier(), 10);

    // Floor 16 lies past the table, so the name stays at 15 while the tier goes one step beyond;
    // that is why the previous arrow lands on 15 and not on 10.
    tower->nculfloor = 16;
    refresh();
    EXPECT_EQ(text(window, "txtName"), "Floor 15") << "past the last floor the last one shows";
    tap(window, "btn_prev");
    EXPECT_EQ(window->tier(), 15) << "back to the last real tier";
}

TEST_F(FloorBattleWindowTest, TheConditionTriesAndChallengeFollowTheState) {
    const auto window = open();
    ASSERT_TRUE(window);
    const struct {
        std::int32_t floor;
        std::int32_t tries;
        std::int32_t mode;
        const char* condition;
        bool first;
        bool second;
        bool challenge;
    } cases[] = {{1, 3, 1, "Destroy All Enemies", true, true, true},
                 {2, 1, 2, "Destroy all enemies in 5 Round(s)", true, false, true},
                 {3, 0, 0, "Destroy all enemies and survive 3 Vexar", false, false, false}};
    for (const auto& c : cases) {
        tower->nculfloor = c.floor;
        tower->ntryremain = c.tries;
        tower->nmode = c.mode;
        refresh();
        EXPECT_EQ(text(window, "txtInfo"), c.condition) << "floor " << c.floor;
        EXPECT_EQ(part(window, "imgTry1")->visible(), c.first) << c.tries << " tries";
        EXPECT_EQ(part(window, "imgTry2")->visible(), c.second) << c.tries << " tries";
        EXPECT_EQ(part(window, "btnChallenge")->visible(), c.challenge) << "mode " << c.mode;
    }
}

TEST_F(FloorBattleWindowTest, TheCountdownShowsWhileTheAutoClimbRuns) {
    tower->nmode = 0;
    tower->nautobegintime = 1000;
    tower->nautobeginfloor = 10;
    tower->nmaxfloor = 12;
    const auto window = open();
    ASSERT_TRUE(window);
    // Ten seconds after the start at 1000 the text shows 50 left, so the climb ends at 1060; at
    // exactly that time the countdown is already hidden.
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, 1010.0);
    EXPECT_TRUE(part(window, "txtDowncount")->visible());
    EXPECT_EQ(text(window, "txtDowncount"), "Wipe In Progress\n00:00:50");
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, 1060.0);
    EXPECT_FALSE(part(window, "txtDowncount")->visible());
}

TEST_F(FloorBattleWindowTest, AConfirmedResetWaitsForItsAnswerBeforeTheButtonAsksAgain) {
    const auto window = open();
    ASSERT_TRUE(window);
    // Taps reset and then raises the event stored for the alert's OK button, as confirming the
    // dialog would.
    const auto confirmReset = [&] {
        tap(window, "btnReset");
        ASSERT_FALSE(alerts.empty());
        std::get<platform::DeferredEvent>(alerts.back().okEvtType).raiseOn(client.container()->dispatcher());
    };
    confirmReset();
    ASSERT_EQ(asked, std::vector<std::string>{"4438"});
    const auto shown = alerts.size();
    tap(window, "btnReset");
    EXPECT_EQ(alerts.size(), shown) << "no second confirmation while the paid reset waits";

    // Ends the wait that the confirmed reset began; only then does the button bring up its
    // confirmation again.
    client.container()->dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    confirmReset();
    EXPECT_EQ(asked, (std::vector<std::string>{"4438", "4438"})) << "the answer came: a reset may be asked again";
}

TEST_F(FloorBattleWindowTest, TheButtonsAskForWhatTheStateAllows) {
    const auto window = open();
    ASSERT_TRUE(window);
    tap(window, "btnChallenge");
    tap(window, "btnAuto");
    // The same button sends a different request for each state: "4434 0 0" in mode 1, "4455" in
    // mode 0, and "4451" once baward is false. No refresh is needed between the taps.
    tower->nmode = 0;
    tap(window, "btnAuto");
    tower->baward = false;
    tap(window, "btnAuto");
    tap(window, "btnRank");
    EXPECT_EQ(asked, (std::vector<std::string>{"4434 1 3", "4434 0 0", "4455", "4451", "SHOW_FLOORRANK"}));
    EXPECT_TRUE(alerts.empty());

    asked.clear();
    tower->baward = true;
    tower->nmode = 1;
    // The current floor now equals the best floor of 12, so no floor is left to wipe and an alert
    // takes the place of the request.
    tower->nculfloor = 12;
    tap(window, "btnAuto");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "There is no campaign to wipe");
    EXPECT_TRUE(asked.empty());

    tap(window, "btnReset");
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_TRUE(alerts[1].bConfirm);
    EXPECT_EQ(alerts[1].message, "Sure to reset?");
    // The reset goes out only when the alert's stored event is raised; the tap alone just asks for
    // confirmation.
    std::get<platform::DeferredEvent>(alerts[1].okEvtType).raiseOn(client.container()->dispatcher());
    EXPECT_EQ(asked, std::vector<std::string>{"4438"});

    // Without this the window would still be waiting for the reset above, and the next tap would
    // raise no alert at all.
    client.container()->dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    tower->nresetremain = 0;
    tap(window, "btnReset");
    ASSERT_EQ(alerts.size(), 3u);
    EXPECT_EQ(alerts[2].message, "Today's reset times are all used up");
    // Still the one confirmed reset: with none remaining, the tap brings the message and sends
    // nothing.
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
} // namespace towertest
