// The arena window in the whole client over the sample tables and layouts: opened as the city's
// arena button opens it, its header and function button after the count and the cooldown, the
// countdown, the challengers, the confirmations with their prices in every edition, and the
// events its buttons raise.
#include "uis/arena/ArenaWnd.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/ArenaModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/ChallengerVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/log/Log.h"
#include "protocol/ProtoCodec.h"
#include "protocol/arena.pb.h"
#include "services/ids/ArenaIds.h"
#include "support/ChildPath.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/ZlibXmlBuilder.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace arenawndtest {
namespace {

using vexar::ArenaWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// One client with its recorders and the helpers that act on it. The order is construct, start(),
// set the models a test needs, then open(), since the first drawing reads the models. The
// listeners capture this object, so it has to stay where it was built.
class ArenaClient {
public:
    explicit ArenaClient(std::string language = "en", bool audit = false) {
        client.language = std::move(language);
        client.audit = audit;
        // Installed before start-up so events raised while the client starts are recorded too;
        // tests that compare the raised list clear it first.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
    }

    bool start() {
        if (!client.startUp()) {
            return false;
        }
        gameSocket = &client.connectFakeGameServer();
        arena = client.container()->find<vexar::ArenaModel>();
        player = client.container()->find<vexar::SelfModel>()->playerVO;
        // Server time 10000 is the base the cooldowns in these tests are counted from: a pktime of
        // 10300 is 300 seconds ahead, and 0 has long passed. With five challenges left the window
        // starts in change mode.
        client.container()->find<vexar::PingModel>()->initServerTime(10000);
        player->pkcount = 5;
        player->pktime = 0;
        return true;
    }

    // As the city's arena button: the arena's layouts loaded, then the window.
    bool open() {
        // The window event is deferred behind the group load, so the wait covers both; the window
        // counts as open only when it is on the stage, not merely cached.
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_ARENA));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        return client.runUntil([this] { return window() && window()->stage(); });
    }

    std::shared_ptr<ArenaWnd> window() const { return vexar::cachedWindow<ArenaWnd>(); }

    // A part of the window: a child of the window or of its layout sprite.
    std::shared_ptr<platform::DisplayObject> part(const std::string& name) const {
        // Names are tried on the window itself first and then inside the layout sprite, whose own
        // name comes from getResName, so tests need not know where a part sits.
        if (auto direct = testsupport::childAt(window(), name)) {
            return direct;
        }
        return testsupport::childAt(window(), window()->getResName("spr_arena") + "." + name);
    }
    std::string text(const std::string& name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(name));
        return field ? field->text() : "<missing " + name + ">";
    }
    // A part that does not exist counts as not shown, so a false here does not prove that it was
    // built and hidden.
    bool shown(const std::string& name) const {
        const auto found = part(name);
        return found && found->visible();
    }
    std::string funcCaption() const {
        // The caption sits in the button's up skin, not in the button itself, and a missing one
        // gives a marker text that no edition expects.
        const auto button = std::dynamic_pointer_cast<platform::Button>(part("btnfunc"));
        const auto caption =
            button ? testsupport::childAs<platform::TextField>(button->upSkin(), "txtname") : nullptr;
        return caption ? caption->text() : "<missing caption>";
    }

    void tap(const std::string& path) {
        const auto object = part(path);
        ASSERT_NE(object, nullptr) << path;
        // The touch goes through the stage at the centre of the object, so whatever lies on top
        // there receives it; a window covering the arena has to be closed before the next tap.
        const platform::Rect bounds = object->getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = client.engine().stage();
        stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
        // Both phases share one touch id, and the increment comes with the second, so each tap is
        // a touch of its own.
        stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
        client.runFrame();
    }

    void receive(std::uint16_t id, const google::protobuf::Message& message) {
        gameSocket->deliver(testsupport::frameBytes(id, vexar::ProtoCodec::encode(message)));
        for (int frame = 0; frame < 4; ++frame) {
            client.runFrame();
        }
    }

    // Cancels the alert box shown.
    void cancelAlert() {
        // Searched from the stage down, since part() looks only inside the arena window.
        const auto button = named(client.engine().stage(), "btncancel");
        ASSERT_NE(button, nullptr);
        const platform::Rect bounds = button->getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = client.engine().stage();
        stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
        stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
        client.runFrame();
    }
    static std::shared_ptr<platform::DisplayObject> named(const platform::DisplayObject& root,
                                                          const std::string& name) {
        const auto* container = root.asContainer();
        if (!container) {
            return nullptr;
        }
        // Depth first, and the first visible match wins. A hidden object of that name is passed
        // over but its children are still searched; the parents of a match are not checked for
        // visibility.
        for (const auto& child : container->children()) {
            if (child->name() == name && child->visible()) {
                return child;
            }
            if (auto found = named(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // The header and the function button drawn again at server time 10000.
    void redraw() {
        // The clock is set back first because the redraw works out the cooldown against it.
        client.container()->find<vexar::PingModel>()->initServerTime(10000);
        client.container()->dispatcher().dispatch(EnumEventType::UPDATE_CHALLENGEINFO);
    }

    // The records count up from fixed bases, so a row can be told by its numbers: the second has
    // rank 401, id 30002, power 5001 and the name Pilot 2.
    void challengers(std::size_t count) {
        protocol::Channel2U_AllChallenger list;
        list.set_nret(0);
        for (std::size_t at = 0; at < count; ++at) {
            auto* record = list.add_vchallengers();
            record->set_nrank(400 + static_cast<std::int32_t>(at));
            record->set_nuserdbid(30001 + static_cast<std::uint32_t>(at));
            record->set_strsnsid("sns");
            record->set_strname("Pilot " + std::to_string(at + 1));
            record->set_nranktime(0);
            record->set_nbattlepower(5000 + static_cast<std::int32_t>(at));
            record->set_nuserlv(12);
            record->set_nguilddbid(0);
            record->set_strguildname("");
            record->set_nheadid(1101);
        }
        receive(4215, list);
    }

    testsupport::ClientHarness client;
    // Not owned; null until start() has connected.
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::ArenaModel> arena;
    std::shared_ptr<vexar::PlayerVO> player;
    // Everything recorded except the alerts, in the order raised.
    std::vector<std::string> raised;
    // The alerts raised: their text and the event of their OK, copied as raised (the record goes
    // back to its pool when the box closes).
    struct Alert {
        std::string message;
        std::string ok;
        bool confirm = false;
    };
    std::vector<Alert> alerts;

private:
    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            raised.push_back("LOADGROUP " + request->groupName + " " + request->evtAfterLoading.type());
        });
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            const auto& message = **event.as(EnumEventType::SHOW_ALERT);
            // The OK action is a variant; only a deferred event has a type to record, and another
            // alternative is kept as a marker text.
            const auto* ok = std::get_if<platform::DeferredEvent>(&message.okEvtType);
            alerts.push_back({message.message, ok ? ok->type() : "<none>", message.bConfirm});
        });
        // The name is copied into each listener, because the loop variable is gone by the time the
        // event arrives.
        for (const std::string name :
             {EnumEventType::SHOW_TOPTEN.name(), EnumEventType::SHOW_EXCHANGEAWARD.name(),
              EnumEventType::SHOW_TITLE_UPGRADE.name(), EnumEventType::SHOW_WAIT.name()}) {
            events.addEventListener(name, [this, name](const platform::Event&) { raised.push_back(name); });
        }
        events.addEventListener(
            EnumProto::U2CHANEL_NMID_Challenge.name(), [this](const platform::Event& event) {
                raised.push_back("4132 " + std::to_string(*event.as(EnumProto::U2CHANEL_NMID_Challenge)));
            });
    }

    int m_touch = 0;
};

// Opens the window with no title and rank 412 and then forgets the events of the opening, so a
// test compares only what its own taps raise.
class ArenaWndTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(arena.start());
        arena.player->title = nullptr;
        arena.arena->selfRank = 412;
        ASSERT_TRUE(arena.open());
        arena.raised.clear();
    }

    ArenaClient arena;
};

// One client per test: the window cache belongs to the session.
TEST(ArenaOpeningTest, ShowsTheStoredStateAtOnceAndAsksForTheRankBehindTheWait) {
    ArenaClient fresh;
    ASSERT_TRUE(fresh.start());
    fresh.player->title = nullptr;
    // No answer is delivered in this test, so the rank shown can only be this stored one.
    fresh.arena->selfRank = 412;
    fresh.raised.clear();
    // Remembers how much was already sent, so the check sees exactly the bytes the opening adds,
    // and nothing more may be among them.
    const auto before = fresh.gameSocket->written().size();
    ASSERT_TRUE(fresh.open());
    const auto& bytes = fresh.gameSocket->written();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(before), bytes.end()),
              (std::vector<std::uint8_t>{0x02, 0x00, 0x78, 0x10}));
    EXPECT_EQ(fresh.raised, (std::vector<std::string>{"LOADGROUP arenagroup SHOW_ARENA", "SHOW_WAIT"}));
    EXPECT_TRUE(fresh.client.container()->find<vexar::SelfModel>()->clickedArena);
    EXPECT_EQ(fresh.text("txtrank"), "412");
    EXPECT_EQ(fresh.text("txttitle"), "None") << "a player without a title";
    EXPECT_EQ(fresh.text("txtcount"), "5/5");
    EXPECT_EQ(fresh.text("txtpower"), std::to_string(fresh.player->getTroopPower()));
    EXPECT_FALSE(fresh.shown("btnchallenge1")) << "no challenger known yet";
}

TEST_F(ArenaWndTest, TheFunctionButtonFollowsTheCountAndTheCooldown) {
    struct Case {
        std::int32_t left;
        double cooldownEnd;
        std::int32_t purchases;
        ArenaWnd::FuncMode mode;
        std::string caption;
        bool tip;
        std::string tipText;
    };
    // No challenges left wins over a running cooldown, as the first case shows. The price grows by
    // 50 with each purchase made. An end equal to the clock is already over (10000), and the tip
    // counts the seconds left: 10599 - 10000 = 599 is 00:09:59, 13725 - 10000 = 3725 is 01:02:05.
    const std::vector<Case> cases = {
        {0, 10300, 0, ArenaWnd::FuncMode::Buy, "Purchase 5 times", true,
         "Cost 50 Diamond to purchase 5 times"},
        {0, 0, 1, ArenaWnd::FuncMode::Buy, "Purchase 5 times", true, "Cost 100 Diamond to purchase 5 times"},
        {3, 10000, 0, ArenaWnd::FuncMode::Change, "Change", false, ""},
        {3, 9000, 0, ArenaWnd::FuncMode::Change, "Change", false, ""},
        {3, 10599, 0, ArenaWnd::FuncMode::ClearCooldown, "Clear CD", true, "00:09:59"},
        {7, 13725, 0, ArenaWnd::FuncMode::ClearCooldown, "Clear CD", true, "01:02:05"},
    };
    for (const Case& c : cases) {
        arena.player->pkcount = c.left;
        arena.player->pktime = static_cast<std::uint32_t>(c.cooldownEnd);
        arena.arena->nbuychallengecount = c.purchases;
        arena.redraw();
        EXPECT_EQ(arena.window()->mode(), c.mode) << c.left << " left, end " << c.cooldownEnd;
        EXPECT_EQ(arena.funcCaption(), c.caption) << c.left << " left, end " << c.cooldownEnd;
        EXPECT_EQ(arena.shown("txtbrief"), c.tip) << c.left << " left, end " << c.cooldownEnd;
        EXPECT_EQ(arena.shown("briefbg"), c.tip) << "the tip's frame stands only around a tip";
        if (c.tip) {
            EXPECT_EQ(arena.text("txtbrief"), c.tipText);
        }
        // The count left is not capped: seven of five reads "7/5".
        EXPECT_EQ(arena.text("txtcount"), std::to_string(c.left) + "/5");
    }
}

TEST_F(ArenaWndTest, TheCountdownRunsOnServerTimeAndEndsInChangeModeButStandsStillWithoutChallenges) {
    arena.player->pkcount = 2;
    arena.player->pktime = 10002;
    arena.redraw();
    auto& events = arena.client.container()->dispatcher();
    // 10002 - 10000.5 leaves 1.5 seconds, and the fraction is cut, so the text reads one second.
    events.dispatch(EnumEventType::UPDATE_SERVER_TIME, 10000.5);
    EXPECT_EQ(arena.text("txtbrief"), "00:00:01");
    EXPECT_EQ(arena.funcCaption(), "Clear CD");
    // The tick that reaches the end has to switch caption, mode and tip by itself; no redraw is
    // dispatched.
    events.dispatch(EnumEventType::UPDATE_SERVER_TIME, 10002.0);
    EXPECT_FALSE(arena.shown("txtbrief"));
    EXPECT_FALSE(arena.shown("briefbg")) << "no empty frame under the third challenge";
    EXPECT_EQ(arena.funcCaption(), "Change");
    EXPECT_EQ(arena.window()->mode(), ArenaWnd::FuncMode::Change);

    arena.player->pkcount = 0;
    // A cooldown this far ahead would give a countdown of 9997 seconds at the tick below, but with
    // no challenges left the purchase price has to stay.
    arena.player->pktime = 20000;
    arena.redraw();
    events.dispatch(EnumEventType::UPDATE_SERVER_TIME, 10003.0);
    EXPECT_EQ(arena.text("txtbrief"), "Cost 50 Diamond to purchase 5 times") << "no countdown in buy mode";
    EXPECT_EQ(arena.window()->mode(), ArenaWnd::FuncMode::Buy);
}

TEST_F(ArenaWndTest, TwoChallengersHideTheThirdRowAndAChallengeNamesItsPlayer) {
    arena.challengers(2);
    for (const std::string digit : {"1", "2"}) {
        EXPECT_TRUE(arena.shown("btnchallenge" + digit));
        EXPECT_TRUE(arena.shown("head" + digit));
    }
    EXPECT_EQ(arena.text("txtname2"), "Pilot 2");
    EXPECT_EQ(arena.text("txtpower2"), "5001");
    EXPECT_EQ(arena.text("txtrank2"), "401");
    for (const std::string path : {"btnchallenge3", "head3", "txtname3", "txtpower3", "txtrank3"}) {
        EXPECT_FALSE(arena.shown(path)) << path;
    }
    // The request carries the challenger's id, 30002, not the row or the rank 401, and the wait
    // follows it.
    arena.tap("btnchallenge2");
    EXPECT_EQ(arena.raised, (std::vector<std::string>{"4132 30002", "SHOW_WAIT"}));
}

TEST_F(ArenaWndTest, PurchasesCostFiftyMoreForEachCountedOneAndARefusalKeepsThePrice) {
    arena.player->pkcount = 0;
    arena.redraw();
    protocol::Channel2U_AddPKCount answer;
    answer.set_ncount(0);
    std::vector<std::string> prices;
    // The price is read before the round's answer arrives: 50, then 100 and 150 after two accepted
    // purchases. The third answer, 9, is a refusal and counts nothing, so the fourth round still
    // asks 150.
    for (const std::int32_t result : {0, 0, 9, 0}) {
        arena.tap("btnfunc");
        ASSERT_FALSE(arena.alerts.empty());
        EXPECT_EQ(arena.alerts.back().ok, "4227");
        prices.push_back(arena.alerts.back().message);
        // Cancelled rather than confirmed, so the purchase is never requested and the answer is
        // delivered by hand.
        arena.cancelAlert();
        answer.set_eret(result);
        arena.receive(4228, answer);
    }
    EXPECT_EQ(prices,
              (std::vector<std::string>{"You sure to cost 50 Diamond to purchase 5 challenge times?",
                                        "You sure to cost 100 Diamond to purchase 5 challenge times?",
                                        "You sure to cost 150 Diamond to purchase 5 challenge times?",
                                        "You sure to cost 150 Diamond to purchase 5 challenge times?"}));
}

TEST_F(ArenaWndTest, ChangingOpponentsCostsFive) {
    arena.tap("btnfunc");
    ASSERT_EQ(arena.alerts.size(), 1u);
    EXPECT_EQ(arena.alerts[0].message, "Are you sure to consume 5 Diamond and change opponents?");
    EXPECT_TRUE(arena.alerts[0].confirm);
    EXPECT_EQ(arena.alerts[0].ok, "4225");
}

// The top ten and the titles cover the arena, so each test opens at most one of them, last.
TEST_F(ArenaWndTest, TheSideButtonsOpenTheirWindows) {
    for (const std::string button : {"btnexchange", "btnhelp", "btntitle"}) {
        arena.tap(button);
        // Closes whatever the button opened, or it would take the next tap.
        arena.client.closeWindowsAbove(arena.window());
    }
    EXPECT_EQ(arena.raised, (std::vector<std::string>{"SHOW_EXCHANGEAWARD", "LOADGROUP vipgroup SHOW_DIRECT",
                                                      "SHOW_TITLE_UPGRADE"}));
}

TEST_F(ArenaWndTest, CloseGoesBackToTheCity) {
    arena.tap("btnclose");
    EXPECT_EQ(arena.raised, (std::vector<std::string>{"LOADGROUP citygroup SHOW_CITY"}));
}

TEST_F(ArenaWndTest, ReturnHidesTheWindowForReuse) {
    arena.tap("btnreturn");
    // Still cached though no longer displayed, so the same window can be shown again. Either being
    // hidden or being off the stage passes.
    ASSERT_NE(arena.window(), nullptr);
    EXPECT_FALSE(arena.window()->visible() && arena.window()->stage());
}

// The clearing confirmation in every edition, whatever the caption: English shows "Clear CD", the
// others their refresh caption, and an edition without texts still reaches the clearing.
struct Edition {
    std::string language;
    std::string caption;
    // GoogleTest finds this by the argument's type and prints the language instead of the raw
    // bytes of the record.
    friend void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.language; }
};

class ArenaEditionTest : public testing::TestWithParam<Edition> {};

TEST_P(ArenaEditionTest, DuringTheCooldownTheButtonClearsItWithTheTablesPrice) {
    ArenaClient arena(GetParam().language);
    ASSERT_TRUE(arena.start());
    // Set before opening, so the first drawing already finds 300 seconds of cooldown.
    arena.player->pktime = 10300;
    ASSERT_TRUE(arena.open());
    EXPECT_EQ(arena.funcCaption(), GetParam().caption);
    arena.tap("btnfunc");
    ASSERT_EQ(arena.alerts.size(), 1u);
    EXPECT_EQ(arena.alerts[0].ok, "4229");
    // Only the English text is compared; elsewhere the event of the OK, 4229, shows that the
    // clearing was reached, even under an empty caption.
    if (GetParam().language == "en") {
        EXPECT_EQ(arena.alerts[0].message, "Are you sure to consume 10 Diamond and refresh challenge CD?");
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ArenaEditionTest,
                         testing::Values(Edition{"en", "Clear CD"}, Edition{"de", "Aktualisieren"},
                                         Edition{"es", "Actualizar"}, Edition{"cn_s", ""}),
                         [](const testing::TestParamInfo<Edition>& info) { return info.param.language; });

// The price list without the clearing's row: the button in cooldown mode logs the missing row
// and neither asks nor sends; the other modes keep working.
TEST(ArenaMissingCostTest, WithoutTheClearingsRowTheCooldownButtonLogsItAndSendsNothing) {
    ArenaClient arena;
    testsupport::ZlibXmlBuilder costs("costs");
    // A valid list with one unrelated row, so the table loads and only the clearing's price is
    // missing.
    testsupport::ZlibXmlBuilder::add(costs.root(), "cost", {{"id", "SKIP_LIMIT"}, {"type", "1"}, {"count", "3"}});
    arena.client.fixtureFiles.write("costconfig.bin", costs.compressed());
    const std::string sampleCosts = "generated:/config/costconfig.bin";
    auto& loaderConfig = arena.client.loaderConfig;
    const auto at = loaderConfig.find(sampleCosts);
    // Without this check a changed default path would make the replace below start at npos and
    // throw.
    ASSERT_NE(at, std::string::npos);
    loaderConfig.replace(at, sampleCosts.size(), "fixture:/costconfig.bin");
    ASSERT_TRUE(arena.start());
    arena.player->pktime = 10300;
    ASSERT_TRUE(arena.open());
    ASSERT_EQ(arena.window()->mode(), ArenaWnd::FuncMode::ClearCooldown);
    // Counted after opening, which sends a request of its own.
    const auto sentBefore = arena.gameSocket->written().size();

    arena.tap("btnfunc");
    EXPECT_TRUE(arena.alerts.empty());
    EXPECT_EQ(arena.gameSocket->written().size(), sentBefore);
    EXPECT_TRUE(arena.client.logged(platform::LogLevel::Error, "the cost table has no row SKIP_ARENA_CD"));

    // Ending the cooldown brings change mode back; that the window still asks shows the missing
    // row stops one mode only.
    arena.player->pktime = 0;
    arena.redraw();
    arena.tap("btnfunc");
    ASSERT_EQ(arena.alerts.size(), 1u) << "changing opponents needs no row";
    EXPECT_EQ(arena.alerts[0].ok, "4225");
}

TEST(ArenaStoreReviewTest, HasNoHelpButton) {
    ArenaClient arena("en", true);
    ASSERT_TRUE(arena.start());
    ASSERT_TRUE(arena.open());
    EXPECT_EQ(testsupport::childAt(arena.window(), "btnhelp"), nullptr);
    // The return button is looked up too, so the missing help button cannot be due to a window
    // that was not filled.
    EXPECT_NE(testsupport::childAt(arena.window(), "btnreturn"), nullptr);
}

} // namespace
} // namespace arenawndtest
