// The market rows with their daily reset, and the top-up reward tiers by kind and by gift id.
#include "TableTest.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PayawardConfig.h"
#include "configs/PilotConfig.h"
#include "configs/ShopConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumPayAwardType.h"
#include "models/vo/PayAwardVO.h"
#include "models/vo/ShopVO.h"

#include <gtest/gtest.h>
#include <vector>

namespace configtest {
namespace {

using vexar::EnumPayAwardType;

// Copies the ids out in list order, so one comparison against a vector checks which rows a kind
// holds, how many there are and how they are ordered. The list must hold no null rows, because
// each pointer is followed unchecked.
std::vector<std::int32_t> idsOf(const vexar::PayawardConfig::PayAwardList& rows) {
    std::vector<std::int32_t> ids;
    for (const auto& row : rows) {
        ids.push_back(row->id);
    }
    return ids;
}

class ShopAndPayAwardTablesTest : public TableTest {
protected:
    // The market after the tables it looks its goods up in, here without rows.
    std::shared_ptr<vexar::ShopConfig> addShop() {
        // Each test that wants rows passes its text to table() before it calls this helper. The
        // tables registered here stay without text of their own.
        addLookedUpTables();
        return add<vexar::ShopConfig>();
    }
    // The top-up reward table over empty tables of the things its rewards name.
    std::shared_ptr<vexar::PayawardConfig> addPayAwards() {
        addLookedUpTables();
        return add<vexar::PayawardConfig>();
    }

private:
    // Both helpers share this list, so the market and the reward table stand on the same set of
    // tables. They go in ahead of the table under test.
    void addLookedUpTables() {
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        add<vexar::VexarConfig>();
        add<vexar::ExAttrConfig>();
        add<vexar::EquipConfig>();
        add<vexar::CrispConfig>();
        add<vexar::PilotConfig>();
    }
};

TEST_F(ShopAndPayAwardTablesTest, MarketRowsKeepFileOrderAndTheirNumbers) {
    table("shopconf", R"(<shop>
        <item id="7" price="100" oldprice="150" flag="3" dailyTime="2" totalTime="0" type="1" needVipLevel="4"/>
        <item id="3" price="x" type="3"/>
    </shop>)");
    const auto shop = addShop();
    // Stops the test here on a wrong count, because the lines below index rows 0 and 1 directly.
    ASSERT_EQ(shop->vec().size(), 2u);
    const auto& first = *shop->vec()[0];
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.price, 100);
    EXPECT_EQ(first.oldprice, 150);
    EXPECT_EQ(first.flag, 3);
    EXPECT_EQ(first.dailyTime, 2);
    EXPECT_EQ(first.type, 1);
    EXPECT_EQ(first.needVipLevel, 4);
    EXPECT_EQ(shop->vec()[1]->id, 3);
    EXPECT_EQ(shop->vec()[1]->price, 0) << "a number that is not one reads as 0";
}

TEST_F(ShopAndPayAwardTablesTest, TheDailyResetClearsRowsWithADailyLimitOnly) {
    table("shopconf", R"(<shop>
        <item id="1" dailyTime="2"/><item id="2" totalTime="5"/><item id="3" dailyTime="1" totalTime="9"/>
    </shop>)");
    const auto shop = addShop();
    // Each row starts from 4, so a 0 after the reset can only come from the reset.
    for (const auto& row : shop->vec()) {
        row->buycount = 4;
    }
    shop->resetDailyCount();
    EXPECT_EQ(shop->vec()[0]->buycount, 0);
    // Row 2 has a total limit of 5 and no daily one, so its 4 stays. Row 3 has both, and the total
    // limit does not keep its count from being cleared.
    EXPECT_EQ(shop->vec()[1]->buycount, 4);
    EXPECT_EQ(shop->vec()[2]->buycount, 0);
}

TEST_F(ShopAndPayAwardTablesTest, WithoutTheMarketTableThereAreNoRows) {
    const auto shop = addShop();
    EXPECT_TRUE(shop->vec().empty());
    // With no rows the reset only has to return; there is no state left to check.
    shop->resetDailyCount();
}

TEST_F(ShopAndPayAwardTablesTest, TiersAreEnteredKindByKindWhateverTheFileOrder) {
    // The two singlepay elements stand apart with firstpay and daypay between them, and the
    // dailyRedPacket ids come first although they are the highest. Their rows still end up in one
    // list per kind.
    table("payawardconf", R"(<payaward>
        <dailyRedPacket><award giftID="121" money="60"/><award giftID="122" money="300"/></dailyRedPacket>
        <singlepay><award giftID="2" money="60"/></singlepay>
        <firstpay giftid="1"/>
        <daypay><award giftID="101"/></daypay>
        <singlepay><award giftID="3"/></singlepay>
        <totalpay><award giftID="401"/></totalpay>
        <timepay><award giftID="301"/></timepay>
    </payaward>)");
    const auto awards = addPayAwards();
    EXPECT_EQ(idsOf(awards->getPayAwardByType(EnumPayAwardType::dailyRedPacket)),
              (std::vector<std::int32_t>{121, 122}));
    EXPECT_EQ(idsOf(awards->getPayAwardByType(EnumPayAwardType::singlepay)),
              (std::vector<std::int32_t>{2, 3}));
    // A firstpay element is a reward itself: it carries giftid directly, with a small d, and has
    // no award children.
    EXPECT_EQ(idsOf(awards->getPayAwardByType(EnumPayAwardType::fitstpay)), std::vector<std::int32_t>{1});
    EXPECT_EQ(idsOf(awards->getPayAwardByType(EnumPayAwardType::totalpay)), std::vector<std::int32_t>{401});
    // No reward was filed under kind 9, and the answer is an empty list, not a failure.
    EXPECT_TRUE(awards->getPayAwardByType(9).empty());
    ASSERT_TRUE(awards->getPayAwardByID(122));
    EXPECT_EQ(awards->getPayAwardByID(122)->money, 300);
    // The award elements carry no kind of their own. Id 301 is a timepay row because of the
    // element that encloses it.
    EXPECT_EQ(awards->getPayAwardByID(301)->type, EnumPayAwardType::timepay);
    EXPECT_EQ(awards->getPayAwardByID(999), nullptr);
}

TEST_F(ShopAndPayAwardTablesTest, AMissingFirstTopUpStillGivesItsRowAndTheLaterOfTwoIdsAnswers) {
    table("payawardconf", R"(<payaward>
        <daypay><award giftID="5" money="1"/></daypay>
        <dailyRedPacket><award giftID="5" money="2"/></dailyRedPacket>
    </payaward>)");
    const auto awards = addPayAwards();
    // The text has no firstpay element, yet that kind holds one row, whose id is 0.
    EXPECT_EQ(idsOf(awards->getPayAwardByType(EnumPayAwardType::fitstpay)), std::vector<std::int32_t>{0});
    // Id 5 stands under daypay with money 1 and under dailyRedPacket with money 2; the lookup by
    // id answers with 2.
    EXPECT_EQ(awards->getPayAwardByID(5)->money, 2);
    // Losing the lookup by id does not remove the daypay row from the list of its own kind.
    EXPECT_EQ(awards->getPayAwardByType(EnumPayAwardType::daypay).size(), 1u);
}

TEST_F(ShopAndPayAwardTablesTest, WithoutTheTopUpTableEveryLookupIsEmpty) {
    const auto awards = addPayAwards();
    // The row with id 0 that stands in for a missing firstpay element needs the table itself;
    // without the table that list is empty too.
    EXPECT_TRUE(awards->getPayAwardByType(EnumPayAwardType::fitstpay).empty());
    EXPECT_EQ(awards->getPayAwardByID(0), nullptr);
}

} // namespace
} // namespace configtest
