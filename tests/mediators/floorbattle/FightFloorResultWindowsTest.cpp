// The tower's result windows in the whole client, opened as a tower fight's end opens them: the
// victory window's gains and award cells, drawn again when the floor's award arrives; the defeat
// window's conditions by the floor's win type; the opening; the way back from either.
#include "common/LoadGroupVO.h"
#include "configs/FloorBattleConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightResult.h"
#include "enums/EnumFightType.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/FloorBattleVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/signal/Connection.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/activity/ShowActivityParam.h"
#include "uis/common/SwfHelper.h"
#include "uis/floorbattle/FightFloorLoseWnd.h"
#include "uis/floorbattle/FightFloorWinWnd.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace towertest {
namespace {

using vexar::EnumEventType;
using vexar::FightResultVO;
using vexar::GlobalVar;

// Builds the result of a tower fight with the given outcome. With 0 awards the gains are not set
// either, which is how a fight ends before the server's award is there; with awards the gains are
// fixed at 50 and 200, and count is the amount of each item.
std::shared_ptr<FightResultVO> towerResult(std::int32_t outcome, std::size_t awards = 0, std::int32_t count = 1) {
    auto result = std::make_shared<FightResultVO>(vexar::EnumFightType::CLIMBFLOOR);
    result->result = outcome;
    if (awards > 0) {
        result->yueli = 50;
        result->silver = 200;
        // The list is optional and has to be created before anything is added. With 0 awards it
        // stays unset, which is not the same as an empty list.
        result->vecAward.emplace();
        for (std::size_t i = 0; i < awards; ++i) {
            auto item = std::make_shared<vexar::ItemBaseVO>();
            item->name = "Chip " + std::to_string(i + 1);
            result->vecAward->push_back({item->name, count, "res/item/item3003.png", "Item3003", item, std::nullopt});
        }
    }
    return result;
}

// Ends tower fights in a whole client. Tests choose the floor through tower, the units left
// through survivors and the table's numbers through floors, then call endFight, which opens the
// window that the result calls for. loads keeps each load request as text.
class FightFloorResultWindowsTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to be set before startUp, which is the point where the hook is run.
        client.beforeStartUp = [this](platform::Container& container) {
            listeners += container.dispatcher().addEventListener(EnumEventType::LOADGROUP.name(),
                                                                 [this](const platform::Event& e) {
                                                                     // Turned into text inside the listener, because a
                                                                     // load request can be a borrowed pool object whose
                                                                     // fields change once it is used again.
                                                                     loads.push_back(chain(**e.as(EnumEventType::LOADGROUP)));
                                                                 });
        };
        ASSERT_TRUE(client.startUp());
        client.connectFakeGameServer();
        loadFightLayouts();
        fight = client.container()->find<vexar::FightModel>();
        tower = std::make_shared<vexar::ClimbFloorDataVO>();
        // Puts the test's own object into the model, so that setting tower->nculfloor later
        // chooses the floor that the client sees.
        client.container()->find<vexar::BattleModel>()->climbFloorData = tower;
        player = client.container()->find<vexar::SelfModel>()->playerVO;
        floors = client.container()->find<vexar::FloorBattleConfig>();
    }
    // The view table is global, so windows left in it would still be there for the client of the
    // next test.
    void TearDown() override { GlobalVar::g_Views.clear(); }

    // The chain a load request starts, link by link, as it stands when it is raised.
    static std::string chain(const vexar::LoadGroupVO& request) {
        std::string links = request.groupName + " > " + request.evtAfterLoading.type();
        // as gives null when the following event is of another type, and the request carried by
        // SHOW_CITY can itself be null; in both cases the chain ends here.
        if (const auto* city = request.evtAfterLoading.as(EnumEventType::SHOW_CITY); city && *city) {
            links += " | " + chain(**city);
        }
        // An activity adds its index and then, if it carries a further load, that load's own
        // chain, for example "vipgroup > SHOW_ACTIVITY 6 | floorbattlegroup > SHOW_FLOORBATTLE".
        if (const auto* activity = request.evtAfterLoading.as(EnumEventType::SHOW_ACTIVITY)) {
            links += " " + std::to_string(activity->idx);
            if (activity->group) {
                links += " | " + chain(*activity->group);
            }
        }
        return links;
    }
    void loadFightLayouts() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        // The empty event means that nothing is raised when this load is done.
        request->init("fightgroup", platform::DeferredEvent());
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // Loading is spread over frames, so the client is given 20 of them before a test needs the
        // layouts.
        for (int frame = 0; frame < 20; ++frame) {
            client.runFrame();
        }
        // Drops the request made here and those of the start-up, so that a test begins with an
        // empty list.
        loads.clear();
    }
    // The end of a tower fight's playback with that result: the window it opens.
    template <typename Window> std::shared_ptr<Window> endFight(const std::shared_ptr<FightResultVO>& result) {
        fight->fightResult = result;
        // With no attacks in the list and the position at 0 there is nothing left to play, so the
        // next SHOW_ONE_ATTACK ends the fight at once and the result decides which window opens.
        fight->vecFight.clear();
        fight->currFight = 0;
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_ONE_ATTACK);
        client.runFrame();
        // Gives null when the fight opened the other window, which is how a wrong choice shows up
        // in the tests.
        return find<Window>();
    }
    // The shown window of the class anywhere on the stage (modal windows sit on their own layer).
    template <typename Window> std::shared_ptr<Window> find() {
        return findBelow<Window>(client.engine().stage());
    }
    template <typename Window> static std::shared_ptr<Window> findBelow(platform::DisplayObjectContainer& container) {
        // Searches depth first in child order and returns the first match. Of two windows of one
        // class it would return the earlier one, so a loop over cases has to remove each window
        // before it opens the next.
        for (int index = 0; index < container.numChildren(); ++index) {
            const auto child = container.getChildAt(index);
            if (auto window = std::dynamic_pointer_cast<Window>(child)) {
                return window;
            }
            if (const auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) {
                if (auto window = findBelow<Window>(*inner)) {
                    return window;
                }
            }
        }
        return nullptr;
    }
    static std::shared_ptr<platform::DisplayObject> part(const std::shared_ptr<platform::DisplayObject>& root,
                                                         std::string_view path) {
        return vexar::SwfHelper::getInstance().getChildByName(root, path);
    }
    static std::string text(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(root, path));
        // The marker tells a missing field from an empty one.
        return field ? field->text() : "(none)";
    }
    static bool visible(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
        const auto found = part(root, path);
        // A missing part counts as not visible, so expecting false here does not prove that the
        // part exists.
        return found && found->visible();
    }
    // The dialog: the window's first child.
    template <typename Window> static std::shared_ptr<platform::DisplayObject> dialog(const std::shared_ptr<Window>& w) {
        return w->getChildAt(0);
    }
    void confirm(const std::shared_ptr<platform::DisplayObject>& dialogRoot) {
        // Both result windows name their button btnmiddle, so this serves either. The signal is
        // fired directly, without a hit test.
        const auto button = std::dynamic_pointer_cast<platform::Button>(part(dialogRoot, "btnmiddle"));
        ASSERT_TRUE(button);
        button->triggered.dispatch(*button);
        client.runFrame();
    }
    void survivors(int count) {
        // Empties all slots first, so that survivors(0) after survivors(3) leaves nobody from the
        // case before. The count must not be larger than the troop's number of slots, as it is
        // used as an index below.
        for (std::size_t slot = 0; slot < player->troopVec1.size(); ++slot) {
            player->troopVec1[slot] = nullptr;
        }
        for (int unit = 0; unit < count; ++unit) {
            player->troopVec1[static_cast<std::size_t>(unit)] = std::make_shared<vexar::VexarWithPilotVO>();
            player->troopVec1[static_cast<std::size_t>(unit)]->currHP = 10;
        }
    }

    testsupport::ClientHarness client;
    std::shared_ptr<vexar::FightModel> fight;
    std::shared_ptr<vexar::ClimbFloorDataVO> tower;
    std::shared_ptr<vexar::PlayerVO> player;
    std::shared_ptr<vexar::FloorBattleConfig> floors;
    std::vector<std::string> loads;
    platform::ConnectionBag listeners;
};

TEST_F(FightFloorResultWindowsTest, AWonFloorOpensTheVictoryWindowEmptyUntilTheAwardArrives) {
    // No awards are passed, so the window opens with nothing to show and both gains have to read
    // 0.
    const auto window = endFight<vexar::FightFloorWinWnd>(towerResult(vexar::EnumFightResult::fightret_win));
    ASSERT_TRUE(window);
    EXPECT_EQ(find<vexar::FightFloorLoseWnd>(), nullptr);
    EXPECT_EQ(text(dialog(window), "spYueli.txtnum"), "0");
    EXPECT_EQ(text(dialog(window), "sprSilver.txtnum"), "0");
    EXPECT_FALSE(window->items()->visible()) << "no items before the award";

    // The award comes by its own event while the window is open. The checks below use the same
    // window object, so it has to redraw itself and not be replaced.
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_FIGHTRESULT,
                                              towerResult(vexar::EnumFightResult::fightret_win, 1));
    EXPECT_EQ(text(dialog(window), "spYueli.txtnum"), "50");
    EXPECT_EQ(text(dialog(window), "sprSilver.txtnum"), "200");
    EXPECT_TRUE(window->items()->visible());
    EXPECT_EQ(text(window->items(), "item1.txtname"), "Chip 1") << "a single item by its name alone";
    ASSERT_TRUE(window->icon(0)) << "the cell's icon";
}

TEST_F(FightFloorResultWindowsTest, TheAwardCellsFollowTheNumberOfItems) {
    // Frames count from 0, so one item uses frame 0, two use frame 1 and four use frame 3. Six
    // items stay at frame 3 and only four cells are shown. The amount is added to the name only
    // above 1: an amount of 3 gives "Chip 1x3", an amount of 1 leaves "Chip 1".
    const struct {
        std::size_t awards;
        std::int32_t count;
        int frame;
        std::size_t cellsShown;
        const char* firstName;
    } cases[] = {{1, 3, 0, 1, "Chip 1x3"}, {2, 1, 1, 2, "Chip 1"}, {4, 2, 3, 4, "Chip 1x2"}, {6, 1, 3, 4, "Chip 1"}};
    for (const auto& c : cases) {
        // Here the award is already in the result when the window opens, so the cells must be
        // drawn without an update event.
        const auto window = endFight<vexar::FightFloorWinWnd>(towerResult(vexar::EnumFightResult::fightret_win, c.awards, c.count));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->items()->currentFrame(), c.frame) << c.awards;
        std::size_t shown = 0;
        for (int cell = 1; cell <= 4; ++cell) {
            // A cell that the current frame does not have is not found and counts as hidden, so
            // all four names can be asked for in every case.
            shown += visible(window->items(), "item" + std::to_string(cell)) ? 1 : 0;
        }
        EXPECT_EQ(shown, c.cellsShown) << c.awards;
        EXPECT_EQ(text(window->items(), "item1.txtname"), c.firstName) << c.awards;
        // Takes the window off the stage, or find could return this one again in the next case.
        client.viewManager()->removeView(window, vexar::TQViewManager::UI_LAYER, {.release = true});
    }
}

TEST_F(FightFloorResultWindowsTest, TheDefeatWindowMarksTheFloorsConditions) {
    struct Case {
        std::int32_t winType;
        std::int32_t outcome;
        int survive;
        int state1;
        const char* verdict1;
        bool secondRow;
        const char* label2;
    };
    // Frame 0 of the state clip goes with "Finished" and frame 1 with "Failed". Win type 1 has a
    // single row, failed even with 3 units left. For type 2 the first row follows the survivors: 3
    // finish it, 0 fail it. For type 3 one survivor finishes the first row, while the second asks
    // for 3.
    const Case cases[] = {
        {1, vexar::EnumFightResult::fightret_lose, 3, 1, "Failed", false, ""},
        {2, vexar::EnumFightResult::fightret_lose, 3, 0, "Finished", true, "No More Than 3 Round(s)"},
        {2, vexar::EnumFightResult::fightret_lose, 0, 1, "Failed", true, "No More Than 3 Round(s)"},
        {3, vexar::EnumFightResult::fightret_draw, 1, 0, "Finished", true, "Have 3 Vexar survive"},
    };
    for (const auto& c : cases) {
        // The sample floors turn by win type: floor 1 every enemy, 2 within rounds, 3 survivors.
        tower->nculfloor = c.winType;
        // Sets the number that the second label shows, as in "No More Than 3 Round(s)". The win
        // type serves as the floor's id here, so floors 1 to 3 must be in the sample table.
        floors->getFloorBattleByID(c.winType)->param = 3;
        // The survivors and the floor have to be set before endFight, because nothing refreshes
        // the defeat window after it has opened.
        survivors(c.survive);
        const auto window = endFight<vexar::FightFloorLoseWnd>(towerResult(c.outcome));
        ASSERT_TRUE(window) << c.winType;
        const auto root = dialog(window);
        const auto state1 = std::dynamic_pointer_cast<platform::MovieClip>(part(root, "mcState1"));
        ASSERT_TRUE(state1);
        EXPECT_EQ(state1->currentFrame(), c.state1) << c.winType << " " << c.survive;
        EXPECT_EQ(text(root, "txtFinally1"), c.verdict1) << c.winType << " " << c.survive;
        // These four parts make up the second row and must appear or vanish together; win type 1
        // hides them all.
        for (const char* name : {"txtName2", "mcState2", "txtFinally2", "heng"}) {
            EXPECT_EQ(visible(root, name), c.secondRow) << name << " " << c.winType;
        }
        if (c.secondRow) {
            EXPECT_EQ(text(root, "txtName2"), c.label2);
            EXPECT_EQ(text(root, "txtFinally2"), "Failed") << "the second condition always fails";
            const auto field = std::dynamic_pointer_cast<platform::TextField>(part(root, "txtFinally2"));
            EXPECT_EQ(field->colour(), vexar::FightFloorLoseWnd::FAIL_COLOUR);
        }
        client.viewManager()->removeView(window, vexar::TQViewManager::UI_LAYER, {.release = true});
    }
}

TEST_F(FightFloorResultWindowsTest, AFloorMissingFromTheTableShowsOneFailedRow) {
    // An id outside the table leaves no win type to go by. The two survivors would finish the
    // first row of a floor of type 3, so "Failed" shows that they do not count here.
    tower->nculfloor = 999;
    survivors(2);
    const auto window = endFight<vexar::FightFloorLoseWnd>(towerResult(vexar::EnumFightResult::fightret_lose));
    ASSERT_TRUE(window);
    EXPECT_EQ(text(dialog(window), "txtFinally1"), "Failed");
    EXPECT_FALSE(visible(dialog(window), "txtName2"));
}

// Each outcome in a client of its own.
class FightFloorResultReturnTest : public FightFloorResultWindowsTest,
                                   public testing::WithParamInterface<std::int32_t> {};

TEST_P(FightFloorResultReturnTest, TheWindowGrowsFromTheCentreAndLeadsBackThroughTheCityToTheTower) {
    const std::int32_t outcome = GetParam();
    tower->nculfloor = 1;
    const bool won = outcome == vexar::EnumFightResult::fightret_win;
    // The two branches give pointers to different classes, so both are cast to their common base.
    // A null from endFight stays null through the cast and is caught by the assert.
    const std::shared_ptr<vexar::BaseWnd> window =
        won ? std::static_pointer_cast<vexar::BaseWnd>(endFight<vexar::FightFloorWinWnd>(towerResult(outcome)))
            : std::static_pointer_cast<vexar::BaseWnd>(endFight<vexar::FightFloorLoseWnd>(towerResult(outcome)));
    ASSERT_TRUE(window);
    const auto root = window->getChildAt(0);
    EXPECT_LT(root->scaleX(), 0.1) << "the opening starts from nothing";
    // A dialog scaled down to almost nothing has to be moved towards the middle to look centred,
    // so x starts large and falls to 0 as the scale grows to 1.
    EXPECT_GT(root->x(), 400);
    // Lets the opening run to its end; the exact values 1 and 0 below hold only once it has
    // finished.
    for (int frame = 0; frame < 70; ++frame) {
        client.runFrame(16);
    }
    EXPECT_DOUBLE_EQ(root->scaleX(), 1);
    EXPECT_DOUBLE_EQ(root->x(), 0);
    EXPECT_DOUBLE_EQ(root->y(), 0);

    // Forgets the loads made so far, so that the first entry is the request raised by the button.
    loads.clear();
    confirm(root);
    EXPECT_EQ(window->stage(), nullptr) << "closed";
    ASSERT_FALSE(loads.empty());
    // Read from left to right: the city's group is loaded, SHOW_CITY carries the load of vipgroup,
    // and its SHOW_ACTIVITY 6 carries the load of the tower's group, which ends in
    // SHOW_FLOORBATTLE. Only the first request is compared, since it already holds the whole way
    // back and its later links may raise loads of their own.
    EXPECT_EQ(loads[0], "citygroup > SHOW_CITY | vipgroup > SHOW_ACTIVITY 6 | floorbattlegroup > SHOW_FLOORBATTLE");
}

// A victory and a defeat must lead back by the same chain, so one expected text serves both.
INSTANTIATE_TEST_SUITE_P(WonAndLost, FightFloorResultReturnTest,
                         testing::Values(vexar::EnumFightResult::fightret_win, vexar::EnumFightResult::fightret_lose));

} // namespace
} // namespace towertest
