// The top-up products by edition (prices held in hundredths, names and web pages by language and
// platform) and the top-up rewards' bundles and time windows.
#include "TableTest.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PayConfig.h"
#include "configs/PayawardConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumGiftType.h"
#include "enums/EnumPayAwardType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/vo/ChargeVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/PayAwardVO.h"

#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace configtest {
namespace {

using vexar::EnumGiftType;
using vexar::EnumPayAwardType;

// The two price columns differ in scale: dollar="499" already counts hundredths, while rmb="30" is
// in whole units and must come back as 3000. The second row has a price but no id, and the lookup
// of product 0 shows that it is dropped.
constexpr const char* kProducts = R"(<pays>
    <pay id="2" rmb="30" dollar="499" name="300钻石" twName="300鑽石" enName="300 Diamonds" geName="300 Diamanten"
         esName="300 diamantes" gain="300" firstBonus="300" normalBonus="15" url="https://pay.example.com/2"/>
    <pay rmb="6"/>
</pays>)";

class PayTablesTest : public TableTest {
protected:
    // Puts four small tables, then registers nine readers and PayawardConfig last. A reader takes
    // its table and looks up the readers it uses while it is being added, so the puts come first
    // and the order matters. Only item 3001, weapon 2001 and pilot 1001 exist here; a reward
    // naming another id finds nothing.
    std::shared_ptr<vexar::PayawardConfig> addPayAwards(std::string_view text) {
        table("itemconf", R"(<items><item id="3001" name="a"/></items>)");
        table("weaponconf", R"(<weapons><weapon id="2001" name="w"/></weapons>)");
        table("pilotconf", R"(<pilots><pilot pilotId="1001" name="p"/></pilots>)");
        table("payawardconf", text);
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        add<vexar::VexarConfig>();
        add<vexar::ExAttrConfig>();
        add<vexar::EquipConfig>();
        add<vexar::CrispConfig>();
        add<vexar::PilotConfig>();
        return add<vexar::PayawardConfig>();
    }

    // Flattens a row's rewards to (type, count) pairs in the row's own order, which makes that
    // order part of what the tests compare. The row must have a giftGroup, since it is
    // dereferenced unchecked.
    static std::vector<std::pair<std::int32_t, std::int32_t>> kindsAndCounts(const vexar::PayAwardVO& row) {
        std::vector<std::pair<std::int32_t, std::int32_t>> rewards;
        for (const auto& gift : row.giftGroup->vecGift) {
            rewards.emplace_back(gift->type, gift->count);
        }
        return rewards;
    }
};

TEST_F(PayTablesTest, EachEditionReadsItsOwnPriceAndNameAndKeepsHundredths) {
    struct Case {
        const char* language;
        std::int32_t rmb;
        const char* price;
        const char* name;
    };
    for (const Case& edition : {Case{"en", 499, "4.99", "300 Diamonds"}, Case{"de", 499, "4.99", "300 Diamanten"},
                                Case{"cn_s", 3000, "30", "300钻石"}, Case{"cn_t", 3000, "30", "300鑽石"}}) {
        SCOPED_TRACE(edition.language);
        reset();
        setLanguage(edition.language);
        table("payconf", kProducts);
        const auto products = add<vexar::PayConfig>();
        const auto product = products->getChargeByID(2);
        ASSERT_TRUE(product);
        EXPECT_EQ(product->rmb, edition.rmb);
        EXPECT_EQ(product->priceText(), edition.price);
        EXPECT_EQ(product->name, edition.name);
        EXPECT_EQ(product->gain, 300);
        EXPECT_EQ(product->firstBonus, 300);
        EXPECT_EQ(product->normalBonus, 15);
        EXPECT_TRUE(product->url.empty()) << "a web page only on ios";
        EXPECT_FALSE(products->getChargeByID(0)) << "a row without id is dropped, not product 0";
    }
}

TEST_F(PayTablesTest, TheWebPageIsReadOnIosOnly) {
    // Set before the reader is added. The editions test leaves the platform alone and finds the
    // same row's url empty.
    vexar::GlobalConfig::g_Platform = "ios";
    table("payconf", kProducts);
    EXPECT_EQ(add<vexar::PayConfig>()->getChargeByID(2)->url, "https://pay.example.com/2");
}

TEST_F(PayTablesTest, PricesAreWrittenInTheirShortestForm) {
    // Trailing zeros go, and so does a point with nothing behind it: 3000 gives 30, 150 gives 1.5.
    // Below one unit the leading zero stays (5 gives 0.05), and a negative price keeps its sign.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {499, "4.99"}, {3000, "30"}, {150, "1.5"}, {5, "0.05"}, {0, "0"}, {9999, "99.99"}, {-250, "-2.5"}};
    for (const auto& [hundredths, text] : cases) {
        vexar::ChargeVO product;
        product.rmb = hundredths;
        EXPECT_EQ(product.priceText(), text) << hundredths;
    }
    vexar::ChargeVO product;
    product.rmb = 499;
    EXPECT_DOUBLE_EQ(product.price(), 4.99);
}

TEST_F(PayTablesTest, WithoutTheProductTableThereAreNoProducts) {
    // No table is put; the reader is still added and its dictionary is simply empty.
    EXPECT_TRUE(add<vexar::PayConfig>()->dict().empty());
}

TEST_F(PayTablesTest, EachRowCarriesItsRewardsAndRedPacketsGrantNoGold) {
    // A piece of the item list is an id and a count and names no kind, yet 1001 comes back as
    // PILOT, 2001 as EQUIP and 3001 as ITEM, matching the tables addPayAwards put. 9999 is in none
    // of them. The id is spelled giftid on firstpay and giftID on the awards; the same lookup
    // finds both.
    const auto awards = addPayAwards(R"(<payaward>
        <firstpay giftid="1" gold="100" silver="5000" yueli="20" item="1001,1|2001,2|3001,5|9999,1|3001"/>
        <singlepay><award giftID="2" gold="30" item="3001,1"/></singlepay>
        <dailyRedPacket><award giftID="121" gold="30" silver="800"/></dailyRedPacket>
    </payaward>)");
    const auto first = awards->getPayAwardByID(1);
    ASSERT_TRUE(first && first->giftGroup);
    // Gold, silver and yueli come first, then the pieces in the order they are written.
    EXPECT_EQ(kindsAndCounts(*first),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{EnumGiftType::GOLD, 100},
                                                                  {EnumGiftType::SILVER, 5000},
                                                                  {EnumGiftType::YUELI, 20},
                                                                  {EnumGiftType::PILOT, 1},
                                                                  {EnumGiftType::EQUIP, 2},
                                                                  {EnumGiftType::ITEM, 5}}))
        << "an unknown fragment and a piece without its count are left out";
    // A row without begintime holds NaN, not 0. NaN equals nothing, itself included, so it has to
    // be tested with isnan.
    EXPECT_TRUE(std::isnan(first->begintime));
    EXPECT_EQ(kindsAndCounts(*awards->getPayAwardByID(2)),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{EnumGiftType::GOLD, 30}, {EnumGiftType::ITEM, 1}}));
    EXPECT_EQ(kindsAndCounts(*awards->getPayAwardByID(121)),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{EnumGiftType::SILVER, 800}}));
}

TEST_F(PayTablesTest, WesternWindowsRunFiveHoursBehindUtcAndFourInSummer) {
    setLanguage("en");
    const auto awards = addPayAwards(R"(<payaward>
        <singlepay><award giftID="2" begintime="2016-7-1-0-0-0" overtime="2016-7-2"/></singlepay>
    </payaward>)");
    constexpr double kJulyFirst = 1467331200000.0; // 2016-07-01 00:00:00 UTC
    constexpr double kHour = 3600000.0;
    // The flag changes after the table was read, so the offset has to be applied when a row is
    // fetched, not while it loads. Midnight of 1 July becomes 1467345600000 with the flag set and
    // 1467349200000 without it.
    vexar::GlobalVar::g_bSummer = true;
    auto row = awards->getPayAwardByID(2);
    EXPECT_DOUBLE_EQ(row->begintime, kJulyFirst + 4 * kHour) << "04:00 UTC in summer";
    EXPECT_DOUBLE_EQ(row->overtime, kJulyFirst + 24 * kHour + 4 * kHour) << "missing parts count as 0";
    vexar::GlobalVar::g_bSummer = false;
    row = awards->getPayAwardByType(EnumPayAwardType::singlepay).front();
    EXPECT_DOUBLE_EQ(row->begintime, kJulyFirst + 5 * kHour) << "05:00 UTC in winter, as the server list says now";
}

TEST_F(PayTablesTest, ChineseWindowsAreTheDevicesWallClock) {
    setLanguage("cn_s");
    const auto awards = addPayAwards(R"(<payaward>
        <daypay><award giftID="101" begintime="2016-7-1-0-0-0"/></daypay>
    </payaward>)");
    // tm counts years from 1900 and months from 0, so 116 and 6 are July 2016. With tm_isdst at -1
    // mktime works out summer time itself; 0 would be an hour off in zones that observe it in
    // July. The expected time uses the machine's own zone, so the test is not tied to one.
    std::tm midnight{};
    midnight.tm_year = 116;
    midnight.tm_mon = 6;
    midnight.tm_mday = 1;
    midnight.tm_isdst = -1;
    EXPECT_DOUBLE_EQ(awards->getPayAwardByID(101)->begintime, static_cast<double>(std::mktime(&midnight)) * 1000.0);
}

TEST_F(PayTablesTest, EachListOfAKindIsTheCallersOwn) {
    const auto awards = addPayAwards(R"(<payaward>
        <dailyRedPacket><award giftID="121"/><award giftID="122"/></dailyRedPacket>
    </payaward>)");
    // Rows that name no reward and no time are still listed. Emptying this list must not shorten
    // the next one, which has to hold both rows again.
    auto first = awards->getPayAwardByType(EnumPayAwardType::dailyRedPacket);
    first.clear();
    EXPECT_EQ(awards->getPayAwardByType(EnumPayAwardType::dailyRedPacket).size(), 2u);
}

} // namespace
} // namespace configtest
