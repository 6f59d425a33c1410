/*
 * Checks the records that join a configuration row with the state of one owned piece, item, charge
 * slot or building. Their constructors copy plain fields from the row but keep its lists and
 * nested records shared by pointer, while owned fields start at zero. The level set afterwards
 * then drives the derived values: an equipment stat is computed from it, and charge slots and
 * buildings use it to pick an entry from the shared list. A level without an entry gives an empty
 * optional and a warning.
 */
#include "models/vo/BuildVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/VexarVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vexar {
namespace {

using platform::LogLevel;

// The bonus goes straight into exAttr because a new row already owns an empty list. Returning the
// row by value copies the pointer, so the list stays the same object.
EquipBaseVO weaponRow() {
    EquipBaseVO row;
    row.id = 2101;
    row.name = "Rail gun";
    row.type = 0;
    row.url = "res/equip/2101.png";
    row.quality = 3;
    row.attackType = 2;
    row.baseAttr = 50;
    row.attrStrGrowth = 7.5;
    row.sellSilver = 300;
    auto bonus = std::make_shared<ExAttrVO>();
    bonus->type = 101;
    bonus->param = 10;
    row.exAttr->push_back(bonus);
    return row;
}

TEST(EquipVOTest, CopiesTheConfigurationAndSharesItsExtraAttributes) {
    const EquipBaseVO row = weaponRow();
    const EquipVO first(&row);
    const EquipVO second(&row);
    EXPECT_EQ(first.id, 2101);
    EXPECT_EQ(first.name, "Rail gun");
    EXPECT_EQ(first.url, row.url);
    EXPECT_EQ(first.quality, 3);
    EXPECT_EQ(first.attackType, 2);
    EXPECT_DOUBLE_EQ(first.baseAttr, 50);
    EXPECT_DOUBLE_EQ(first.attrStrGrowth, 7.5);
    EXPECT_EQ(first.sellSilver, 300);
    // This compares pointers, not contents. Every piece built from the row sees the same list, so
    // a change made through one piece would show in all the others.
    EXPECT_EQ(first.exAttr, row.exAttr);
    EXPECT_EQ(second.exAttr, first.exAttr);
    EXPECT_EQ(first.level, 0);
    EXPECT_EQ(first.vexar.lock(), nullptr);
}

// Level 3 gives 50 + 3 × 7.5 = 72.5, cut to 72 rather than rounded up. Level 0 leaves the bare
// base.
TEST(EquipVOTest, TheAddedStatIsBasePlusGrowthPerLevelTruncated) {
    const EquipBaseVO row = weaponRow();
    EquipVO piece(&row);
    piece.level = 3;
    EXPECT_EQ(piece.getAddedStat(), 72); // 50 + 22.5
    piece.level = 0;
    EXPECT_EQ(piece.getAddedStat(), 50);
    // The base and growth are changed on the piece itself, so the result 20 + 2 × 3 = 26 shows
    // that the stat is read from the piece's copy and not from the row.
    piece.baseAttr = 20;
    piece.attrStrGrowth = 3;
    piece.level = 2;
    EXPECT_EQ(piece.getAddedStat(), 26);
}

// The mech owns its pieces through shared pointers and a piece points back through a weak one. A
// shared link back would form a cycle, and neither record would ever be freed. Here the piece
// outlives the mech through its local pointer, and its link then locks to null.
TEST(EquipVOTest, TheWearerLinkDoesNotKeepTheMechAlive) {
    auto mech = std::make_shared<VexarVO>();
    auto piece = std::make_shared<EquipVO>();
    mech->vecEquip[0] = piece;
    piece->vexar = mech;
    const std::weak_ptr<VexarVO> watch = mech;
    mech.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(piece->vexar.lock(), nullptr);
}

// The kind describes an attribute but carries no amount, so param starts at 0 and whoever builds
// the attribute has to set it, as weaponRow does.
TEST(ExAttrVOTest, CopiesTheKindButNotAValue) {
    ExAttrBaseVO kind;
    kind.type = 107;
    kind.name = "Hit";
    kind.percentOrNumber = 2;
    const ExAttrVO attr(&kind);
    EXPECT_EQ(attr.type, 107);
    EXPECT_EQ(attr.name, "Hit");
    EXPECT_EQ(attr.percentOrNumber, 2);
    EXPECT_EQ(attr.param, 0);
}

TEST(ItemVOTest, CopiesTheConfigurationExceptItsSecondValue) {
    ItemBaseVO row;
    row.id = 3512;
    row.name = "Repair kit 3";
    row.type = 9;
    row.quality = 2;
    row.sell = 15;
    row.level = 3;
    row.param = 11;
    row.param2 = 22;
    row.icon = "kit";
    row.brief = "Repairs.";
    row.tips = "Repairs\nmechs.";
    row.url = "res/item/kit.png";
    row.crisp = std::make_shared<CrispVO>();

    const ItemVO item(&row);
    EXPECT_EQ(item.id, 3512);
    EXPECT_EQ(item.name, "Repair kit 3");
    EXPECT_EQ(item.type, 9);
    EXPECT_EQ(item.quality, 2);
    EXPECT_EQ(item.sell, 15);
    EXPECT_EQ(item.level, 3);
    EXPECT_EQ(item.param, 11);
    // The row holds 22 here, so the 0 shows that param2 is left out of the copy, while param is
    // carried over as 11.
    EXPECT_EQ(item.param2, 0);
    EXPECT_EQ(item.icon, "kit");
    EXPECT_EQ(item.brief, row.brief);
    EXPECT_EQ(item.tips, row.tips);
    EXPECT_EQ(item.url, row.url);
    EXPECT_EQ(item.crisp, row.crisp);
    EXPECT_EQ(item.count, 0);
    EXPECT_EQ(item.dbID, 0u);
}

// Builds a kind whose three entries stand in level order, which the lookup relies on because it
// goes by position: level 1 is entry 0.
ChargeQualityBaseVO hitChargeKind() {
    ChargeQualityBaseVO kind;
    kind.quality = 3;
    kind.id = 12;
    kind.efectName = "Hit";
    kind.effectType = 107;
    kind.maxLevel = 3;
    kind.vecLevel->push_back({1, 12.7, 100});
    kind.vecLevel->push_back({2, 20.0, 200});
    kind.vecLevel->push_back({3, 31.5, 0});
    return kind;
}

TEST(ChargeQualityVOTest, CopiesTheKindAndSharesItsLevels) {
    const ChargeQualityBaseVO kind = hitChargeKind();
    const ChargeQualityVO slot(&kind);
    EXPECT_EQ(slot.quality, 3);
    EXPECT_EQ(slot.id, 12);
    EXPECT_EQ(slot.efectName, "Hit");
    EXPECT_EQ(slot.effectType, 107);
    EXPECT_EQ(slot.maxLevel, 3);
    // The level list is shared by pointer, so slots of one kind do not hold entries of their own.
    EXPECT_EQ(slot.vecLevel, kind.vecLevel);
}

TEST(ChargeQualityVOTest, TheCurrentLevelIsEntryLevelMinusOne) {
    const ChargeQualityBaseVO kind = hitChargeKind();
    ChargeQualityVO slot(&kind);
    slot.level = 1;
    ASSERT_TRUE(slot.getLevelData().has_value());
    EXPECT_DOUBLE_EQ(slot.getLevelData()->param, 12.7);
    slot.level = 3;
    EXPECT_DOUBLE_EQ(slot.getLevelData()->param, 31.5);
}

TEST(ChargeQualityVOTest, ALevelWithoutAnEntryIsLoggedAndGivesNothing) {
    const ChargeQualityBaseVO kind = hitChargeKind();
    // Level 0 would give index -1 and level 4 lies past the three entries. The lowest 32-bit value
    // matters as well: subtracting one from it overflows, so the range has to be settled without a
    // plain 32-bit subtraction.
    for (const std::int32_t level : {0, 4, -1, 2147483647, -2147483647 - 1}) {
        // A new capture for each level keeps a warning from an earlier pass from satisfying the
        // check.
        testsupport::LogCapture log;
        ChargeQualityVO slot(&kind);
        slot.level = level;
        EXPECT_FALSE(slot.getLevelData().has_value()) << level;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "charge slot")) << level;
    }
    ChargeQualityVO withoutLevels;
    // A slot may lack the list altogether, and even a level that is otherwise valid must then give
    // an empty result instead of reading through a null pointer.
    withoutLevels.vecLevel.reset();
    withoutLevels.level = 1;
    EXPECT_FALSE(withoutLevels.getLevelData().has_value());
}

// Level 2 reads entry 1 and its cost of 900. Level 3 exceeds the two rows, so the result is empty
// and a warning names the building.
TEST(BuildVOTest, CopiesTheBuildingAndReadsTheRowOfItsLevel) {
    BuildBaseVO row;
    row.id = 2;
    row.name = "Hall";
    row.maxLv = 2;
    row.canLvUp = 1;
    row.info = "The guild hall.";
    BuildLevelVO first;
    first.level = 1;
    first.cost = 500;
    BuildLevelVO second;
    second.level = 2;
    second.cost = 900;
    row.levelVec->push_back(first);
    row.levelVec->push_back(second);

    BuildVO building(&row);
    EXPECT_EQ(building.name, "Hall");
    EXPECT_EQ(building.maxLv, 2);
    EXPECT_EQ(building.canLvUp, 1);
    EXPECT_EQ(building.info, row.info);
    EXPECT_EQ(building.levelVec, row.levelVec);

    building.level = 2;
    ASSERT_TRUE(building.getLevelData().has_value());
    EXPECT_EQ(building.getLevelData()->cost, 900);

    testsupport::LogCapture log;
    building.level = 3;
    EXPECT_FALSE(building.getLevelData().has_value());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "building"));
}

TEST(BuildVOTest, ClearZeroesItsOwnFieldsOnly) {
    BuildBaseVO row;
    row.id = 5;
    BuildVO building(&row);
    building.dbid = 1;
    building.state = 2;
    building.timeparam = 3;
    building.level = 4;
    building.clear();
    // The four fields were set to 1 to 4, all positive, so leaving one of them unreset would make
    // the sum differ from zero.
    EXPECT_EQ(building.dbid + building.state + building.timeparam + building.level, 0);
    EXPECT_EQ(building.id, 5);
}

} // namespace
} // namespace vexar
