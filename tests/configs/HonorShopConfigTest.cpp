// The honour shop's table: each entry's values in table order, the goods its itemid names by the
// shop's id ranges (mechs up to 1000, pilots to 2000, equipment to 3000, items above), empty goods
// for an id that no table holds, and no entries without the table.
#include "configs/HonorShopConfig.h"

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
#include "models/vo/HonorShopBaseVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "support/ContentFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace configtest {
namespace {

using vexar::HonorShopConfig;

// One record of each kind on both sides of every bound, so a bound off by one names another table.
constexpr std::string_view kVexars = R"(<vexars><vexar id="1000" name="千"/></vexars>)";
// Ids 1001 and 2000 sit at the two ends of the pilot range. With nothing filed between them, 1500
// can stand for an id that lies in a range but has no record.
constexpr std::string_view kPilots =
    R"(<pilots><pilot pilotId="1001" name="艾伦"/><pilot pilotId="2000" name="莉娜"/></pilots>)";
constexpr std::string_view kWeapons =
    R"(<weapons><weapon id="2001" name="剑"/><weapon id="3000" name="炮"/></weapons>)";
constexpr std::string_view kItems = R"(<items><item id="3001" name="石"/></items>)";

class HonorShopConfigTest : public TableTest {
protected:
    // The tables are filed before any reader is added, because add hands back a reader whose rows
    // are already read. The shop goes last: its entries hold their goods as soon as it is added,
    // so the readers it looks them up in must be there first.
    std::shared_ptr<HonorShopConfig> loadShop(std::string_view shop) {
        table(HonorShopConfig::LOADER, shop);
        table("vexarconf", kVexars);
        table("pilotconf", kPilots);
        table("weaponconf", kWeapons);
        table("itemconf", kItems);
        addGoodsTables();
        return add<HonorShopConfig>();
    }
    // The tables the shop looks its goods up in, in their registration order.
    void addGoodsTables() {
        // Eight readers are added here, while loadShop files four goods tables for them, so some
        // start without a table of their own. The shop's lookups still work in that state.
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        add<vexar::VexarConfig>();
        add<vexar::PilotConfig>();
        add<vexar::ExAttrConfig>();
        add<vexar::EquipConfig>();
    }
};

// None covers an entry whose variant holds none of the four record pointers. The values also serve
// as keys of a std::set, which relies on the built-in ordering of the enum.
enum class Kind { None, Mech, Pilot, Equip, Item };

// The kind of goods and the id of their record.
std::pair<Kind, std::int64_t> goodsOf(const vexar::HonorShopBaseVO& entry) {
    if (const auto* mech = std::get_if<std::shared_ptr<vexar::VexarBaseVO>>(&entry.item)) {
        return {Kind::Mech, (*mech)->id};
    }
    if (const auto* pilot = std::get_if<std::shared_ptr<vexar::PilotBaseVO>>(&entry.item)) {
        return {Kind::Pilot, (*pilot)->id};
    }
    if (const auto* equip = std::get_if<std::shared_ptr<vexar::EquipBaseVO>>(&entry.item)) {
        return {Kind::Equip, (*equip)->id};
    }
    if (const auto* item = std::get_if<std::shared_ptr<vexar::ItemBaseVO>>(&entry.item)) {
        return {Kind::Item, (*item)->id};
    }
    return {Kind::None, 0};
}

TEST_F(HonorShopConfigTest, AnItemIdNamesTheRecordOfItsRange) {
    struct Case {
        std::int32_t itemid;
        Kind kind;
    };
    // The first six ids are records on either side of a bound: 1000 gives a mech and 1001 a pilot.
    // The other five have no record. 2500, for example, falls in the equipment range, where just
    // 2001 and 3000 are filed, so it has to come back as None and not as a neighbour.
    const Case cases[] = {{1000, Kind::Mech},  {1001, Kind::Pilot}, {2000, Kind::Pilot}, {2001, Kind::Equip},
                          {3000, Kind::Equip}, {3001, Kind::Item},  {999, Kind::None},   {1500, Kind::None},
                          {2500, Kind::None},  {4000, Kind::None},  {-1, Kind::None}};
    std::string rows;
    for (const Case& c : cases) {
        rows += "<item id=\"" + std::to_string(c.itemid) + "\" itemid=\"" + std::to_string(c.itemid) + "\"/>";
    }
    const auto shop = loadShop("<items>" + rows + "</items>");
    // The loop below indexes the entries by case number, so a wrong count has to stop the test
    // here. The count also shows that a row without goods keeps its place in the list.
    ASSERT_EQ(shop->vec.size(), std::size(cases));
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        const auto [kind, id] = goodsOf(*shop->vec[at]);
        EXPECT_EQ(kind, cases[at].kind) << cases[at].itemid;
        // The expected id follows the kind that was found: itemid 2000 must give record 2000,
        // while 1500 gives None and therefore 0. A wrong kind is reported by the check above.
        EXPECT_EQ(id, kind == Kind::None ? 0 : cases[at].itemid) << cases[at].itemid;
        EXPECT_EQ(shop->vec[at]->hasGoods(), kind != Kind::None) << cases[at].itemid;
    }
}

TEST_F(HonorShopConfigTest, EveryEntryKeepsItsValuesInTableOrderAndAMissingOneReadsAsZero) {
    // Id 7 stands before id 3, so a reader that sorted its entries by id would fail. The second
    // row leaves out dailyTime, and the first spells out totalTime as 0, which covers both ways to
    // a zero.
    const auto shop = loadShop(R"(<items>
  <item id="7" itemid="3001" costHonor="120" dailyTime="5" totalTime="0" number="2"/>
  <item id="3" itemid="1000" costHonor="2500" totalTime="1" number="1"/>
</items>)");
    ASSERT_EQ(shop->vec.size(), 2u);
    const auto& first = *shop->vec[0];
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.costHonor, 120);
    EXPECT_EQ(first.dailyTime, 5);
    EXPECT_EQ(first.totalTime, 0);
    EXPECT_EQ(first.number, 2);
    const auto& second = *shop->vec[1];
    EXPECT_EQ(second.id, 3);
    EXPECT_EQ(second.dailyTime, 0) << "missing";
    EXPECT_EQ(second.totalTime, 1);
    EXPECT_EQ(second.level, 0) << "the honour shop has no levels";
}

TEST_F(HonorShopConfigTest, WithoutItsTableTheShopHasNoEntries) {
    addGoodsTables();
    EXPECT_TRUE(add<HonorShopConfig>()->vec.empty());
}

TEST_F(HonorShopConfigTest, TheSampleShopFillsThreePagesWithEveryKindOfGoodsUnderBothLimits) {
    // The file name without its extension becomes the table's name, so a file vexarconf.bin would
    // answer for "vexarconf". The iterator's order is unspecified, which does no harm because the
    // files are in place before the first reader is added.
    for (const auto& file :
         std::filesystem::directory_iterator(testsupport::generatedContentPath("config"))) {
        if (file.path().extension() == ".bin") {
            source().putBytes(file.path().stem().string(), testsupport::readBytes(file.path()));
        }
    }
    addGoodsTables();
    const auto shop = add<HonorShopConfig>();
    // At four entries a page, 9 to 12 entries need exactly three pages: 9 fill them as 4, 4 and 1.
    EXPECT_GT(shop->vec.size(), 8u) << "more than two pages of four";
    EXPECT_LE(shop->vec.size(), 12u) << "at most three pages";
    std::set<Kind> kinds;
    std::set<bool> limits;
    for (const auto& entry : shop->vec) {
        EXPECT_TRUE(entry->hasGoods()) << entry->id;
        kinds.insert(goodsOf(*entry).first);
        // An entry counts as true when its total limit is above zero and as false otherwise. The
        // set ends up with both values just when the shop has entries of both sorts.
        limits.insert(entry->totalTime > 0);
    }
    // Comparing whole sets also rules out None, so one entry without goods would fail here as
    // well.
    EXPECT_EQ(kinds, (std::set<Kind>{Kind::Mech, Kind::Pilot, Kind::Equip, Kind::Item}));
    EXPECT_EQ(limits, (std::set<bool>{false, true})) << "daily and total limits";
}

} // namespace
} // namespace configtest
