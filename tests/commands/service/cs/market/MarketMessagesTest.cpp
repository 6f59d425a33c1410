// The market's messages in the whole client over the sample tables: the purchase's exact frame
// and its answer (a toast naming the row's goods, or the error), the bought counts' push, and the
// market rows that the bag's pushes and the login's bought packs mark; quitting clears them.
#include "common/MessageVO.h"
#include "configs/ShopConfig.h"
#include "enums/EnumEventType.h"
#include "models/vo/ShopVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/honorshop.pb.h"
#include "protocol/market.pb.h"
#include "protocol/pack.pb.h"
#include "services/ids/MarketIds.h"
#include "support/client/GameServerMessages.h"
#include "uis/common/ItemCountParam.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace markettest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// Sample rows: 7 sells chips (3003), 10 the VIP pack (3710), 20 the limited gold key.
constexpr std::int32_t CHIP_ROW = 7;
// The goods' item id, as the bag's messages carry it; the purchase and the bought counts name the
// row id instead.
constexpr std::int32_t CHIP = 3003;
constexpr std::int32_t VIP_ROW = 10;
constexpr std::int32_t VIP_PACK = 3710;
constexpr std::int32_t KEY_ROW = 20;

class MarketMessagesTest : public testsupport::GameServerMessages {
protected:
    Strings heard() const override {
        return {EnumEventType::SHOW_WAIT.name(),   EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                EnumEventType::SHOW_ALERT.name(),  EnumEventType::UPDATE_PACK.name(), EnumEventType::UPDATE_MARKET.name()};
    }

    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
            });
            events.addEventListener(EnumEventType::ERROR_CODE.name(), [this](const platform::Event& event) {
                errors.push_back(*event.as(EnumEventType::ERROR_CODE));
            });
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        shop = client.container()->find<vexar::ShopConfig>();
    }

    // With true the id is taken as the row's own; without it the lookup goes by the item sold, as
    // in the quitting test, where getShopByID(VIP_PACK) finds row 10 from 3710.
    std::shared_ptr<vexar::ShopVO> row(std::int32_t id) const { return shop->getShopByID(id, true); }

    // Each pair is a row id and its bought count: the field nitemid holds 7 here for the chips,
    // not 3003. With no pairs an empty message is still delivered.
    void counts(std::initializer_list<std::pair<std::int32_t, std::int32_t>> records) {
        protocol::Channel2U_HonorShopInfo list;
        for (const auto& [id, count] : records) {
            auto* record = list.add_vshoprec();
            record->set_nitemid(id);
            record->set_nbuycount(count);
        }
        receive(4497, list);
    }

    // Here nitemid is the item, 3003 for chips, and nitemdbid is the stack in the bag; count is
    // what the stack holds after the change.
    void change(std::int32_t dbid, std::int32_t item, std::int32_t count) {
        protocol::Channel2U_PacketItemInfo message;
        auto* stack = message.mutable_titem();
        stack->set_nitemdbid(dbid);
        stack->set_nitemid(item);
        stack->set_ncount(count);
        receive(4176, message);
    }

    std::shared_ptr<vexar::ShopConfig> shop;
    // Texts and codes pile up over a whole test, as nothing clears them, so a comparison also
    // covers what was shown earlier in the same test.
    Strings alerts;
    std::vector<std::int32_t> errors;
};

TEST_F(MarketMessagesTest, APurchaseLeavesAsItsExactFrameByTheRowsOwnId) {
    // For 12 of row 7, 06 00 is the length, 96 10 the id 0x1096 (4246), and 08 and 10 are the tags
    // of fields 1 and 2. The values are zigzag coded, so 7 is sent as 0E (14) and 12 as 18 (24);
    // row 20 gives 28 (40).
    const struct {
        const char* what;
        vexar::ItemCountParam request;
        Bytes frame;
    } cases[] = {
        {"12 of row 7", {CHIP_ROW, 12}, {0x06, 0x00, 0x96, 0x10, 0x08, 0x0E, 0x10, 0x18}},
        {"one limited key", {KEY_ROW, 1}, {0x06, 0x00, 0x96, 0x10, 0x08, 0x28, 0x10, 0x02}},
        {"a zero row is still written", {0, 1}, {0x06, 0x00, 0x96, 0x10, 0x08, 0x00, 0x10, 0x02}},
    };
    for (const auto& c : cases) {
        raise(EnumProto::U2CHANEL_NMID_BuyItem, c.request);
        EXPECT_EQ(sentBytes(), c.frame) << c.what;
        EXPECT_EQ(events(), Strings{"SHOW_WAIT"}) << c.what;
    }
}

TEST_F(MarketMessagesTest, APurchaseIsConfirmedWithAToastOfTheGoodsAndChangesNothing) {
    protocol::Channel2U_BuyItem answer;
    answer.set_nret(0);
    answer.set_nitemid(CHIP_ROW);
    answer.set_ncount(12);
    receive(4247, answer);
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "SHOW_ALERT"}));
    // The answer has just the row id; the name comes from the goods which that row sells.
    EXPECT_EQ(alerts, Strings{"Purchase Chip×12 successfully."});
    EXPECT_EQ(row(CHIP_ROW)->count, 0) << "the count held follows the bag's push";
    EXPECT_EQ(row(CHIP_ROW)->buycount, 0);

    answer.set_nitemid(99);
    receive(4247, answer);
    EXPECT_EQ(events(), Strings{"REMOVE_WAIT"}) << "a row id of no row shows nothing";

    answer.set_nret(11);
    answer.set_nitemid(4);
    receive(4247, answer);
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
    EXPECT_EQ(errors, std::vector<std::int32_t>{11});
}

TEST_F(MarketMessagesTest, TheBoughtCountsSetTheRowsTheyNameAndTellTheMarketOnce) {
    // A count set beforehand on a row the list leaves out; a handler that first reset every row
    // would turn it to 0.
    row(KEY_ROW)->buycount = 2;
    counts({{CHIP_ROW, 1}, {99, 5}});
    EXPECT_EQ(events(), Strings{"UPDATE_MARKET"}) << "once, though row 99 does not exist";
    EXPECT_EQ(row(CHIP_ROW)->buycount, 1);
    EXPECT_EQ(row(KEY_ROW)->buycount, 2) << "a row the list does not name keeps its count";
    counts({});
    EXPECT_EQ(events(), Strings{"UPDATE_MARKET"}) << "also for an empty list";
}

TEST_F(MarketMessagesTest, BagPagesSetTheCountsHeldAndChangesMarkTheRowBought) {
    protocol::Channel2U_Packet page;
    page.set_nmaxcount(100);
    page.set_nextracount(0);
    page.set_bfinished(1);
    // Two stacks of the same item, 30 and then 12: the last one read stays, not the sum of 42. The
    // count expected below depends on this order.
    for (const auto& [dbid, count] : {std::pair{1, 30}, std::pair{2, 12}}) {
        auto* stack = page.add_vitem();
        stack->set_nitemdbid(dbid);
        stack->set_nitemid(CHIP);
        stack->set_ncount(count);
    }
    receive(4153, page);
    EXPECT_TRUE(events().empty()) << "pages tell no window";
    EXPECT_EQ(row(CHIP_ROW)->count, 12) << "each stack overwrites the count; stacks are not added";
    EXPECT_FALSE(row(CHIP_ROW)->bBuy);

    // The row takes the changed stack's own number, though the other stack of 12 was not touched.
    change(1, CHIP, 0);
    EXPECT_EQ(events(), (Strings{"UPDATE_PACK", "UPDATE_MARKET"}));
    EXPECT_EQ(row(CHIP_ROW)->count, 0);
    EXPECT_TRUE(row(CHIP_ROW)->bBuy) << "a change marks the goods bought, even at 0";

    // 4802 is an item of no row, so the bag changes but the market isn't told.
    change(9, 3802 + 1000, 4);
    EXPECT_EQ(events(), Strings{"UPDATE_PACK"}) << "no row offers the item";
}

TEST_F(MarketMessagesTest, QuittingLeavesNoRowStateForTheNextAccount) {
    // Each of the three fields is set on a row of its own, so a reset that misses one field shows
    // up.
    row(VIP_ROW)->bBuy = true;
    row(CHIP_ROW)->count = 40;
    counts({{KEY_ROW, 2}});
    events();
    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    // The quit is dispatched as an event and not called on a model, and one frame is run before
    // the rows are read.
    client.runFrame();
    for (const auto& entry : shop->vec()) {
        EXPECT_FALSE(entry->bBuy) << entry->id;
        EXPECT_EQ(entry->count, 0) << entry->id;
        EXPECT_EQ(entry->buycount, 0) << entry->id;
    }
    EXPECT_EQ(shop->getShopByID(VIP_PACK)->id, VIP_ROW);
}

} // namespace
} // namespace markettest
