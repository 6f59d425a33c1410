// The floor ranking in the whole client over the tower layout: opened empty the first time and
// filled by the answer, shown from the cache within five minutes and asked anew after, the
// player's place and floor, each row's place, name, floor and level, and the close.
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumRankType.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "protocol/ProtoCodec.h"
#include "protocol/rank.pb.h"
#include "services/ids/RankIds.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/NumberGold.h"
#include "uis/common/SwfHelper.h"
#include "uis/floorbattle/FloorBattleRankItemRenderer.h"
#include "uis/floorbattle/FloorBattleRankWnd.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace towertest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::FloorBattleRankWnd;
using vexar::GlobalVar;

// Each test gets its own started client with a fake game server, the tower layout loaded and the
// clock at 1000, but no window yet. That leaves a test free to call answer() before open(), which
// fills the cache first, or after it, which fills a dialog already on screen.
class FloorBattleRankTest : public testing::Test {
protected:
    void SetUp() override {
        // The request's id is named here so that it lands in the journal, where requests() counts
        // it as "4218".
        client.hear({EnumProto::U2CHANEL_NMID_Rank_Req.name()});
        ASSERT_TRUE(client.startUp());
        gameSocket = &client.connectFakeGameServer();
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        // The deferred event is empty because these tests raise SHOW_FLOORRANK themselves in
        // open(); the loop below only gives the layout group frames to load.
        request->init("floorbattlegroup", platform::DeferredEvent());
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        for (int frame = 0; frame < 20; ++frame) {
            client.runFrame();
        }
        tower = std::make_shared<vexar::ClimbFloorDataVO>();
        // 14 differs from every floor the tests put in a row, so a "14 Floor" on screen can only
        // have come from the tower data.
        tower->nmaxfloor = 14;
        client.container()->find<vexar::BattleModel>()->climbFloorData = tower;
        client.container()->find<vexar::SelfModel>()->playerVO->dbID = 1001;
        // An answer delivered at this time dates the cached list, so its five minutes run up to
        // 1300.
        GlobalVar::g_ServerTime = 1000;
    }
    // The view cache is global and outlives the fixture; left filled, it would hand the next test
    // a window that belongs to a client already destroyed.
    void TearDown() override { GlobalVar::g_Views.clear(); }

    // Gives null when no view is cached under the name or it has another type, so callers assert
    // the result before using it.
    std::shared_ptr<FloorBattleRankWnd> open() {
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_FLOORRANK);
        client.runFrame();
        return std::dynamic_pointer_cast<FloorBattleRankWnd>(GlobalVar::g_Views["FloorBattleRankWnd"]);
    }
    // The floor list of the rows (place, user id, floor), as the game server answers it.
    void answer(const std::vector<std::array<std::int32_t, 3>>& rows) {
        protocol::Channel2U_RankInfo list;
        for (const auto& [rank, user, floor] : rows) {
            auto& row = *list.add_vranks();
            row.set_nranktype(vexar::EnumRankType::ranktype_floor);
            row.set_nrank(rank);
            row.set_nuserdbid(user);
            row.set_strname("Player " + std::to_string(user));
            row.set_nrankvalue(floor);
            // Levels start at 21 for the first place, which keeps them at two digits for the digit
            // count checked in the place test.
            row.set_nuserlv(20 + static_cast<std::uint32_t>(rank));
        }
        list.set_bfinish(1);
        // The frame arrives whether or not a window is open; the frames run afterwards let the
        // client read it and update its rows.
        gameSocket->deliver(testsupport::frameBytes(4219, vexar::ProtoCodec::encode(list)));
        for (int frame = 0; frame < 4; ++frame) {
            client.runFrame();
        }
    }
    // Counts from the start of the client, so a test that opens the window more than once compares
    // the count before and after.
    std::size_t requests() const {
        const auto& journal = client.journal();
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), "4218"));
    }
    static std::string text(const std::shared_ptr<platform::DisplayObject>& root, std::string_view name) {
        const auto field =
            std::dynamic_pointer_cast<platform::TextField>(vexar::SwfHelper::getInstance().getChildByName(root, name));
        // A missing field reads as "(none)" and not as an empty string, so a check for blank text
        // fails when the field itself is absent.
        return field ? field->text() : "(none)";
    }
    static std::shared_ptr<vexar::FloorBattleRankItemRenderer> row(const FloorBattleRankWnd& window, int index) {
        return std::dynamic_pointer_cast<vexar::FloorBattleRankItemRenderer>(window.list()->rendererAt(index));
    }
    // The row's skin, its first child.
    static std::shared_ptr<platform::DisplayObject> skin(const std::shared_ptr<vexar::FloorBattleRankItemRenderer>& row) {
        return row ? row->getChildAt(0) : nullptr;
    }

    testsupport::ClientHarness client;
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::ClimbFloorDataVO> tower;
};

TEST_F(FloorBattleRankTest, TheFirstOpeningShowsTheEmptyDialogAsksAndFillsWithTheAnswer) {
    const auto window = open();
    // The window has to be on the stage before any answer exists: it opens with an empty list and
    // sends one request.
    ASSERT_TRUE(window && window->stage());
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(window->list()->dataProvider()->length(), 0);
    EXPECT_EQ(text(window->getChildAt(0), "txtRank"), "") << "the layout's own text";

    answer({{1, 2001, 37}, {2, 1001, 20}});
    EXPECT_EQ(window->list()->dataProvider()->length(), 2);
    EXPECT_EQ(text(window->getChildAt(0), "txtRank"), "2") << "the player's own place";
    EXPECT_EQ(text(window->getChildAt(0), "txtBattleLv"), "14 Floor") << "the tower's best floor, not the row's";
    ASSERT_TRUE(row(*window, 0));
    EXPECT_EQ(text(skin(row(*window, 0)), "txtBattleLv"), "37 Floor");
    EXPECT_EQ(text(skin(row(*window, 0)), "txtName"), "Player 2001");
}

// The row carries a signed -5 while the player record holds what playerIdOf makes of it, and the
// two must still match. The place shown is 3 although the row is second in the list, so it comes
// from the row's rank and not from its position.
TEST_F(FloorBattleRankTest, APlayerWhoseIdTheServerSendsAsANegativeNumberFindsTheirOwnPlace) {
    // The login answer's sint32 -5, as the player record keeps it.
    client.container()->find<vexar::SelfModel>()->playerVO->dbID = vexar::playerIdOf(std::int32_t{-5});
    const auto window = open();
    ASSERT_TRUE(window);

    answer({{1, 2001, 37}, {3, -5, 20}});

    EXPECT_EQ(text(window->getChildAt(0), "txtRank"), "3");
}

TEST_F(FloorBattleRankTest, APlayerOffTheListSeesSoAndTheTowersBestFloor) {
    // Answered before opening, so the window takes its rows from the cache; player 1001 is not
    // among them.
    answer({{1, 2001, 37}});
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(text(window->getChildAt(0), "txtRank"), "Not on the List");
    EXPECT_EQ(text(window->getChildAt(0), "txtBattleLv"), "14 Floor");
}

TEST_F(FloorBattleRankTest, TheTopThreeShowTheirPlaceFramesAndTheOthersTheirNumber) {
    answer({{1, 2001, 40}, {2, 2002, 30}, {3, 2003, 20}, {4, 2004, 10}});
    const auto window = open();
    ASSERT_TRUE(window);
    // Frames count from 0, so place 1 is frame 0 and place 4 is frame 3. The first three leave the
    // number blank because the frame itself shows the place.
    const struct {
        int frame;
        const char* place;
    } cases[] = {{0, ""}, {1, ""}, {2, ""}, {3, "4"}};
    for (int index = 0; index < 4; ++index) {
        const auto shown = row(*window, index);
        ASSERT_TRUE(shown) << index;
        const auto background = std::dynamic_pointer_cast<platform::MovieClip>(
            vexar::SwfHelper::getInstance().getChildByName(skin(shown), "mcBg"));
        ASSERT_TRUE(background);
        EXPECT_EQ(background->currentFrame(), cases[index].frame) << index;
        EXPECT_EQ(text(skin(shown), "txtRank"), cases[index].place) << index;
        EXPECT_EQ(shown->levelDigits()->vecNum().size(), 2u) << "the level in digits";
    }
}

TEST_F(FloorBattleRankTest, ACachedListIsShownWithoutAskingForFiveMinutes) {
    answer({{1, 2001, 37}});
    const struct {
        double serverTime;
        // The limit is inclusive: at 1300 the list is exactly 300 seconds old and nothing is
        // asked, at 1301 one request goes out. The cached row is expected in both cases, so asking
        // anew must not blank the list.
        std::size_t requests;
    } cases[] = {{1300, 0}, {1301, 1}};
    for (const auto& c : cases) {
        const std::size_t before = requests();
        GlobalVar::g_ServerTime = c.serverTime;
        const auto window = open();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->list()->dataProvider()->length(), 1) << "the cached rows at once";
        EXPECT_EQ(requests() - before, c.requests) << c.serverTime;
    }
}

TEST_F(FloorBattleRankTest, ClosingHidesTheWindowForReuse) {
    answer({{1, 2001, 37}});
    const auto window = open();
    ASSERT_TRUE(window);
    const auto close = std::dynamic_pointer_cast<platform::Button>(window->getChildByName("btnclose"));
    ASSERT_TRUE(close);
    // The button's signal is raised directly, without a simulated touch.
    close->triggered.dispatch(*close);
    client.runFrame();
    EXPECT_FALSE(window->visible());
    EXPECT_EQ(GlobalVar::g_Views["FloorBattleRankWnd"], window) << "kept in the cache";
    // The same pointer has to come back: reopening shows the hidden window again and makes no
    // second one.
    EXPECT_EQ(open(), window);
    EXPECT_TRUE(window->visible());
}

} // namespace
} // namespace towertest
