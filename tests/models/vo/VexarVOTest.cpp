/*
 * Exercises two records that are filled in place and reused: a mech copied from a configuration
 * row, and a slot that pairs a mech with a pilot. The helper row feeds the copy, clone and clear
 * cases, so a value changed there moves their expectations too. Configuration is told apart from
 * what belongs to the single mech: cloning must not overwrite the second kind, and clearing must
 * not wipe the first.
 */
#include "models/vo/VexarVO.h"

#include "models/vo/ChargeQualityVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarWithPilotVO.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vexar {
namespace {

// The numbers all differ, so a field copied into the wrong member shows up as a wrong value.
VexarBaseVO mechRow() {
    VexarBaseVO row;
    row.id = 42;
    row.name = "Atlas";
    row.series = 3;
    row.quality = 4;
    row.slotNum = 5;
    row.kind = 1;
    row.attackType = 2;
    row.baseMaxHP = 600;
    row.hpGrowth = 12.5;
    row.baseAtk = 300;
    row.atkLvGrowth = 5.5;
    row.baseNearDef = 100;
    row.nearDefLvGrowth = 1.5;
    row.baseFarDef = 110;
    row.farDefLvGrowth = 2.5;
    row.baseSpeed = 150;
    row.speedLvGrowth = 0.5;
    row.baseCrit = 11;
    row.baseDodge = 12;
    row.baseHit = 13;
    row.baseAntiCrit = 14;
    row.baseExp = 70;
    row.sell = 900;
    // Must not be zero: the constructor is expected to leave the mech's camp at 0, and a zero here
    // would hide a copy.
    row.camp = 8;
    row.url = "res/vexar/atlas.xatf";
    row.urlSkillHurtEffLayout = "res/effects/effect1004.bytes";
    row.urlCoolIcon = "res/vexar/atlas_cool.atf";
    row.prefer = "heavy";
    row.maxAdvLv = 6;
    return row;
}

TEST(VexarVOTest, CopiesTheConfigurationButItsCampAndSharesTheFateList) {
    const VexarBaseVO row = mechRow();
    VexarVO mech(&row);
    EXPECT_EQ(mech.id, 42u);
    EXPECT_EQ(mech.name, "Atlas");
    EXPECT_EQ(mech.quality, 4u);
    EXPECT_EQ(mech.kind, 1u);
    EXPECT_EQ(mech.attackType, 2);
    EXPECT_EQ(mech.baseMaxHP, 600);
    EXPECT_DOUBLE_EQ(mech.atkLvGrowth, 5.5);
    EXPECT_EQ(mech.baseAntiCrit, 14);
    EXPECT_EQ(mech.sell, 900);
    EXPECT_EQ(mech.url, row.url);
    EXPECT_EQ(mech.urlSkillHurtEffLayout, row.urlSkillHurtEffLayout);
    EXPECT_EQ(mech.urlCoolIcon, row.urlCoolIcon);
    EXPECT_EQ(mech.prefer, "heavy");
    EXPECT_EQ(mech.maxAdvLv, 6);
    EXPECT_EQ(mech.camp, 0);

    const VexarVO twin(&row);
    // Pointers are compared here, not contents: both mechs hold the row's own list. The row is
    // const, yet the push below compiles, because const covers the pointer and not the list behind
    // it.
    EXPECT_EQ(mech.vecGroup, row.vecGroup);
    EXPECT_EQ(twin.vecGroup, row.vecGroup);
    // A fate hung on the configuration later reaches the mechs already made from it.
    row.vecGroup->push_back(nullptr);
    EXPECT_EQ(mech.vecGroup->size(), 1u);
}

TEST(VexarVOTest, AMechWithoutConfigurationHasItsOwnEmptyFateList) {
    const VexarVO first;
    const VexarVO second(nullptr);
    ASSERT_NE(first.vecGroup, nullptr);
    EXPECT_TRUE(first.vecGroup->empty());
    // Equal contents would not be enough: one list shared by mechs without a row would carry a
    // fate from one into the other.
    EXPECT_NE(first.vecGroup, second.vecGroup);
}

TEST(VexarVOTest, CloneKeepsTheMechsOwnFields) {
    const VexarBaseVO row = mechRow();
    VexarVO mech;
    mech.camp = 3;
    mech.dbID = 900;
    mech.level = 12;
    mech.clone(&row);
    EXPECT_EQ(mech.id, 42u);
    EXPECT_EQ(mech.camp, 3);
    EXPECT_EQ(mech.dbID, 900u);
    EXPECT_EQ(mech.level, 12);
    // A null row is accepted and leaves what the earlier clone copied.
    mech.clone(nullptr);
    EXPECT_EQ(mech.id, 42u);
}

struct RateCase {
    std::int32_t level;
    double rating;
    double percent;
};

// From level 30 up the result is rating * 30 / level: 150 at level 40 gives 112.5, and 37 at level
// 45 gives 24.666, cut to 24.66 and not rounded to 24.67. Both rated cases below level 30 expect
// 7, whatever the rating, while a rating of 0 stays 0. Level 0 is included because a division by
// the level would fail there.
TEST(VexarVOTest, GetRateScalesTheRatingByLevelAndTruncatesToTwoDecimals) {
    const std::vector<RateCase> cases = {
        {40, 150, 112.5}, {30, 150, 150}, {45, 37, 24.66}, {45, 90, 60}, {10, 5, 7},
        {29, 0, 0},       {0, 0, 0},      {0, 4, 7},       {30, 0, 0},   {60, 12, 6},
    };
    for (const auto& c : cases) {
        VexarVO mech;
        mech.level = c.level;
        EXPECT_DOUBLE_EQ(mech.getRate(c.rating), c.percent) << "level " << c.level << " rating " << c.rating;
    }
}

TEST(VexarVOTest, ClearResetsTheOwnedStateButLeavesAdvanceEquipmentAndCharge) {
    const VexarBaseVO row = mechRow();
    VexarVO mech(&row);
    mech.dbID = 7;
    mech.level = 33;
    mech.skillLevel = 2;
    mech.exp = 50;
    mech.maxExp = 80;
    mech.powerStrLv = 1;
    mech.mechaStrLv = 2;
    mech.weaponStrLv = 3;
    mech.energyStrLv = 4;
    mech.count = 5;
    mech.bLock = true;
    mech.actionSkill = true;
    mech.bGoldEgg = true;
    mech.param = 17;
    mech.plusLv = 2;
    mech.allLevelExp = 1234;
    const auto weapon = std::make_shared<EquipVO>();
    mech.vecEquip[0] = weapon;
    const auto charge = std::make_shared<ChargeQualityVO>();
    mech.dictCharge[3] = charge;

    mech.clear();

    EXPECT_EQ(mech.dbID, 0u);
    EXPECT_EQ(mech.level, 0);
    EXPECT_EQ(mech.skillLevel, 0);
    EXPECT_EQ(mech.exp, 0);
    EXPECT_EQ(mech.maxExp, 0);
    EXPECT_EQ(mech.powerStrLv + mech.mechaStrLv + mech.weaponStrLv + mech.energyStrLv, 0);
    EXPECT_EQ(mech.count, 0);
    EXPECT_FALSE(mech.bLock);
    EXPECT_FALSE(mech.actionSkill);
    EXPECT_FALSE(mech.bGoldEgg);
    EXPECT_FALSE(mech.param.has_value());
    // From here on the values must survive: advance level, total experience, fitted equipment,
    // charges and configuration. Code that reuses a cleared mech has to replace these itself.
    EXPECT_EQ(mech.plusLv, 2);
    EXPECT_EQ(mech.allLevelExp, 1234);
    EXPECT_EQ(mech.vecEquip[0], weapon);
    EXPECT_EQ(mech.dictCharge.at(3), charge);
    EXPECT_EQ(mech.id, 42u);
}

TEST(VexarWithPilotVOTest, ClearEmptiesEveryField) {
    VexarWithPilotVO slot;
    slot.dbID = 1;
    slot.pilotDBID = 2;
    slot.vexarDBID = 3;
    slot.state = 4;
    slot.troopID = VexarWithPilotVO::HELP_TROOP;
    slot.pos = 6;
    slot.startTime = 7.5;
    slot.endTime = 8.5;
    slot.trainingMode = 2;
    slot.pilot = std::make_shared<PilotVO>();
    slot.vexar = std::make_shared<VexarVO>();
    slot.currHP = 10;
    slot.maxHP = 11;
    slot.currSP = 12;
    slot.maxSP = 13;
    // Needs entries beforehand, or an untouched list would pass for an emptied one.
    slot.oldBuff.resize(2);

    slot.clear();

    EXPECT_EQ(slot.dbID + slot.pilotDBID + slot.vexarDBID, 0u);
    EXPECT_EQ(slot.state, 0);
    EXPECT_EQ(slot.troopID, VexarWithPilotVO::NO_TROOP);
    EXPECT_EQ(slot.pos, 0);
    EXPECT_EQ(slot.startTime, 0);
    EXPECT_EQ(slot.endTime, 0);
    EXPECT_EQ(slot.trainingMode, 0);
    EXPECT_EQ(slot.pilot, nullptr);
    EXPECT_EQ(slot.vexar, nullptr);
    EXPECT_EQ(slot.currHP + slot.maxHP + slot.currSP + slot.maxSP, 0);
    EXPECT_TRUE(slot.oldBuff.empty());
}

} // namespace
} // namespace vexar
