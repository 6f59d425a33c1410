// The market table: the goods each row's itemid names by the market's own bounds (mechs below
// 1000, pilots below 2000, equipment below 3000, items from 3000), the limited shop's window from
// the last type-3 row, the dates read in the local zone, the two lookups, and what quitting clears.
#include "configs/ShopConfig.h"

#include "TableTest.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/ShopVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/time/Clock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace configtest {
namespace {

using vexar::ShopConfig;

// Records on both sides of every bound, so a bound off by one names another table.
constexpr std::string_view kVexars = R"(<vexars><vexar id="999" name="九"/><vexar id="101" name="铁卫"/></vexars>)";
constexpr std::string_view kPilots =
    R"(<pilots><pilot pilotId="1000" name="千"/><pilot pilotId="1999" name="莉娜"/></pilots>)";
constexpr std::string_view kWeapons =
    R"(<weapons><weapon id="2000" name="剑"/><weapon id="2999" name="炮"/></weapons>)";
// The two items differ in type as well as id: 3710 has type 12 and 3000 has type 1, which the VIP
// pack checks below rely on.
constexpr std::string_view kItems =
    R"(<items><item id="3000" name="石" type="1"/><item id="3710" name="包" type="12"/></items>)";

// 2026-12-28 00:00:00 UTC.
constexpr double kDay = 1798416000.0 * 1000;

// Builds the market over four small goods tables with real records, so that an itemid can lead to
// an actual mech, pilot, piece of equipment or item.
class ShopConfigTest : public TableTest {
protected:
    // Enters the five texts first, then adds the tables with the market last, after those its
    // goods come from. Skills, the two advance tables and the extra attributes get no text.
    std::shared_ptr<ShopConfig> loadShop(std::string_view shop) {
        table(ShopConfig::LOADER, shop);
        table("vexarconf", kVexars);
        table("pilotconf", kPilots);
        table("weaponconf", kWeapons);
        table("itemconf", kItems);
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        add<vexar::VexarConfig>();
        add<vexar::PilotConfig>();
        add<vexar::ExAttrConfig>();
        add<vexar::EquipConfig>();
        return add<ShopConfig>();
    }
};

// Names the alternative held in a row's item as a plain value, so that expected and actual can be
// compared with EXPECT_EQ.
enum class Kind { None, Mech, Pilot, Equip, Item };

// Asks for each pointer type in turn. holds_alternative tells which type is stored and not whether
// the pointer is set, so a null mech pointer would still count as Mech; the test therefore checks
// goodsId() beside the kind.
Kind kindOf(const vexar::ShopVO& row) {
    if (std::holds_alternative<std::shared_ptr<vexar::VexarBaseVO>>(row.item)) {
        return Kind::Mech;
    }
    if (std::holds_alternative<std::shared_ptr<vexar::PilotBaseVO>>(row.item)) {
        return Kind::Pilot;
    }
    if (std::holds_alternative<std::shared_ptr<vexar::EquipBaseVO>>(row.item)) {
        return Kind::Equip;
    }
    if (std::holds_alternative<std::shared_ptr<vexar::ItemBaseVO>>(row.item)) {
        return Kind::Item;
    }
    return Kind::None;
}

TEST_F(ShopConfigTest, EachGoodsIdNamesTheTableOfItsRange) {
    const auto shop = loadShop(R"(<shop>
        <item id="1" itemid="999"/><item id="2" itemid="1000"/><item id="3" itemid="1999"/>
        <item id="4" itemid="2000"/><item id="5" itemid="2999"/><item id="6" itemid="3000"/>
        <item id="7" itemid="500"/><item id="8" itemid="-4"/>
    </shop>)");
    // The entries match the rows by position, so a row added to the text needs its entry at the
    // same place. Ids 500 and -4 both expect None: the mech table holds only 999 and 101.
    const struct {
        Kind kind;
        std::optional<std::int32_t> goods;
    } expected[] = {{Kind::Mech, 999},  {Kind::Pilot, 1000}, {Kind::Pilot, 1999}, {Kind::Equip, 2000},
                    {Kind::Equip, 2999}, {Kind::Item, 3000},  {Kind::None, std::nullopt}, {Kind::None, std::nullopt}};
    // The sizes must agree before the loop, which indexes the rows by the length of the expected
    // list.
    ASSERT_EQ(shop->vec().size(), std::size(expected)) << "a row whose goods no table holds stays";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(kindOf(*shop->vec()[i]), expected[i].kind);
        EXPECT_EQ(shop->vec()[i]->goodsId(), expected[i].goods);
    }
}

TEST_F(ShopConfigTest, LookupsByGoodsPassRowsWithoutGoodsAndFindTheFirstOfTwo) {
    const auto shop = loadShop(R"(<shop>
        <item id="3" itemid="77"/><item id="7" itemid="3710"/><item id="8" itemid="3710"/><item id="9" itemid="3000"/>
    </shop>)");
    ASSERT_TRUE(shop->getShopByID(3710));
    // Rows 7 and 8 both sell 3710, and the first of them in the file answers.
    EXPECT_EQ(shop->getShopByID(3710)->id, 7);
    EXPECT_TRUE(shop->getShopByID(3710)->isVipPack());
    EXPECT_FALSE(shop->getShopByID(3000)->isVipPack());
    EXPECT_EQ(shop->getShopByID(77), nullptr) << "the row of id 77 has no goods; 77 names no goods";
    // With true as second argument the number is compared with the row's own id. That reaches row
    // 8, which the lookup by goods hides behind row 7.
    EXPECT_EQ(shop->getShopByID(8, true)->goodsId(), 3710);
    // Row 3 names goods 77, which no table holds, but its own id still finds it.
    EXPECT_EQ(shop->getShopByID(3, true)->id, 3);
    // 3000 is the goods id of row 9 and no row's own id, so this lookup must not fall back to
    // goods.
    EXPECT_EQ(shop->getShopByID(3000, true), nullptr);
}

TEST_F(ShopConfigTest, TheLastLimitedRowGivesTheLimitedShopItsWindow) {
    const auto shop = loadShop(R"(<shop>
        <item id="1" type="3" beginTime="2026-1-1-0-0-0" overTime="2026-2-1-0-0-0"/>
        <item id="2" type="1" beginTime="2030-1-1-0-0-0" overTime="2031-1-1-0-0-0"/>
        <item id="3" type="3" beginTime="2026-12-1-0-0-0" overTime="2027-1-1-0-0-0"/>
    </shop>)");
    // The expected moments go through the same conversion with the machine's own zone, so the test
    // holds wherever it runs.
    const platform::SystemWallClock local;
    // Rows 1 and 3 are both of type 3, and the window is that of row 3. Row 2 has later dates, but
    // its type 1 keeps it out.
    EXPECT_EQ(shop->beginTime, ShopConfig::dateToMs("2026-12-1-0-0-0", local));
    EXPECT_EQ(shop->overTime, ShopConfig::dateToMs("2027-1-1-0-0-0", local));
    // A row outside the limited shop still keeps the dates it was given.
    EXPECT_EQ(shop->vec()[1]->beginTime, ShopConfig::dateToMs("2030-1-1-0-0-0", local));
    // Both ends are excluded: one millisecond after the start the shop is open, while at the start
    // and at the end it is closed.
    EXPECT_TRUE(shop->limitOpenAt(shop->beginTime + 1));
    EXPECT_FALSE(shop->limitOpenAt(shop->beginTime)) << "the start itself is not inside";
    EXPECT_FALSE(shop->limitOpenAt(shop->overTime));
}

TEST_F(ShopConfigTest, WithoutALimitedRowTheLimitedShopNeverOpens) {
    // The type-1 row covers 2000 to 2090, so a window wrongly taken from it would be open at kDay.
    const auto shop = loadShop(R"(<shop><item id="1" type="1" beginTime="2000-1-1" overTime="2090-1-1"/></shop>)");
    EXPECT_TRUE(std::isnan(shop->beginTime));
    EXPECT_TRUE(std::isnan(shop->overTime));
    // A comparison with NaN is false for any number, so no moment falls inside a window whose ends
    // are both NaN.
    for (const double now : {0.0, kDay, 1e15}) {
        EXPECT_FALSE(shop->limitOpenAt(now));
    }
}

TEST(ShopDatesTest, ADateTextIsThatMomentInTheLocalZone) {
    const platform::ManualWallClock utc(0, 0);
    // The second argument is the zone's offset in minutes. Midnight in a zone 60 minutes ahead
    // comes an hour earlier in UTC, hence kDay less 3600 seconds in the case below.
    const platform::ManualWallClock berlin(0, 60);
    // The clock is held by reference, so the clocks must be declared before this list and outlive
    // it.
    const struct {
        const char* text;
        const platform::WallClock& clock;
        double ms;
    } cases[] = {
        {"2026-12-28-0-0-0", utc, kDay},
        {"2026-12-28", utc, kDay},
        {"2026-12-28-10-30-15", utc, kDay + (10 * 3600 + 30 * 60 + 15) * 1000.0},
        {"2026-12-28-0-0-0", berlin, kDay - 3600 * 1000.0},
        {"2026-13-1-0-0-0", utc, ShopConfig::dateToMs("2027-1-1-0-0-0", utc)},
        {"2026-12-32-0-0-0", utc, ShopConfig::dateToMs("2027-1-1-0-0-0", utc)},
        {"2026-12-27-24-0-0", utc, kDay},
        {"99-1-1-0-0-0", utc, ShopConfig::dateToMs("1999-1-1-0-0-0", utc)},
        {"1970-1-1-0-0-0", utc, 0},
    };
    // Parts beyond their range carry over: month 13 of 2026 is January 2027, day 32 of December is
    // 1 January, and hour 24 of the 27th is midnight of the 28th. Missing time parts count as 0,
    // and year 99 means 1999.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ShopConfig::dateToMs(c.text, c.clock), c.ms);
    }
    // Only the order is fixed for an empty text: it must lie before 1900, whatever its exact
    // value.
    EXPECT_LT(ShopConfig::dateToMs("", utc), ShopConfig::dateToMs("1900-1-1-0-0-0", utc))
        << "an empty text is a moment far in the past";
    // One part that is no number makes the whole moment NaN.
    EXPECT_TRUE(std::isnan(ShopConfig::dateToMs("2026-x-1", utc)));
}

TEST_F(ShopConfigTest, QuittingClearsEveryRowsStateAndTheDailyResetOnlyDailyCounts) {
    const auto shop = loadShop(R"(<shop>
        <item id="1" itemid="3710" dailyTime="0" totalTime="5"/><item id="2" itemid="3000" dailyTime="3"/>
    </shop>)");
    for (const auto& row : shop->vec()) {
        row->count = 9;
        row->bBuy = true;
        row->buycount = 2;
    }
    // The reset has to run before quitting. Quitting sets the counts to 0 as well, so in the other
    // order the two expectations below could not tell a daily limit from a total one.
    shop->resetDailyCount();
    // Row 1 states dailyTime as 0, which counts as having no daily limit.
    EXPECT_EQ(shop->vec()[0]->buycount, 2) << "a total limit keeps its count";
    EXPECT_EQ(shop->vec()[1]->buycount, 0);
    shop->quitGame();
    for (const auto& row : shop->vec()) {
        EXPECT_EQ(row->count, 0);
        EXPECT_FALSE(row->bBuy);
        EXPECT_EQ(row->buycount, 0);
    }
}

} // namespace
} // namespace configtest
