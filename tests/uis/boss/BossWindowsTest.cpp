// The boss fight and ranking windows in the whole client over the sample tables and the boss
// layout: what the fight window shows of the record, its relive wait and war end, the hit numbers,
// its clicks, the paid taps and the inspires' prices in their own currencies, and the ranking's
// award button and shares.
#include "uis/boss/BossFightRankWnd.h"
#include "uis/boss/BossFightWnd.h"
#include "uis/boss/BossRankRanderer.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/BossWarModel.h"
#include "models/FightModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/RankInfoVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "enums/EnumFightType.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "platform/ui/List.h"
#include "platform/engine/DisplayEngine.h"
#include "support/ChildPath.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bosswndtest {
namespace {

using vexar::BossFightRankWnd;
using vexar::BossFightWnd;
using vexar::EnumEventType;

// 2026-07-15 17:10 UTC; the war of 12:00 in the western editions (UTC-5) began at 17:00 UTC and
// lasts 30 minutes.
constexpr double kNow = 1784073600 + 17 * 3600 + 600;

// The fixture starts the real client with a fake game socket and fills the model's war record by
// hand, so a test sees the windows as a player would. Two listeners note alerts and load requests,
// and sent() returns the bytes written since it was last read. A test normally changes the record
// first, then calls open() or openRanking(), then dispatches events or taps and reads the parts by
// their paths.
class BossWindowsTest : public testing::Test {
protected:
    // The order matters: the listeners are hooked in before startUp(), and the server time and the
    // record are in place before a window opens, since a showing works out its countdowns from
    // them. A fatal failure in here keeps the test body from running.
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                const auto& message = **event.as(EnumEventType::SHOW_ALERT);
                // Each button's event is held in a variant. get_if gives null when it holds
                // something else than a deferred event, and the alert is then noted with an empty
                // name.
                const auto* ok = std::get_if<platform::DeferredEvent>(&message.okEvtType);
                const auto* cancel = std::get_if<platform::DeferredEvent>(&message.cancelEvtType);
                alerts.push_back({message.message, ok ? ok->type() : "", cancel ? cancel->type() : "",
                                  message.bConfirm});
            });
            // A load is noted as the group's name, a space and the event that follows the loading,
            // such as "citygroup SHOW_CITY".
            events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
                const auto& request = **event.as(EnumEventType::LOADGROUP);
                loads.push_back(request.groupName + " " + request.evtAfterLoading.type());
            });
        };
        ASSERT_TRUE(client.startUp());
        gameSocket = &client.connectFakeGameServer();
        model = client.container()->find<vexar::BossWarModel>();
        client.container()->find<vexar::PingModel>()->serverTime(kNow);
        player = client.container()->find<vexar::SelfModel>()->playerVO;
        player->gold = 345;
        // This is a reference into the record the model holds, so what is written here and in the
        // tests reaches a window through the model without any message from the server.
        auto& record = *model->bossWarVO;
        record.boss = std::make_shared<vexar::VexarWithPilotVO>();
        const auto mech = client.container()->find<vexar::VexarConfig>()->getVexar(103);
        // The boss's name comes from this table row: the first test expects "Thunder", so the id
        // here and that expectation change together.
        record.boss->vexar = std::make_shared<vexar::VexarVO>(mech.get());
        record.boss->vexar->level = 40;
        // With 1500000 of 2000000 left, the 400-pixel bar shows 300. The same full health turns
        // the 500000 damage used in the ranking test into a share of 25.00%.
        record.boss->maxHP = 2000000;
        record.boss->currHP = 1500000;
        // The begin is in seconds and the length in minutes: 600 s of 1800 s have passed, so 1200
        // s are left, shown as 00:20:00 at kNow.
        record.begintime = kNow - 600;
        record.wartime = 30;
        record.effect = 10;
        record.count = 5;
        // The relive wait lasts 32 seconds, so an attack 100 seconds ago lets the window open
        // ready to attack.
        record.lastattacktime = kNow - 100;
        record.bopen = true;
    }

    // Opens the fight window by the load request instead of building it directly, so the loading
    // step is part of every test that calls this. Callers wrap it in ASSERT_NO_FATAL_FAILURE,
    // because an ASSERT in here ends this method and not the test.
    void open() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("bossgroup", platform::DeferredEvent(EnumEventType::SHOW_BOSS));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // Being on the stage is not enough: the city can keep the window there hidden, and a
        // second open() must wait until it is visible again.
        ASSERT_TRUE(client.runUntil([] {
            const auto window = vexar::cachedWindow<BossFightWnd>();
            return window && window->stage() && window->visible();
        }));
        window = vexar::cachedWindow<BossFightWnd>();
        // Whatever was sent or loaded while opening is skipped, so sent() and loads start with
        // what the test itself causes. Alerts are kept, which lets a test count them over several
        // openings.
        m_read = gameSocket->written().size();
        loads.clear();
    }
    // As after a refused entry: the boss resources, then the ranking.
    void openRanking() {
        // Unlike open(), this clears neither the loads nor the mark of the bytes read, so a test
        // that counts the ranking's messages notes the size of the written bytes itself.
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("bossgroup", platform::DeferredEvent(EnumEventType::SHOW_BOSSRANK));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([] {
            const auto window = vexar::cachedWindow<BossFightRankWnd>();
            return window && window->stage();
        }));
        ranking = vexar::cachedWindow<BossFightRankWnd>();
    }

    platform::EventDispatcher& dispatcher() { return client.container()->dispatcher(); }
    // Takes an absolute server time in seconds, not a step: second(kNow + 32) jumps straight there
    // with a single tick. The frame lets the window draw the change.
    void second(double at) {
        dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, at);
        client.runFrame();
    }
    // A missing field yields its path in the text, so a failed comparison names the part instead
    // of dereferencing null.
    std::string text(const std::string& path) {
        const auto field = testsupport::childAs<platform::TextField>(window, path);
        return field ? field->text() : "<missing " + path + ">";
    }
    // A part that does not exist counts as not shown, so false covers both hidden and absent. The
    // controls checked for false are also checked for true in these tests, which proves that their
    // paths exist.
    bool shown(const std::string& path) {
        const auto part = testsupport::childAt(window, path);
        return part && part->visible();
    }
    void tap(const std::string& path) {
        const auto part = testsupport::childAt(window, path);
        ASSERT_TRUE(part) << path;
        client.tap(*part);
    }
    // Reading moves the mark, so a second call without a new message returns nothing. The bytes
    // are copied out because the socket's buffer goes on growing.
    std::vector<std::uint8_t> sent() {
        const auto& bytes = gameSocket->written();
        std::vector<std::uint8_t> since(bytes.begin() + static_cast<std::ptrdiff_t>(m_read), bytes.end());
        m_read = bytes.size();
        return since;
    }
    vexar::BossWarVO& record() { return *model->bossWarVO; }

    struct Alert {
        std::string message;
        std::string ok;
        std::string cancel;
        bool confirm = false;
    };
    // Declared first and therefore destroyed last: the windows, the model and the player below are
    // released while the client still stands.
    testsupport::ClientHarness client;
    // Points at the socket got from the client in SetUp; the fixture does not own it.
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::BossWarModel> model;
    std::shared_ptr<vexar::PlayerVO> player;
    std::shared_ptr<BossFightWnd> window;
    std::shared_ptr<BossFightRankWnd> ranking;
    std::vector<Alert> alerts;
    std::vector<std::string> loads;

private:
    // How many of the written bytes open() or sent() has already passed over.
    std::size_t m_read = 0;
};

TEST_F(BossWindowsTest, TheWindowShowsTheBossTheCountdownsThePricesAndTheBonus) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(text("spr_bossui_en.txtName"), "Thunder");
    EXPECT_EQ(text("spr_bossui_en.txtLevel"), "Lv.40");
    EXPECT_EQ(text("spr_bossui_en.txtCount"), "5");
    EXPECT_EQ(text("spr_bossui_en.txtAddDEF"), "ATK/DEF Bonus +10%");
    EXPECT_EQ(text("gold.txtnum"), "345");
    EXPECT_EQ(text("goldprice.txtnum"), "10");
    EXPECT_EQ(text("wisdomprice.txtnum"), "1200");
    EXPECT_EQ(window->hpShown(), 300) << "three quarters of the 400-pixel bar";
    // The last attack lies 100 seconds back, beyond the 32-second wait.
    EXPECT_EQ(window->state(), BossFightWnd::State::Ready);
    second(kNow);
    EXPECT_EQ(text("spr_bossui_en.txtTime"), "00:20:00");
    // Half a second after the end the countdown stays at zero and does not turn negative.
    second(kNow + 1200.5);
    EXPECT_EQ(text("spr_bossui_en.txtTime"), "00:00:00");
    // The amount of gold is read when the window is shown. A later change together with a refresh
    // of the bonus leaves the text at 345.
    player->gold = 1;
    dispatcher().dispatch(EnumEventType::UPDATE_EFFECT);
    EXPECT_EQ(text("gold.txtnum"), "345") << "the purse is the one of the showing";
}

// The inspires' prices are the window's constants, not rows of a table: 10 diamonds and 1200
// wisdom, each beside the icon of its own currency.
TEST_F(BossWindowsTest, EachInspiresPriceShowsBesideTheIconOfItsOwnCurrency) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(BossFightWnd::GOLD_INSPIRE_PRICE, 10);
    EXPECT_EQ(BossFightWnd::WISDOM_INSPIRE_PRICE, 1200);
    // A missing icon gives a default texture instead of a crash; the check that the two reference
    // icons differ then catches the case where both are missing.
    const auto iconOf = [](const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
        const auto icon = testsupport::childAs<platform::Image>(root, path);
        return icon ? icon->texture() : platform::Texture{};
    };
    auto& common = vexar::BaseWnd::s_commSwf();
    const auto diamond = iconOf(common.createSprite("spr_gold"), "icon");
    const auto wisdom = iconOf(common.createSprite("spr_yueli"), "icon");
    // Without this check, two equal icons would let the comparisons below pass even with the
    // currencies swapped.
    ASSERT_NE(diamond, wisdom);
    const struct {
        const char* price;
        platform::Texture icon;
        const char* amount;
    } cases[] = {{"goldprice", diamond, "10"}, {"wisdomprice", wisdom, "1200"}};
    for (const auto& c : cases) {
        EXPECT_EQ(iconOf(window, std::string(c.price) + ".icon"), c.icon) << c.price;
        EXPECT_EQ(text(std::string(c.price) + ".txtnum"), c.amount) << c.price;
    }
}

TEST_F(BossWindowsTest, TheEveningWarAfterMidnightUtcCountsItsOwnTimeAndHoldsTheAward) {
    // 01:10 UTC of the next day: 20:10 of the same day in the western editions' winter zone.
    const double evening = kNow + 8 * 3600;
    // Set before opening, because the war's begin is worked out anew from the server's time: SetUp
    // left it eight hours earlier, and the check after open() finds it at 01:00 UTC.
    client.container()->find<vexar::PingModel>()->serverTime(evening);
    // Some damage is needed here. With none the award button hides anyway, and the last check
    // would pass without showing that the running war holds it back.
    record().hurt = 500000;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(record().begintime, evening - 600) << "the 20:00 war began at 01:00 UTC";
    second(evening);
    EXPECT_EQ(text("spr_bossui_en.txtTime"), "00:20:00");
    ASSERT_NO_FATAL_FAILURE(openRanking());
    EXPECT_FALSE(testsupport::childAt(ranking, "btnaward")->visible()) << "no award while the war runs";
}

TEST_F(BossWindowsTest, TheHealthBarIsEmptyWithoutFullHealthAndNeverWiderThanItself) {
    // The bar is 400 pixels times current over full health, kept between 0 and 400. Full health of
    // 0 or below gives an empty bar instead of a division, 4000000 of 2000000 would be 800 and
    // stops at 400, and 1 of 3 gives 133.33, shown as 133.
    const struct {
        std::int32_t current;
        std::int32_t max;
        double shown;
    } cases[] = {{5, 0, 0}, {5, -3, 0}, {4000000, 2000000, 400}, {-10, 100, 0}, {1, 3, 133}};
    ASSERT_NO_FATAL_FAILURE(open());
    for (const auto& c : cases) {
        record().boss->currHP = c.current;
        record().boss->maxHP = c.max;
        window->setData(model->bossWarVO);
        EXPECT_EQ(window->hpShown(), c.shown) << c.current << "/" << c.max;
    }
}

TEST_F(BossWindowsTest, AnAttackStartsTheReliveWaitThatCountsDownToReady) {
    // The wait is 32 seconds less the time since the attack: 32 - 32 = 0, which opens as Ready
    // with no text and no revival button.
    record().lastattacktime = kNow - 32;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(window->state(), BossFightWnd::State::Ready) << "a count of exactly 0 is no wait";
    EXPECT_EQ(text("spr_bossui_en.txtLivetime"), "");
    EXPECT_FALSE(shown("btnlive"));

    record().lastattacktime = kNow;
    dispatcher().dispatch(EnumEventType::CHALLENGE, 250);
    EXPECT_EQ(window->state(), BossFightWnd::State::Waiting);
    EXPECT_TRUE(shown("btnlive"));
    EXPECT_FALSE(shown("btnattackarea"));
    // While waiting, the attack button stays in place but half transparent and untouchable, so its
    // visibility alone would not tell the two states apart.
    const auto attack = testsupport::childAt(window, "btnattack");
    EXPECT_EQ(attack->alpha(), 0.5);
    EXPECT_FALSE(attack->touchable());
    EXPECT_EQ(text("spr_bossui_en.txtLivetime"), "Waiting for Rivival 00:32");
    // A running count shows 00:00 for its last tick and ends on the next one, at 33 seconds. A
    // window opened at a count of 0, as at the top of this test, skips that tick.
    second(kNow + 32);
    EXPECT_EQ(text("spr_bossui_en.txtLivetime"), "Waiting for Rivival 00:00");
    second(kNow + 33);
    EXPECT_EQ(window->state(), BossFightWnd::State::Ready);
    EXPECT_EQ(text("spr_bossui_en.txtLivetime"), "");
    EXPECT_TRUE(shown("btnattackarea"));
    EXPECT_EQ(attack->alpha(), 1);

    // Buying off the wait outside of one changes nothing; the same event after the next challenge
    // ends the wait at once, without a tick.
    dispatcher().dispatch(EnumEventType::BUY_CD);
    EXPECT_EQ(window->state(), BossFightWnd::State::Ready) << "nothing to buy off";
    dispatcher().dispatch(EnumEventType::CHALLENGE, 1);
    dispatcher().dispatch(EnumEventType::BUY_CD);
    EXPECT_EQ(window->state(), BossFightWnd::State::Ready);
    EXPECT_FALSE(shown("btnlive"));

    // A showing counts from the server time set in SetUp, not from the last tick: 32 - 2 = 30,
    // although the ticks above had already reached kNow + 33.
    record().lastattacktime = kNow - 2;
    window->setData(model->bossWarVO);
    EXPECT_EQ(window->state(), BossFightWnd::State::Waiting) << "a showing inside a wait waits";
    EXPECT_EQ(window->reliveCount(), 30);
}

TEST_F(BossWindowsTest, TheWarsEndHidesTheControlsForGoodUntilTheNextShowing) {
    ASSERT_NO_FATAL_FAILURE(open());
    // The war ends in the middle of a wait, so the test also shows that WarOver takes the place of
    // Waiting and hides the revival button with the rest.
    dispatcher().dispatch(EnumEventType::CHALLENGE, 5);
    // Without a killer the alert says that the boss was not killed. The next test sets an id and
    // gets the other message.
    record().killerDBID = 0;
    dispatcher().dispatch(EnumEventType::WAR_END);
    EXPECT_EQ(window->state(), BossFightWnd::State::WarOver);
    for (const char* control : {"btngoldinspire", "btnwisdominspire", "btnlive", "btnattackarea", "btnattack"}) {
        EXPECT_FALSE(shown(control)) << control;
    }
    // This tick lies past the 32-second wait, where a countdown still running would return to
    // Ready and show the attack button.
    second(kNow + 100);
    EXPECT_FALSE(shown("btnattack")) << "no countdown brings them back";
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "BOSS Event ended, failed to kill the BOSS.");
    EXPECT_TRUE(alerts[0].confirm);
    // Both answers of the alert raise the same event, so the player goes to the city whichever
    // button is pressed.
    EXPECT_EQ(alerts[0].ok, "WAR_END_CLOSE_WIN");
    EXPECT_EQ(alerts[0].cancel, "WAR_END_CLOSE_WIN");
    dispatcher().dispatch(EnumEventType::WAR_END_CLOSE_WIN);
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back(), "citygroup SHOW_CITY");

    // A new showing starts from the record again. The revival button is not in this list because
    // the last attack is 100 seconds old and no wait runs.
    window->setData(model->bossWarVO);
    for (const char* control : {"btngoldinspire", "btnwisdominspire", "btnattackarea", "btnattack"}) {
        EXPECT_TRUE(shown(control)) << control;
    }
}

TEST_F(BossWindowsTest, AWarEndOutsideTheWindowShowsNothingAndInsideItLeadsToTheCity) {
    const auto fights = client.container()->find<vexar::FightModel>();
    record().killerDBID = 2003;
    fights->fightResult = std::make_shared<vexar::FightResultVO>(vexar::EnumFightType::BOSS);
    fights->fightResult->result = 1;
    // The window has never been opened here, so the war's end must pass without an alert even
    // though a boss fight's result is waiting.
    dispatcher().dispatch(EnumEventType::WAR_END);
    EXPECT_TRUE(alerts.empty()) << "a lost fight's result, the window never opened";

    ASSERT_NO_FATAL_FAILURE(open());
    // The fight window leaves the view but stays on the stage, hidden. That separates "on the
    // stage" from "open": the war's end below must be ignored in this state.
    client.container()->find<vexar::TQViewManager>()->removeAll(vexar::TQViewManager::UI_LAYER,
                                                                {.keepHidden = true});
    ASSERT_TRUE(window->stage()) << "the city keeps the window hidden for its next showing";
    dispatcher().dispatch(EnumEventType::WAR_END);
    EXPECT_TRUE(alerts.empty()) << "in the city";
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(window->state(), BossFightWnd::State::Ready);

    ASSERT_NO_FATAL_FAILURE(open());
    dispatcher().dispatch(EnumEventType::WAR_END);
    // Exactly one alert over the whole test proves that neither of the two earlier war ends was
    // stored and raised late.
    ASSERT_EQ(alerts.size(), 1u) << "back in the window after the lost fight";
    EXPECT_EQ(alerts[0].message, "The BOSS is killed");
    EXPECT_TRUE(alerts[0].confirm);
    EXPECT_EQ(alerts[0].ok, "WAR_END_CLOSE_WIN");
    EXPECT_EQ(window->state(), BossFightWnd::State::WarOver);
}

// hurtDigits splits the damage into at most seven digits, highest first and without leading zeros.
// A negative hit reads as 0 and 10000000 is held at 9999999, because the number has seven places.
TEST_F(BossWindowsTest, HitsFloatTheirDigitsAndGoBackToThePool) {
    const struct {
        std::int32_t hurt;
        std::vector<std::int32_t> digits;
    } cases[] = {{0, {0}},
                 {7, {7}},
                 {1000, {1, 0, 0, 0}},
                 {1234567, {1, 2, 3, 4, 5, 6, 7}},
                 {-5, {0}},
                 {10000000, {9, 9, 9, 9, 9, 9, 9}}};
    for (const auto& c : cases) {
        EXPECT_EQ(BossFightWnd::hurtDigits(c.hurt), c.digits) << c.hurt;
    }
    ASSERT_NO_FATAL_FAILURE(open());
    // The bar follows the record and not the size of the hit: 1000000 of 2000000 gives 200 pixels,
    // whereas taking 1234567 off the earlier 1500000 would leave about 53.
    record().boss->currHP = 1000000;
    dispatcher().dispatch(EnumEventType::BE_ATTACK, 1234567);
    EXPECT_EQ(window->floatingHits(), 1u);
    EXPECT_EQ(window->hpShown(), 200);
    const auto number = testsupport::childAt(window, "hits.mc_hurtnumber");
    ASSERT_TRUE(number);
    // Fetched while the number still floats. The shared pointer keeps the clip alive after it has
    // left the window, so its reset to frame 0 can be checked at the end.
    const auto digit = testsupport::childAs<platform::MovieClip>(window, "hits.mc_hurtnumber.num.num7");
    ASSERT_TRUE(digit);
    EXPECT_EQ(digit->currentFrame(), 9) << "the digit 7 shows frame 7 + 2";
    ASSERT_TRUE(client.runUntil([this] { return window->floatingHits() == 0; }));
    EXPECT_EQ(digit->currentFrame(), 0);
}

TEST_F(BossWindowsTest, TheButtonsRaiseTheirRequestsAndAPaidOneWaitsForItsAnswer) {
    ASSERT_NO_FATAL_FAILURE(open());
    tap("btnattack");
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x02, 0x00, 0x27, 0x11}));
    // Stands for the answer of the server. A request still waiting for it blocks the next inspire,
    // as the wisdom tap below shows by sending nothing.
    dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    tap("btngoldinspire");
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x04, 0x00, 0x2B, 0x11, 0x08, 0x04}));
    tap("btnwisdominspire");
    EXPECT_TRUE(sent().empty()) << "an inspire waits for its answer";
    dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    tap("btnwisdominspire");
    // The two inspires send the same message except for the last byte, 0x04 for gold and 0x02 for
    // wisdom.
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x04, 0x00, 0x2B, 0x11, 0x08, 0x02}));
    dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    tap("btnexit");
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x02, 0x00, 0x33, 0x11}));
    // Leaving does two things with one tap: it tells the server and asks for the city. open()
    // emptied the list, so the first entry belongs to this tap.
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.front(), "citygroup SHOW_CITY");
}

TEST_F(BossWindowsTest, TheRankingsButtonFollowsTheWarAndTheAwardAndHidesWithoutDamage) {
    // The ranking is an optional list, and emplace() makes it known but empty before the row goes
    // in.
    record().vecRank.emplace();
    auto row = std::make_shared<vexar::RankInfoVO>();
    row->rank = 1;
    row->name = "<b>Ann</b>";
    // More than the boss's full health of 2000000, so the row holds a share of 1.5, above the
    // whole.
    row->rankValue = 3000000;
    row->param = 1.5;
    record().vecRank->push_back(row);
    record().hurt = 500000;
    record().killerName = "Valkyrie";
    ASSERT_NO_FATAL_FAILURE(openRanking());
    const auto button = testsupport::childAt(ranking, "btnaward");
    EXPECT_FALSE(button->visible()) << "the war runs";
    EXPECT_EQ(ranking->rowCount(), 1u);
    EXPECT_EQ(testsupport::childAs<platform::TextField>(ranking, "spr_bossrank_en.txtPencent")->text(), "25.00%");
    EXPECT_EQ(testsupport::childAs<platform::TextField>(ranking, "spr_bossrank_en.txtName")->text(), "Valkyrie");

    // Changing the record alone does not touch the button. setData() reads it again, and with the
    // war over and damage done the award is offered.
    record().bopen = false;
    ranking->setData(model->bossWarVO);
    EXPECT_TRUE(button->visible());
    EXPECT_TRUE(button->touchable());
    // The caption is looked up in the button's skin on each call, so it is read as it stands after
    // the state has changed.
    const auto caption = [&button] {
        const auto skin = std::dynamic_pointer_cast<platform::Button>(button)->upSkin();
        const auto field = testsupport::childAs<platform::TextField>(skin, "txtname");
        return field ? field->text() : "<missing caption>";
    };
    EXPECT_EQ(caption(), "Receive Reward");
    const auto before = gameSocket->written().size();
    client.tap(*button);
    EXPECT_EQ(gameSocket->written().size(), before + 4) << "4404 alone";
    dispatcher().dispatch(EnumEventType::UPDATE_AWARD_STATE);
    EXPECT_FALSE(button->touchable());
    EXPECT_EQ(caption(), "Already Received");

    // Damage of 0 outweighs the award state. setData() is not called again, so setAwardState()
    // itself has to look at the record's damage.
    record().hurt = 0;
    for (const std::int32_t state : {0, 1, 2}) {
        ranking->setAwardState(state);
        EXPECT_FALSE(button->visible()) << "no damage, no button, state " << state;
    }
}

TEST_F(BossWindowsTest, SharesAreCappedAtTheWholeBossAndReadZeroForNothingOfNothing) {
    EXPECT_EQ(vexar::BossRankRanderer::shareText(0.25), "25.00%");
    EXPECT_EQ(vexar::BossRankRanderer::shareText(1.5), "100.00%");
    // 0 divided by 0 gives a value that is not a number, which would print as such unless it were
    // turned into zero.
    EXPECT_EQ(vexar::BossRankRanderer::shareText(std::nan("")), "0.00%");
    vexar::BossWarVO record;
    EXPECT_EQ(BossFightRankWnd::ownShare(record), "0%") << "no boss";
    record.boss = std::make_shared<vexar::VexarWithPilotVO>();
    EXPECT_EQ(BossFightRankWnd::ownShare(record), "0.00%") << "0 of 0";
    // 5 of a full health of 0 is infinite and is capped at the whole, while 5 of 20 below is an
    // ordinary 25.00%. Without a boss the text is a plain "0%" with no decimals.
    record.hurt = 5;
    EXPECT_EQ(BossFightRankWnd::ownShare(record), "100.00%");
    record.boss->maxHP = 20;
    EXPECT_EQ(BossFightRankWnd::ownShare(record), "25.00%");
}

// What a field shows: its text as written, or with markup on, the text of its runs.
std::string shownText(const platform::TextField& field) {
    if (!field.markup()) {
        return field.text();
    }
    // With markup on, the tags vanish from the joined runs, so a name that was read as markup no
    // longer equals the one that was written.
    std::string shown;
    for (const auto& run : platform::parseColourMarkup(field.text(), 0)) {
        shown += run.text;
    }
    return shown;
}

TEST_F(BossWindowsTest, OtherPlayersNamesShowAsWrittenInTheRankingAndAsTheKiller) {
    // The name mixes a colour tag, a bare ampersand and a bold tag, so that both reading it as
    // markup and escaping it twice would change what is shown.
    const std::string name = "<font color='#FF0000'>Ann</font> & <b>Bo</b>";
    record().vecRank.emplace();
    auto row = std::make_shared<vexar::RankInfoVO>();
    row->rank = 1;
    row->name = name;
    row->rankValue = 3000;
    record().vecRank->push_back(row);
    record().killerName = name;
    ASSERT_NO_FATAL_FAILURE(openRanking());
    client.runFrame();
    const auto killer = testsupport::childAs<platform::TextField>(ranking, "spr_bossrank_en.txtName");
    ASSERT_TRUE(killer);
    EXPECT_EQ(shownText(*killer), name);
    const auto list = testsupport::firstOfType<platform::List>(ranking);
    ASSERT_TRUE(list);
    const auto renderer = list->rendererAt(0);
    ASSERT_TRUE(renderer);
    const auto rowName =
        std::dynamic_pointer_cast<platform::TextField>(testsupport::firstBelow(renderer, "txtName"));
    ASSERT_TRUE(rowName);
    EXPECT_EQ(shownText(*rowName), name);
}

TEST_F(BossWindowsTest, RevivalTappedTwiceBeforeItsAnswerBuysOnce) {
    ASSERT_NO_FATAL_FAILURE(open());
    // The challenge starts a wait although the record's last attack is 100 seconds old; the
    // revival button exists for the player only during one.
    dispatcher().dispatch(EnumEventType::CHALLENGE, 5);
    ASSERT_TRUE(shown("btnlive"));
    tap("btnlive");
    tap("btnlive");
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x02, 0x00, 0x2D, 0x11})) << "one purchase";
    // The answer releases the taps again. The relive wait itself does not stop an inspire, which
    // is bought once for two taps in the same way.
    dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    tap("btngoldinspire");
    tap("btngoldinspire");
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x04, 0x00, 0x2B, 0x11, 0x08, 0x04})) << "one inspire";
}

TEST_F(BossWindowsTest, ARankingNotKnownYetIsAskedForOnOpeningAndAKnownOneIsNot) {
    const auto before = gameSocket->written().size();
    ASSERT_NO_FATAL_FAILURE(openRanking());
    EXPECT_EQ(gameSocket->written().size(), before + 4);
    // openRanking() waits for a ranking that is on the stage. Left there, the old showing would
    // satisfy it at once and the second opening would not be tested.
    ranking->removeFromParent();
    // Known but empty: the window asks when the list has never been set, not when it has no rows,
    // so no second 4-byte request follows.
    record().vecRank.emplace();
    ASSERT_NO_FATAL_FAILURE(openRanking());
    EXPECT_EQ(gameSocket->written().size(), before + 4) << "an empty ranking is a known one";
    EXPECT_EQ(ranking->rowCount(), 0u);
}

} // namespace
} // namespace bosswndtest
