// The casino in the whole client over the sample casino table of eight bets: the bet's bytes, the
// answer that counts the bet and shows the win in five figures, a refusal that counts nothing,
// the price that shows "－－" from the eighth bet on whatever the table holds, the alerts for
// no bet left and too little gold, every bet of the table from exactly its price, and the reels
// rolling and stopping one after another.
#include "support/ChildPath.h"
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/CasinoConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/vo/CasinoVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "protocol/activity.pb.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/activity/ActivityEleven.h"
#include "uis/activity/ActivityWnd.h"
#include "uis/activity/ShowActivityParam.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace activitytest {
namespace {

using vexar::ActivityEleven;
using vexar::EnumEventType;
using Bytes = std::vector<std::uint8_t>;
using Figures = std::array<std::string, ActivityEleven::REELS>;

// The id passed to receive with each bet answer. The bytes expected for a sent bet end in 0xAA
// 0x11, which read low byte first is 0x11AA = 4522, one below this.
constexpr std::uint16_t kBetAnswer = 4523;

// In these tests a result of 0 stands for an accepted bet and 4 for a refused one. The second
// number is the win the reels are to show.
protocol::Channel2U_BetCasino answerOf(std::int32_t result, std::int32_t won) {
    protocol::Channel2U_BetCasino answer;
    answer.set_nret(result);
    answer.set_naddgold(won);
    return answer;
}

// Tests set the player's gold and bets made directly, then call open(). A change made after that
// needs panel()->update() before the texts are read.
class CasinoTest : public testsupport::GameServerMessages {
protected:
    // The tests compare events() with exact lists, so a name added here can lengthen the lists
    // they expect.
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                EnumEventType::BET_CASINO.name(), EnumEventType::SHOW_ALERT.name()};
    }

    void SetUp() override {
        // Assigned ahead of the base SetUp, so that the alert listener is already in place when
        // the client starts.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(
                EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                    alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
                });
        };
        // A fatal failure inside the base SetUp would merely return from it. The macro ends this
        // SetUp too, before the container is used.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        casino = client.container()->find<vexar::CasinoConfig>();
        ASSERT_TRUE(casino && casino->dict.size() == 8u) << "the sample's eight bets";
        // The table's times are in milliseconds and the server time in seconds. A start of
        // 5,000,000 gives 5000 + 3600 = 8600, one hour into the casino's dates, so slot 10 is on
        // offer.
        vexar::GlobalVar::g_ServerTime = casino->startTime / 1000 + 3600;
    }

    void open() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_ACTIVITY,
                                                              vexar::ShowActivityParam{nullptr, 10}));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // Loading takes a number of frames, so this waits until the window is cached, on the stage
        // and has a slot chosen. It does not check that the slot is 10, which the test outside the
        // dates relies on.
        ASSERT_TRUE(client.runUntil([] {
            const auto window = vexar::cachedWindow<vexar::ActivityWnd>();
            return window && window->stage() && window->currentSlot();
        }));
        // The extra 100 ms let the panel settle, and reading events() empties the record, so a
        // test's first comparison sees just what its own steps raised.
        client.runFrame(100);
        events();
    }
    // Null while no window is cached, or when panel 10 is missing or of another type. Tests that
    // assert on it first fail cleanly instead of dereferencing null.
    static std::shared_ptr<ActivityEleven> panel() {
        const auto window = vexar::cachedWindow<vexar::ActivityWnd>();
        return window ? std::dynamic_pointer_cast<ActivityEleven>(window->panel(10)) : nullptr;
    }
    static std::shared_ptr<platform::DisplayObject> below(const std::shared_ptr<platform::DisplayObject>& root,
                                                          std::string_view name) {
        return testsupport::firstBelow(root, name);
    }
    // "(none)" tells a field that is missing from one that is there but empty.
    static std::string text(const char* name) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(below(panel(), name));
        return field ? field->text() : "(none)";
    }
    // Hands the click straight to the panel, then runs one frame. A failed ASSERT leaves this
    // helper but not the calling test.
    void invest() {
        const auto button = std::dynamic_pointer_cast<platform::Button>(below(panel(), "btninvest"));
        ASSERT_TRUE(button);
        panel()->onClick(*button);
        client.runFrame();
    }

    // Runs frames of 50 ms until the time has passed, noting when each reel (1 to 5) is first seen
    // rolling (started) or, once it rolled, still (stopped), in ms from the call.
    void watchReels(std::int64_t ms, std::array<std::int64_t, ActivityEleven::REELS>& started,
                    std::array<std::int64_t, ActivityEleven::REELS>& stopped) {
        // -1 means the change was not seen, and staggered() turns it into a failure that names the
        // reel.
        started.fill(-1);
        stopped.fill(-1);
        // The state before the first frame is the baseline. A reel already rolling at the call
        // gets no start time, so watching after an answer fills in the stops alone.
        std::array<bool, ActivityEleven::REELS> wasRolling{};
        for (std::size_t k = 0; k < ActivityEleven::REELS; ++k) {
            wasRolling[k] = panel()->rolling(k + 1);
        }
        // Times are noted at the end of each frame, so they are multiples of 50 ms and can be up
        // to one frame late. 3000 ms makes 60 frames.
        for (std::int64_t now = 50; now <= ms; now += 50) {
            client.runFrame(50);
            for (std::size_t k = 0; k < ActivityEleven::REELS; ++k) {
                const bool rolling = panel()->rolling(k + 1);
                // The check for a value below 0 keeps the first change if a reel starts more than
                // once.
                if (rolling && !wasRolling[k] && started[k] < 0) {
                    started[k] = now;
                }
                if (!rolling && wasRolling[k] && stopped[k] < 0) {
                    stopped[k] = now;
                }
                wasRolling[k] = rolling;
            }
        }
    }
    // Each reel half a second after the one to its right, the fifth first.
    static testing::AssertionResult staggered(const std::array<std::int64_t, ActivityEleven::REELS>& at) {
        for (std::size_t k = 0; k < ActivityEleven::REELS; ++k) {
            if (at[k] < 0) {
                return testing::AssertionFailure() << "reel " << k + 1 << " never changed";
            }
        }
        for (std::size_t k = 0; k + 1 < ActivityEleven::REELS; ++k) {
            // Reel 1 changes last, so at[k] is the later time. With stops at 2500, 2000, 1500,
            // 1000 and 500 ms each gap is 500, and the bounds of 450 and 550 allow one frame of 50
            // ms either way.
            const std::int64_t gap = at[k] - at[k + 1];
            if (gap < 450 || gap > 550) {
                return testing::AssertionFailure() << "reel " << k + 1 << " at " << at[k] << " ms, reel " << k + 2 << " at "
                                                   << at[k + 1] << " ms";
            }
        }
        // Bounds the whole run as well: reel 5 by 550 ms and four gaps of at most 550 put reel 1
        // at 2750 ms at the latest, inside the 3000 ms that the test watches.
        if (at[4] > 550) {
            return testing::AssertionFailure() << "reel 5 only at " << at[4] << " ms";
        }
        return testing::AssertionSuccess();
    }

    // The client's own table, not a copy: a test that adds bets to its dict changes what the panel
    // counts.
    std::shared_ptr<vexar::CasinoConfig> casino;
    std::vector<std::string> alerts;
};

// Covers one bet from standstill to the shown win, then a second that is refused.
TEST_F(CasinoTest, TheReelsRollAndStopOneAfterAnotherFromTheFifth) {
    player->gold = 500;
    player->ncasinocount = 0;
    open();
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->shownFigures(), (Figures{"0", "0", "0", "0", "0"})) << "still before the first bet";
    std::array<std::int64_t, ActivityEleven::REELS> started{};
    std::array<std::int64_t, ActivityEleven::REELS> stopped{};
    invest();
    watchReels(3000, started, stopped);
    EXPECT_TRUE(staggered(started));
    EXPECT_EQ(stopped, (std::array<std::int64_t, 5>{-1, -1, -1, -1, -1})) << "rolling until the answer";

    receive(kBetAnswer, answerOf(0, 807));
    // figures() holds the win as soon as the answer is in, while shownFigures() is compared after
    // the reels have come to rest.
    EXPECT_EQ(panel()->figures(), (Figures{"0", "0", "8", "0", "7"}));
    EXPECT_TRUE(panel()->rolling(1) && panel()->rolling(5)) << "the win stops them in turn";
    watchReels(3000, started, stopped);
    EXPECT_TRUE(staggered(stopped));
    EXPECT_EQ(panel()->shownFigures(), (Figures{"0", "0", "8", "0", "7"}));

    invest();
    watchReels(3000, started, stopped);
    receive(kBetAnswer, answerOf(4, 0));
    // The accepted bet's reels all stopped within 3000 ms of its answer, so reels still rolling
    // after the same time were not stopped by the refusal.
    client.runFrame(3000);
    for (std::size_t reel = 1; reel <= ActivityEleven::REELS; ++reel) {
        EXPECT_TRUE(panel()->rolling(reel)) << "a refused bet leaves reel " << reel << " rolling";
    }
}

TEST_F(CasinoTest, AWinShowsInFiveFigures) {
    EXPECT_EQ(ActivityEleven::figuresOf(12345), (Figures{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(ActivityEleven::figuresOf(807), (Figures{"0", "0", "8", "0", "7"}));
    // The first figure takes all that lies above the last four digits: 123456 / 10000 = 12, then
    // 3, 4, 5 and 6. A win of six digits therefore loses nothing.
    EXPECT_EQ(ActivityEleven::figuresOf(123456), (Figures{"12", "3", "4", "5", "6"}));
}

TEST_F(CasinoTest, ABetGoesOutAndItsAnswerCountsItAndShowsTheWin) {
    player->gold = 500;
    player->ncasinocount = 0;
    open();
    ASSERT_TRUE(panel());
    EXPECT_EQ(text("txtNeedGold"), "20");
    EXPECT_EQ(text("txtCount"), "8");
    invest();
    // The first pair reads 2, low byte first, which matches the two bytes of the id after it. The
    // bet carries no further data.
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0xAA, 0x11}));
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_WAIT"});
    receive(kBetAnswer, answerOf(0, 807));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "BET_CASINO"}));
    EXPECT_EQ(player->ncasinocount, 1);
    EXPECT_EQ(panel()->figures(), (Figures{"0", "0", "8", "0", "7"}));
    EXPECT_EQ(text("txtNeedGold"), "50") << "the second bet's price";
    EXPECT_EQ(text("txtCount"), "7");
    // No second bet was sent; the refusal is delivered by itself to show that the count of 1
    // stays.
    receive(kBetAnswer, answerOf(4, 0));
    EXPECT_TRUE(beganWith({"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(player->ncasinocount, 1) << "a refused bet counts nothing";
}

TEST_F(CasinoTest, ASecondTapBeforeTheAnswerBetsNothing) {
    player->gold = 500;
    player->ncasinocount = 0;
    open();
    invest();
    invest();
    // Reading sentBytes() also empties it, so the same four bytes expected again below are those
    // of a new bet.
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0xAA, 0x11})) << "one bet";
    receive(kBetAnswer, answerOf(0, 30));
    events();
    invest();
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0xAA, 0x11})) << "the answer lets the next bet go";
}

TEST_F(CasinoTest, NoBetLeftOrTooLittleGoldOnlyAlerts) {
    player->gold = 99;
    player->ncasinocount = 2;
    open();
    invest();
    EXPECT_TRUE(sentBytes().empty()) << "the third bet costs 100";
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"});
    // Reel 5 is the first to move and starts within 550 ms of a bet, so 600 ms would show a roll
    // that had begun.
    client.runFrame(600);
    EXPECT_FALSE(panel()->rolling(5)) << "the reels stay still";
    // With ample gold, the alert that follows can come from the used-up bets alone.
    player->gold = 10000;
    player->ncasinocount = 8;
    panel()->update();
    EXPECT_EQ(text("txtNeedGold"), "－－");
    EXPECT_EQ(text("txtCount"), "0");
    invest();
    EXPECT_TRUE(sentBytes().empty());
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"});
}

TEST_F(CasinoTest, EveryBetOfTheTableGoesOutFromExactlyItsPriceInGold) {
    open();
    for (std::int32_t id = 1; id <= 8; ++id) {
        const auto bet = casino->dict.at(id);
        ASSERT_TRUE(bet) << "bet " << id;
        // One gold short comes first: it sends nothing, so no bet is pending when the exact price
        // is tried.
        for (const std::int32_t missing : {1, 0}) {
            player->gold = bet->costGold - missing;
            // The next bet's id is the count made plus one, so id - 1 bets made puts this bet's
            // price on show.
            player->ncasinocount = id - 1;
            panel()->update();
            EXPECT_EQ(text("txtNeedGold"), std::to_string(bet->costGold)) << "bet " << id;
            events();
            sentBytes();
            invest();
            if (missing != 0) {
                EXPECT_TRUE(sentBytes().empty()) << "bet " << id << " one gold short";
                EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"}) << "bet " << id;
            } else {
                EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0xAA, 0x11})) << "bet " << id << " at its price";
                // Without an answer the next accepted tap would send nothing, as a pending bet
                // holds back the following one.
                receive(kBetAnswer, answerOf(0, 0));
            }
            client.runFrame(3000);
        }
    }
}

TEST_F(CasinoTest, FromTheEighthBetThePriceHidesWhileATenBetTableStillBets) {
    // The bets are added before the panel opens. Ten bets less eight made leaves 2, and the ninth
    // still goes out at 2000 although its price is hidden.
    for (const std::int32_t id : {9, 10}) {
        auto bet = std::make_shared<vexar::CasinoVO>();
        bet->id = id;
        bet->costGold = 2000;
        casino->dict[id] = bet;
    }
    player->gold = 5000;
    player->ncasinocount = 8;
    open();
    EXPECT_EQ(text("txtNeedGold"), "－－");
    EXPECT_EQ(text("txtCount"), "2");
    invest();
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0xAA, 0x11}));
}

// The bets left are 8 minus the count made, worked out wider than 32 bits: 8 - (-2147483648) =
// 2147483656 and 8 - 2147483647 = -2147483639.
TEST_F(CasinoTest, TheBetsLeftCountTheServersExtremeCountsWithoutWrapping) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int32_t made;
        const char* left;
        const char* price;
        // Null where the bet goes out without an alert. A count below 0 has bets left but no bet
        // with a price, so the alert is the one for gold even with 10000 in hand.
        const char* alert;
    } cases[] = {
        {-1, "9", "－－", "Diamond Not Enough"},
        {lowest, "2147483656", "－－", "Diamond Not Enough"},
        {7, "1", "1000", nullptr},
        {8, "0", "－－", "Today's invest chances are all used up"},
        {highest, "-2147483639", "－－", "Today's invest chances are all used up"},
    };
    player->gold = 10000;
    open();
    for (const auto& c : cases) {
        player->ncasinocount = c.made;
        panel()->update();
        EXPECT_EQ(text("txtCount"), c.left) << c.made;
        EXPECT_EQ(text("txtNeedGold"), c.price) << c.made;
        alerts.clear();
        // The bet sent at 7 gets no answer, yet the two rows after it still expect their alert, so
        // a pending bet must not silence it.
        invest();
        EXPECT_EQ(alerts, c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{}) << c.made;
        client.runFrame(6000);
        events();
        sentBytes();
    }
}

TEST_F(CasinoTest, TheSlotIsOfferedOnlyInsideTheDates) {
    // One second past the end replaces the time from SetUp. The request still names slot 10, and
    // the window has to settle on another.
    vexar::GlobalVar::g_ServerTime = casino->overTimer / 1000 + 1;
    open();
    EXPECT_NE(vexar::cachedWindow<vexar::ActivityWnd>()->currentSlot(), 10);
}

} // namespace
} // namespace activitytest
