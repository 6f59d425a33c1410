// The guild's four tables: the levels by id (a later row of a level wins, a missing member limit
// is 0), the buildings with their names in the client's language and their level rows, the
// shop's entries in file order with the record each itemid names by the shop's ranges (fragments
// from 6000 up to 7000), and the titles; without a table, nothing.
#include "configs/GuildBuildConfig.h"
#include "configs/GuildConfig.h"
#include "configs/GuildShopConfig.h"
#include "configs/GuildTitleConfig.h"

#include "TableTest.h"
#include "models/vo/BuildBaseVO.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GuildTitleVO.h"
#include "models/vo/GuildVO.h"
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

constexpr std::string_view kVexars = R"(<vexars><vexar id="1000" name="千"/></vexars>)";
constexpr std::string_view kPilots = R"(<pilots><pilot pilotId="1001" name="艾伦"/></pilots>)";
constexpr std::string_view kWeapons = R"(<weapons><weapon id="2001" name="剑"/></weapons>)";
// Item 6000 is a decoy. That id belongs to the fragments, so a shop that looked it up among the
// items would find this record and report the wrong kind instead of finding nothing.
constexpr std::string_view kItems =
    R"(<items><item id="5999" name="石"/><item id="6000" name="假"/><item id="7000" name="七"/><item id="3001" name="三"/></items>)";
constexpr std::string_view kCrisps = R"(<crisps><crisp id="6000" toVexarId="1000" name="碎"/></crisps>)";

class GuildConfigTest : public TableTest {};

enum class Kind { None, Mech, Pilot, Equip, Item, Fragment };

// Tells the kind by the type the variant holds and does not look at the pointer inside, so a null
// pointer of a type would still count as that type. An alternative not listed here, such as the
// empty one, is None.
Kind kindOf(const vexar::HonorShopGoods& goods) {
    if (std::holds_alternative<std::shared_ptr<vexar::VexarBaseVO>>(goods)) {
        return Kind::Mech;
    }
    if (std::holds_alternative<std::shared_ptr<vexar::PilotBaseVO>>(goods)) {
        return Kind::Pilot;
    }
    if (std::holds_alternative<std::shared_ptr<vexar::EquipBaseVO>>(goods)) {
        return Kind::Equip;
    }
    if (std::holds_alternative<std::shared_ptr<vexar::ItemBaseVO>>(goods)) {
        return Kind::Item;
    }
    if (std::holds_alternative<std::shared_ptr<vexar::CrispVO>>(goods)) {
        return Kind::Fragment;
    }
    return Kind::None;
}

// 5999 and 6000 stand on both sides of the lower fragment bound, and 7000 is an item again, so the
// upper bound is exclusive. 6500 and 999 fall inside ranges but have no record, and -3 fits no
// range.
TEST_F(GuildConfigTest, AShopItemIdNamesTheRecordOfItsRangeWithFragmentsFrom6000UpTo7000) {
    struct Case {
        std::int32_t itemid;
        Kind kind;
    };
    const Case cases[] = {{1000, Kind::Mech},  {1001, Kind::Pilot},    {2001, Kind::Equip}, {3001, Kind::Item},
                          {5999, Kind::Item},  {6000, Kind::Fragment}, {7000, Kind::Item},  {6500, Kind::None},
                          {999, Kind::None},   {-3, Kind::None}};
    std::string rows;
    for (const Case& c : cases) {
        // The id repeats the itemid, so no two rows share an id and the entries line up with the
        // cases.
        rows += "<item id=\"" + std::to_string(c.itemid) + "\" itemid=\"" + std::to_string(c.itemid) + "\"/>";
    }
    table(vexar::GuildShopConfig::LOADER, "<items>" + rows + "</items>");
    table("vexarconf", kVexars);
    table("pilotconf", kPilots);
    table("weaponconf", kWeapons);
    table("itemconf", kItems);
    table("crispconf", kCrisps);
    addGoodsReaders();
    const auto shop = add<vexar::GuildShopConfig>();
    // An itemid that names nothing still makes an entry, with empty goods, so the sizes must match
    // before the loop pairs entries and cases by index.
    ASSERT_EQ(shop->vecShop.size(), std::size(cases));
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        EXPECT_EQ(kindOf(shop->vecShop[at]->item), cases[at].kind) << cases[at].itemid;
    }
}

// Two rows share the id 4. Both stay in the list, and getEntry gives the earlier one, the opposite
// of the guild levels, where the later row wins. The attributes costDonation and needGuildLv
// arrive in the fields costHonor and level.
TEST_F(GuildConfigTest, AShopEntryKeepsItsPriceLimitsCountAndLevelInFileOrderDuplicatesIncluded) {
    table(vexar::GuildShopConfig::LOADER, R"(<items>
  <item id="4" itemid="3001" costDonation="50" dailyTime="10" totalTime="0" number="5" needGuildLv="2"/>
  <item id="4" itemid="3001" costDonation="60" totalTime="3"/>
</items>)");
    table("itemconf", kItems);
    addGoodsReaders();
    const auto shop = add<vexar::GuildShopConfig>();
    ASSERT_EQ(shop->vecShop.size(), 2u);
    const auto& first = *shop->vecShop[0];
    EXPECT_EQ(first.id, 4);
    EXPECT_EQ(first.costHonor, 50);
    EXPECT_EQ(first.dailyTime, 10);
    EXPECT_EQ(first.number, 5);
    EXPECT_EQ(first.level, 2);
    EXPECT_EQ(shop->vecShop[1]->costHonor, 60);
    EXPECT_EQ(shop->vecShop[1]->totalTime, 3);
    EXPECT_EQ(shop->getEntry(4), shop->vecShop[0]) << "the first of an id";
}

// Level 3 ends with the limit 32 of its second row. Level 4 exists but names no limit, so 0 there
// means "not given", while an unknown level such as 9 gives null.
TEST_F(GuildConfigTest, ALaterLevelRowReplacesAnEarlierOneAndAMissingLimitIsZero) {
    table(vexar::GuildConfig::LOADER, R"(<root>
  <level id="3" max="40000" maxMember="30" baseActive="300" dayCostActive="30"/>
  <level id="3" maxMember="32"/>
  <level id="4" max="5"/>
</root>)");
    const auto levels = add<vexar::GuildConfig>();
    ASSERT_NE(levels->getGuildByID(3), nullptr);
    EXPECT_EQ(levels->getGuildByID(3)->maxMember, 32);
    EXPECT_EQ(levels->getGuildByID(4)->maxMember, 0);
    EXPECT_EQ(levels->getGuildByID(9), nullptr);
}

// The row has no description for cn_t, and the expected text is then empty: the description does
// not fall back to the plain txt attribute. The building's maxlv is read as written and not
// counted from the rows, 5 against two level rows here.
TEST_F(GuildConfigTest, ABuildingTakesItsNameInTheClientsLanguageAndItsLevelRowsInOrder) {
    const std::string building = R"(<root><build id="2" maxlv="5" canLvUp="1" name="商店" twName="商店T" enName="Shop"
        geName="Laden" esName="Tienda" txt="换" enTxt="Exchange" esTxt="Canje">
      <level lv="1" cost="2000" needGuildLv="1" refrashtime="7"/><level lv="2" cost="4000" needGuildLv="3"/>
    </build></root>)";
    // The list takes its element type from the entry that spells out std::tuple; the braces of the
    // others cannot supply it, so at least one entry has to keep it.
    for (const auto& [language, name, info] : {std::tuple{"es", "Tienda", "Canje"}, {"cn_s", "商店", "换"},
                                               {"cn_t", "商店T", ""}, {"en", "Shop", "Exchange"}}) {
        reset();
        setLanguage(language);
        table(vexar::GuildBuildConfig::LOADER, building);
        const auto shop = add<vexar::GuildBuildConfig>()->getBuildByID(2);
        ASSERT_NE(shop, nullptr) << language;
        EXPECT_EQ(shop->name, name) << language;
        EXPECT_EQ(shop->info, info) << language;
        EXPECT_EQ(shop->maxLv, 5);
        ASSERT_EQ(shop->levelVec->size(), 2u);
        EXPECT_EQ((*shop->levelVec)[1].cost, 4000);
        // The attribute needGuildLv ends up in the field needUserLv, and refrashtime, spelled that
        // way in the table, in refreshTime.
        EXPECT_EQ((*shop->levelVec)[1].needUserLv, 3) << "needGuildLv";
        EXPECT_EQ((*shop->levelVec)[0].refreshTime, 7);
    }
}

// The goods readers are added without tables too, so the whole chain has to cope with nothing to
// read. The building is asked for by 0 because 0 is a real building id in the sample tables.
TEST_F(GuildConfigTest, WithoutTheirTablesEveryLookupGivesNothing) {
    addGoodsReaders();
    EXPECT_TRUE(add<vexar::GuildShopConfig>()->vecShop.empty());
    EXPECT_EQ(add<vexar::GuildConfig>()->getGuildByID(1), nullptr);
    EXPECT_EQ(add<vexar::GuildBuildConfig>()->getBuildByID(0), nullptr);
    EXPECT_EQ(add<vexar::GuildTitleConfig>()->getGuildTitleByID(1), nullptr);
}

TEST_F(GuildConfigTest, TheSampleTablesHoldFourBuildingsAndAShopOfEveryKindOnTwoPages) {
    for (const auto& file : std::filesystem::directory_iterator(testsupport::generatedContentPath("config"))) {
        if (file.path().extension() == ".bin") {
            // The files are already packed, so they go in as bytes and not through put, which
            // would compress them a second time. The loader name is the file name without its
            // extension.
            source().putBytes(file.path().stem().string(), testsupport::readBytes(file.path()));
        }
    }
    addGoodsReaders();
    const auto shop = add<vexar::GuildShopConfig>();
    EXPECT_GT(shop->vecShop.size(), 4u) << "more than one page of four";
    EXPECT_LE(shop->vecShop.size(), 8u) << "two pages";
    std::set<Kind> kinds;
    bool daily = false;
    bool total = false;
    for (const auto& entry : shop->vecShop) {
        kinds.insert(kindOf(entry->item));
        // An entry counts as daily when it has a daily limit and no total one; a total limit above
        // 0 takes precedence.
        daily = daily || (entry->totalTime <= 0 && entry->dailyTime > 0);
        total = total || entry->totalTime > 0;
    }
    // Comparing the whole set also rules out None, so the test fails if a sample entry names a
    // record that its table lacks.
    EXPECT_EQ(kinds, (std::set<Kind>{Kind::Mech, Kind::Pilot, Kind::Equip, Kind::Item, Kind::Fragment}));
    EXPECT_TRUE(daily && total);
    const auto buildings = add<vexar::GuildBuildConfig>();
    // The building ids run from 0 to 3, and in the sample, unlike the small table above, a
    // building has exactly as many level rows as its maxLv says.
    for (std::int32_t type = 0; type < 4; ++type) {
        ASSERT_NE(buildings->getBuildByID(type), nullptr) << type;
        EXPECT_EQ(buildings->getBuildByID(type)->levelVec->size(),
                  static_cast<std::size_t>(buildings->getBuildByID(type)->maxLv)) << type;
    }
    EXPECT_EQ(add<vexar::GuildConfig>()->getGuildByID(3)->maxMember, 30);
    EXPECT_NE(add<vexar::GuildTitleConfig>()->getGuildTitleByID(1), nullptr);
}

} // namespace
} // namespace configtest
