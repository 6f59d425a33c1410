// The sign-in calendar and the level-gift ladder: each row's reward classed by its id, a thing
// its table lacks left out, malformed pairs skipped, the later of two mechs kept, the day found
// by its number, and the gift's preview in its fixed order.
#include "configs/LevelItemConfig.h"
#include "configs/SignItemConfig.h"

#include "TableTest.h"
#include "configs/AdvanceidConfig.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VipsignConfig.h"
#include "configs/CrispConfig.h"
#include "enums/EnumGiftType.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/LevelItemVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/SignItemVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VipsignVO.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace configtest {
namespace {

using vexar::EnumGiftType;
using Kinds = std::vector<std::pair<std::int32_t, std::int32_t>>;

// These small tables decide which ids are known: mechs 101 and 102, pilot 1001, weapon 2001 and
// item 3500. Other ids in the rows below are there to miss.
constexpr std::string_view kVexars = R"(<vexars><vexar id="101" name="铁卫"/><vexar id="102" name="迅雷"/></vexars>)";
constexpr std::string_view kPilots = R"(<pilots><pilot pilotId="1001" name="艾伦"/></pilots>)";
constexpr std::string_view kWeapons = R"(<weapons><weapon id="2001" name="剑"/></weapons>)";
constexpr std::string_view kItems = R"(<items><item id="3500" name="石"/></items>)";

// Reduces rewards to pairs of type and count, in order, so that a whole list compares in one line.
// It dereferences each entry, so callers first make sure that a single reward is not null.
Kinds kinds(const std::vector<std::shared_ptr<vexar::GiftItemVO>>& rewards) {
    Kinds found;
    for (const auto& reward : rewards) {
        found.emplace_back(reward->type, reward->count);
    }
    return found;
}

// SetUp only lays down the table texts and addReferencedTables reads them, so a test can put in
// other rows in between.
class ActivityTablesTest : public TableTest {
protected:
    void SetUp() override {
        table("vexarconf", kVexars);
        table("pilotconf", kPilots);
        table("weaponconf", kWeapons);
        table("itemconf", kItems);
    }
    // Must run after the table texts are set and before the config under test is added, because
    // that config looks up its rewards in these tables.
    void addReferencedTables() {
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

TEST_F(ActivityTablesTest, ASignInDayGrantsOneThingClassedByItsId) {
    table("signitemconf", R"(<items>
      <item id="1" needSignDay="1" silver="12000" txt="一" enTxt="one"/>
      <item id="2" needSignDay="2" item="3500,4"/>
      <item id="3" needSignDay="3" item="2001,1"/>
      <item id="4" needSignDay="4" item="1001,1"/>
      <item id="5" needSignDay="5" item="102,1"/>
      <item id="6" needSignDay="6" item="3999,2"/>
      <item id="7" needSignDay="7" item="1,5"/>
      <item id="8" needSignDay="2" gold="9"/>
    </items>)");
    // Set before the table is read, so row 1 takes its enTxt "one" rather than "一".
    setLanguage("en");
    addReferencedTables();
    const auto days = add<vexar::SignItemConfig>();
    // All eight rows are kept, including rows 6 and 7, whose reward comes to nothing.
    ASSERT_EQ(days->vec.size(), 8u);
    EXPECT_EQ(days->vec[0]->silver, 12000);
    EXPECT_EQ(days->vec[0]->txt, "one");
    ASSERT_TRUE(days->vec[1]->item);
    EXPECT_EQ(kinds({days->vec[1]->item}), (Kinds{{EnumGiftType::ITEM, 4}}));
    ASSERT_TRUE(days->vec[2]->item);
    EXPECT_EQ(kinds({days->vec[2]->item}), (Kinds{{EnumGiftType::EQUIP, 1}}));
    // A pilot or a mech gets a field of its own on the day, while items and equipment share the
    // item field.
    ASSERT_TRUE(days->vec[3]->pilot);
    EXPECT_EQ(days->vec[3]->pilot->id, 1001);
    ASSERT_TRUE(days->vec[4]->vexar);
    EXPECT_EQ(days->vec[4]->vexar->id, 102u);
    EXPECT_FALSE(days->vec[5]->item) << "an item its table lacks grants nothing";
    EXPECT_FALSE(days->vec[6]->item || days->vec[6]->pilot || days->vec[6]->vexar) << "1 or less grants nothing";
    // Rows 2 and 8 both name day 2. The search by day returns row 2, while row 8 can still be
    // reached by its id.
    EXPECT_EQ(days->getSignItemByNeedDay(2), days->vec[1]) << "the first row of the day in file order";
    EXPECT_EQ(days->getSignItemByNeedDay(9), nullptr);
    EXPECT_EQ(days->getSignItemByID(8), days->vec[7]);
}

TEST_F(ActivityTablesTest, ALevelGiftTakesEveryKnownRewardAndPreviewsThemInOrder) {
    // The list is cut at the bars and each piece at its comma. "bad" and the last "3500" have no
    // second part and are skipped, while 101 and 102 compete for the one mech field.
    table("levelitemconf", R"(<items>
      <item id="4203" needUserLv="3" gold="50" silver="0" item="3500,2|2001,1|1001,1|101,3|102,1|bad|3500" txt="三级"/>
      <item id="4205" needUserLv="5" item="" txt="五级"/>
    </items>)");
    addReferencedTables();
    const auto gifts = add<vexar::LevelItemConfig>();
    ASSERT_EQ(gifts->vec.size(), 2u);
    const auto& gift = *gifts->vec[0];
    // Only items and equipment stay in this list, in the order of the row; the pilot and the mech
    // have left it for their own fields.
    EXPECT_EQ(kinds(gift.item), (Kinds{{EnumGiftType::ITEM, 2}, {EnumGiftType::EQUIP, 1}}));
    ASSERT_TRUE(gift.pilot && gift.vexar);
    EXPECT_EQ(gift.vexar->id, 102u) << "the later mech replaces the earlier";
    EXPECT_EQ(gift.txt, "三级");
    // The preview does not follow the row: the row names equipment 2001 before pilot 1001 and mech
    // 102, yet the gold, mech and pilot come ahead of the items. The mech counts 1, with nothing
    // left of the replaced "101,3".
    EXPECT_EQ(kinds(vexar::LevelItemConfig::giftGroupOf(gift)->vecGift),
              (Kinds{{EnumGiftType::GOLD, 50},
                     {EnumGiftType::VEXAR, 1},
                     {EnumGiftType::PILOT, 1},
                     {EnumGiftType::ITEM, 2},
                     {EnumGiftType::EQUIP, 1}}))
        << "silver 0 is left out";
    // A gift without rewards still gives a group, only with an empty list, so callers need not
    // expect null.
    EXPECT_TRUE(vexar::LevelItemConfig::giftGroupOf(*gifts->vec[1])->vecGift.empty());
    EXPECT_EQ(gifts->getLevelItemByID(4205), gifts->vec[1]);
    EXPECT_EQ(gifts->getLevelItemByID(4210), nullptr);
}

} // namespace
} // namespace configtest

namespace configtest {
namespace {

// Takes over the tables and the loading order, and gives these tests a suite name of their own.
class VipsignTableTest : public ActivityTablesTest {};

TEST_F(VipsignTableTest, AStepServesFromItsLevelAndItsRewardsKeepTheListsOrder) {
    table("crispconf", R"(<crisps><crisp id="6001" toVexarId="101" name="铁卫碎片" needNum="30"/></crisps>)");
    // Takes the place of the item table from SetUp, since this test also needs an item row for
    // 6001. The id is thus in both the item and the fragment table, and the reward must come out
    // as CRISP.
    table("itemconf", R"(<items><item id="3500" name="石"/><item id="6001" name="片"/></items>)");
    table("vipsignconf", R"(<vipSigns>
      <vipSign id="1" needVipLv="1" gold="10" item="6001,3|3500,2|4999,1|bad"/>
      <vipSign id="2" needVipLv="3" silver="500" item="2001,1|101,1|1001,1"/>
      <vipSign id="3" needVipLv="5"/>
    </vipSigns>)");
    addReferencedTables();
    // The fragment table is not among the referenced tables added above, so it is read here, still
    // before the sign-in steps that look into it.
    add<vexar::CrispConfig>();
    const auto steps = add<vexar::VipsignConfig>();
    ASSERT_EQ(steps->vec.size(), 3u);
    EXPECT_EQ(kinds(steps->vec[0]->giftGroup->vecGift),
              (Kinds{{EnumGiftType::GOLD, 10}, {EnumGiftType::CRISP, 3}, {EnumGiftType::ITEM, 2}}))
        << "an item its table lacks and a piece that is no pair are left out";
    // Unlike the level gift's preview, the order here is that of the row: equipment, mech, pilot,
    // after the silver.
    EXPECT_EQ(kinds(steps->vec[1]->giftGroup->vecGift),
              (Kinds{{EnumGiftType::SILVER, 500}, {EnumGiftType::EQUIP, 1}, {EnumGiftType::VEXAR, 1},
                     {EnumGiftType::PILOT, 1}}));
    EXPECT_TRUE(steps->vec[2]->giftGroup->vecGift.empty());
    // Each pair is a VIP level and the expected step id. The steps begin at levels 1, 3 and 5, so
    // level 2 still gets step 1, level 4 gets step 2 and level 9 stays on step 3. Level 0 lies
    // below them all.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 1}, {2, 1}, {4, 2}, {5, 3}, {9, 3}};
    for (const auto& [level, id] : cases) {
        const auto step = steps->getVipsignByVIPLevel(level);
        // A missing step is turned into 0, an id that no row uses, so null and a wrong step cannot
        // be confused.
        EXPECT_EQ(step ? step->id : 0, id) << level;
    }
}

} // namespace
} // namespace configtest
