// The top-up reward panels in the whole client over the sample top-up table: the dated slots
// offered only strictly inside their dates (the single top-up never on "and_t"), the countdown
// by whole hours cut toward zero, the pages of four tiers, the claimed rows, and a claim sent only
// for a tier the server lists as reached.
#include "support/ChildPath.h"
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "configs/PayawardConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PayAwardVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "services/ids/GiftIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/activity/ActivityEight.h"
#include "uis/activity/ActivityNine.h"
#include "uis/activity/ActivityOne.h"
#include "uis/activity/ActivityOneItemes.h"
#include "uis/activity/ActivityVO.h"
#include "uis/activity/ActivityWnd.h"
#include "uis/activity/ShowActivityParam.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace activitytest {
namespace {

using vexar::ActivityWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// 2026-12-28 00:00:00 UTC, inside the sample's single, daily and red-packet dates.
constexpr double kInsideDates = 1798416000;

// Runs every test on a started client with the clock pinned inside the sample dates, and keeps the
// claims sent in raised while the base fixture records the events named by heard(). Tests open a
// slot first, then mostly fill it with tiers of their own; fill() dereferences panel(0), so slot 0
// must have been built before.
class TopupPanelsTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_ALERT.name(), EnumEventType::SHOW_VIEWGIFT.name()};
    }

    void SetUp() override {
        // A fatal failure in the base SetUp only returns from that function, so the macro is what
        // stops this one from using a client that did not start.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        self = client.container()->find<vexar::SelfModel>();
        ASSERT_TRUE(self);
        // Each claim is kept as 4268 and the gift id, e.g. "4268 501", so one comparison covers
        // both how many claims went out and for which tier.
        dispatcher().addEventListener(EnumProto::U2CHANEL_NMID_GetGiftAward.name(), [this](const platform::Event& event) {
            raised.push_back("4268 " + std::to_string(*event.as(EnumProto::U2CHANEL_NMID_GetGiftAward)));
        });
        vexar::GlobalVar::g_ServerTime = kInsideDates;
    }

    // Asks for the layout group with the window's event deferred until it is loaded. The wait ends
    // only once the window is on the stage and has a current slot, and a last frame lets the panel
    // draw before a test reads it.
    void open(std::int32_t slot) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_ACTIVITY,
                                                              vexar::ShowActivityParam{nullptr, slot}));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([] { return window() && window()->stage() && window()->currentSlot(); }));
        client.runFrame(100);
    }
    static std::shared_ptr<ActivityWnd> window() { return vexar::cachedWindow<ActivityWnd>(); }
    std::vector<std::int32_t> shownSlots() const {
        std::vector<std::int32_t> ids;
        for (const auto& slot : window()->shownSlots()) {
            ids.push_back(slot->id);
        }
        return ids;
    }
    std::shared_ptr<vexar::ActivityOne> panel(std::int32_t slot) const {
        return std::dynamic_pointer_cast<vexar::ActivityOne>(window()->panel(slot));
    }
    static std::shared_ptr<platform::DisplayObject> below(const std::shared_ptr<platform::DisplayObject>& root,
                                                          std::string_view name) {
        return testsupport::firstBelow(root, name);
    }
    // A missing field reads as "(none)" instead of crashing the test, which also lets a test
    // assert that a panel has no such field.
    static std::string text(const std::shared_ptr<platform::DisplayObject>& root, const char* name) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(below(root, name));
        return field ? field->text() : "(none)";
    }
    // Tiers of 100, 200, ... diamonds with gift ids 501, 502, ..., ending at the time given.
    static std::vector<std::shared_ptr<vexar::PayAwardVO>> tiers(std::size_t count, double endSeconds) {
        std::vector<std::shared_ptr<vexar::PayAwardVO>> rows;
        for (std::size_t k = 0; k < count; ++k) {
            auto row = std::make_shared<vexar::PayAwardVO>();
            row->id = 501 + static_cast<std::int32_t>(k);
            row->money = 100 * (static_cast<std::int32_t>(k) + 1);
            row->overtime = endSeconds * 1000;
            rows.push_back(row);
        }
        return rows;
    }
    // Replaces the tiers of slot 0, with the reached list taken from the model and nothing claimed
    // unless ids are given, then runs a frame so the texts read afterwards are the new ones.
    void fill(std::vector<std::shared_ptr<vexar::PayAwardVO>> rows, std::vector<std::int32_t> claimed = {}) {
        panel(0)->fillSlot(vexar::ActivityOne::Data{player, self->arrGift, std::move(claimed), std::move(rows)});
        client.runFrame();
    }

    std::shared_ptr<vexar::SelfModel> self;
    std::vector<std::string> raised;
};

TEST_F(TopupPanelsTest, TheDatedSlotsShowOnlyStrictlyInsideTheirDates) {
    struct Case {
        const char* platform;
        double serverTime;
        std::vector<std::int32_t> shown;
    };
    // Red packet row 121, single top-up row 2 and daily row 101 run from 2026-12-01 00:00 to 2027-01-31 23:59:59.
    const auto single = client.container()->find<vexar::PayawardConfig>()->getPayAwardByID(2);
    ASSERT_TRUE(single);
    // The table holds milliseconds, the clock seconds. At exactly this second slots 7, 8 and 9
    // must still be missing, and one second later all three appear, which pins the start as
    // exclusive.
    const double begins = single->begintime / 1000;
    // The casino (10) opens on 2026-12-01 in the device's time, before the top-up rows' western clock.
    for (const Case& c : {Case{"and", kInsideDates, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                          Case{"and_t", kInsideDates, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}},
                          Case{"and", begins, {0, 1, 2, 3, 4, 5, 6, 10}},
                          Case{"and", begins + 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                          Case{"and", 1830000000, {0, 1, 2, 3, 4, 5, 6}}}) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.serverTime));
        vexar::GlobalConfig::g_Platform = c.platform;
        vexar::GlobalVar::g_ServerTime = c.serverTime;
        // Slot 9 is asked for in every case, although it is hidden in two of them, at the very
        // start and after the end; the window must then fall back to slot 0.
        open(9);
        EXPECT_EQ(shownSlots(), c.shown);
        const bool daily = std::find(c.shown.begin(), c.shown.end(), 9) != c.shown.end();
        EXPECT_EQ(*window()->currentSlot(), daily ? 9 : 0) << "a hidden slot gives the first";
        // Leaves slot 1 current before the next case, so a stale selection cannot pass for the
        // expected 9 or 0. The clock goes back first so that this opening happens inside the
        // dates.
        vexar::GlobalVar::g_ServerTime = kInsideDates;
        open(1);
    }
}

TEST_F(TopupPanelsTest, TheCountdownCountsWholeHoursCutTowardZero) {
    open(0);
    ASSERT_TRUE(panel(0));
    struct Case {
        double end;
        const char* shown;
    };
    for (const Case c : {Case{kInsideDates - 1800, "0 Day(s) 0 Hour(s)"}, Case{kInsideDates - 7200, "Alread Finished"},
                         Case{kInsideDates + 50 * 3600, "2 Day(s) 2 Hour(s)"}}) {
        // Half an hour past the end is -0.5 hours, cut to 0, and still reads as zero time left;
        // two hours past is -2 and reads as finished; 50 hours ahead is 2 days and 2 hours.
        // Rounding down would turn the first into -1.
        fill(tiers(1, c.end));
        EXPECT_EQ(text(panel(0), "txtDowncount"), c.shown) << c.end - kInsideDates;
    }
}

TEST_F(TopupPanelsTest, FourTiersAPageAndAClaimedTierShowsItsStamp) {
    open(0);
    player->timepay = 150;
    // Five tiers at four a page make two pages. Gift 502 is the second tier, so index 1 on the
    // first page is the claimed one: no button, background frame 1 and the stamp.
    fill(tiers(5, kInsideDates + 3600), {502});
    EXPECT_EQ(text(below(panel(0), "sprProgress"), "txtnum"), "150") << "the diamonds topped up within the activity";
    EXPECT_EQ(panel(0)->pageCount(), 2);
    const auto page = panel(0)->page();
    EXPECT_TRUE(page->claimButtonShown(0));
    EXPECT_EQ(page->backgroundFrame(0), 0);
    EXPECT_FALSE(page->stampShown(0));
    EXPECT_FALSE(page->claimButtonShown(1));
    EXPECT_EQ(page->backgroundFrame(1), 1);
    EXPECT_TRUE(page->stampShown(1));
    ASSERT_TRUE(below(panel(0), "imgPrev") && below(panel(0), "imgNext"));
    EXPECT_FALSE(below(panel(0), "imgPrev")->visible());
    EXPECT_TRUE(below(panel(0), "imgNext")->visible());
}

TEST_F(TopupPanelsTest, RefillsTakeTheirPagesFromThePoolAndAReusedPageShowsOnlyTheNewTiers) {
    open(0);
    fill(tiers(4, kInsideDates + 3600), {502});
    // The set holds the pages by shared pointer, which keeps them alive: a destroyed page could
    // otherwise hand its address to a new one and be counted as the same.
    std::set<std::shared_ptr<vexar::ActivityOneItemes>> built{panel(0)->page()};
    for (int refill = 0; refill < 4; ++refill) {
        fill(tiers(2, kInsideDates + 3600));
        built.insert(panel(0)->page());
    }
    // Five fills may use two pages in turn, because a refill can take its new page before the old
    // one goes back to the pool; a page built for each fill would give five.
    EXPECT_LE(built.size(), 2u) << "the page let go of is the next one taken";
    const auto page = panel(0)->page();
    EXPECT_TRUE(page->cellShown(1));
    EXPECT_FALSE(page->cellShown(2)) << "a reused page hides the rows of its former tiers";
    EXPECT_FALSE(page->stampShown(1)) << "nor keeps their claimed stamps";
}

TEST_F(TopupPanelsTest, OnlyATierTheServerListsAsReachedIsClaimed) {
    open(0);
    fill(tiers(2, kInsideDates + 3600));
    const auto page = panel(0)->page();
    // The list changes after the fill and without a refill, so the panel has to judge a press by
    // what the model holds at that moment, not by what it drew.
    self->arrGift = {501};
    panel(0)->raisePress({page->tiers()[1], false});
    client.runFrame();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"});
    panel(0)->raisePress({page->tiers()[0], false});
    client.runFrame();
    EXPECT_EQ(raised, std::vector<std::string>{"4268 501"});
    panel(0)->raisePress({page->tiers()[1], true});
    client.runFrame();
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_VIEWGIFT"}) << "any tier's rewards can be looked at";
}

TEST_F(TopupPanelsTest, TheSingleTopUpNamesEveryTiersAmount) {
    // Set here because slot 8 is not offered on "and_t", and the platform is a global that another
    // test may have changed.
    vexar::GlobalConfig::g_Platform = "and";
    open(8);
    ASSERT_TRUE(std::dynamic_pointer_cast<vexar::ActivityEight>(window()->panel(8)));
    EXPECT_EQ(text(window()->panel(8), "txtinfo"), "Must Single top-up 300,1280 diamond to receive reward giftpack");
    EXPECT_EQ(text(window()->panel(8), "txtDowncount"), "(none)");
}

TEST_F(TopupPanelsTest, TheRedPacketCountsWhatATierNeedsFromTheServersExtremeValuesWithoutWrapping) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    // The need is price minus paid, and the last four differences do not fit in 32 bits: 100 -
    // (-2147483648) is 2147483748, which would wrap to a negative number. A price below the paid
    // sum gives a negative need, shown as it is.
    const struct {
        std::int32_t price;
        std::int32_t paid;
        const char* needed;
    } cases[] = {
        {300, 150, "150"},
        {300, 300, "0"},
        {100, lowest, "2147483748"},
        {highest, -1, "2147483648"},
        {lowest, 1, "-2147483649"},
        {lowest, highest, "-4294967295"},
    };
    open(7);
    const auto packet = std::dynamic_pointer_cast<vexar::ActivityNine>(window()->panel(7));
    ASSERT_TRUE(packet);
    auto rows = tiers(1, kInsideDates + 3600);
    for (const auto& c : cases) {
        // The packet is filled again with the same row object, changed in place; empty reached and
        // claimed lists keep the first tier the next one in every case.
        rows[0]->money = c.price;
        player->daypay = c.paid;
        packet->fillSlot(vexar::ActivityNine::Data{player, {}, {}, rows});
        client.runFrame();
        EXPECT_EQ(text(packet, "txtInfo"), "<font color=\"#FFFFFF\">Top-up</font><font color=\"#FFFF00\">" +
                                               std::string(c.needed) +
                                               "</font><font color=\"#FFFFFF\"> more diamond to receive No.1 "
                                               "rewards</font>")
            << c.price << " for " << c.paid;
    }
}

TEST_F(TopupPanelsTest, TheRedPacketOffersTheFirstReachedTierElseNamesWhatTheNextNeeds) {
    open(7);
    const auto packet = std::dynamic_pointer_cast<vexar::ActivityNine>(window()->panel(7));
    ASSERT_TRUE(packet);
    auto rows = tiers(3, kInsideDates + 3600);
    // The tiers now cost 100, 300 and 600 against 150 paid today, so with the first claimed the
    // second is next and needs 300 - 150 = 150 more.
    rows[1]->money = 300;
    rows[2]->money = 600;
    player->daypay = 150;
    const auto fillPacket = [&](std::vector<std::int32_t> reached, std::vector<std::int32_t> claimed) {
        packet->fillSlot(vexar::ActivityNine::Data{player, std::move(reached), std::move(claimed), rows});
        client.runFrame();
    };
    fillPacket({}, {501});
    EXPECT_EQ(text(packet, "txtInfo"),
              "<font color=\"#FFFFFF\">Top-up</font><font color=\"#FFFF00\">150</font><font color=\"#FFFFFF\"> more "
              "diamond to receive No.2 rewards</font>");
    EXPECT_EQ(text(below(packet, "sprToday"), "txtnum"), "150");
    EXPECT_FALSE(packet->glowing());
    EXPECT_EQ(packet->currentTier(), nullptr) << "a press on the packet takes nothing";

    fillPacket({502, 503}, {501});
    EXPECT_EQ(text(packet, "txtInfo"), "No.2 rewards can be received") << "the first reached tier in table order";
    EXPECT_TRUE(packet->glowing());
    const auto press = std::dynamic_pointer_cast<platform::Button>(below(packet, "getAward"));
    ASSERT_TRUE(press);
    packet->onClick(*press);
    client.runFrame();
    EXPECT_EQ(raised, std::vector<std::string>{"4268 502"});

    fillPacket({}, {501, 502, 503});
    EXPECT_EQ(text(packet, "txtInfo"), "Today's rewards are all received");
    EXPECT_EQ(packet->currentTier(), nullptr);
    EXPECT_FALSE(packet->glowing());

    // The ordinal texts end at ten; a tier past them shows its number.
    const auto saved = vexar::GlobalVar::g_chineseNum;
    vexar::GlobalVar::g_chineseNum = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    // Ids run from 501, so 512 is the twelfth tier, past the ten ordinals, and 510 the tenth,
    // which takes the last of them.
    rows = tiers(12, kInsideDates + 3600);
    fillPacket({512}, {});
    EXPECT_EQ(text(packet, "txtInfo"), "No.12 rewards can be received");
    fillPacket({510}, {});
    EXPECT_EQ(text(packet, "txtInfo"), "No.十 rewards can be received");
    // Only non-fatal checks stand between, so the shared list is put back even when a text
    // differs.
    vexar::GlobalVar::g_chineseNum = saved;
}

} // namespace
} // namespace activitytest
