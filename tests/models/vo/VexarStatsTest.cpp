// The stat and combat-power model of an owned mech: the worked examples, each bonus source, the
// troop technology by band, fates and their activation, previews of the next advance, and the
// troop power of the player.
#include "enums/EnumChargeType.h"
#include "enums/EnumEquip.h"
#include "enums/EnumExAttr.h"
#include "models/vo/AdvancePlanVO.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/AdvanceidVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/FateVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/TalentVO.h"
#include "models/vo/TechVO.h"
#include "models/vo/TitleVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vexar {
namespace {

// The combat-power example: a level-30 mech with HP 600, attack 300, speed 150 and both
// defences 100, no growth, no ratings.
std::shared_ptr<VexarVO> plainMech(std::uint32_t dbid = 1) {
    auto mech = std::make_shared<VexarVO>();
    mech->dbID = dbid;
    // The config id differs from the dbID, so code that mixes up the two finds no match. Mech 1
    // has id 101 and mech 2 has id 102.
    mech->id = 100 + dbid;
    mech->kind = 1;
    mech->quality = 3;
    mech->level = 30;
    mech->baseMaxHP = 600;
    mech->baseAtk = 300;
    mech->baseSpeed = 150;
    mech->baseFarDef = 100;
    mech->baseNearDef = 100;
    return mech;
}

std::shared_ptr<PilotVO> pilotWith(std::int32_t dbid, std::int32_t id, std::int32_t fight, std::int32_t shot,
                                   std::int32_t agile) {
    auto pilot = std::make_shared<PilotVO>();
    pilot->dbid = dbid;
    pilot->id = id;
    pilot->baseFight = fight;
    pilot->baseShot = shot;
    pilot->baseAgile = agile;
    return pilot;
}

std::shared_ptr<VexarWithPilotVO> slotOf(const std::shared_ptr<VexarVO>& mech,
                                         const std::shared_ptr<PilotVO>& pilot,
                                         std::int32_t troop = VexarWithPilotVO::NO_TROOP,
                                         std::int32_t pos = 0) {
    auto slot = std::make_shared<VexarWithPilotVO>();
    slot->dbID = 900 + mech->dbID;
    slot->vexar = mech;
    slot->vexarDBID = mech->dbID;
    slot->pilot = pilot;
    // A slot without a pilot gets the pilot id 0, the same value as a pilot record whose dbid is
    // 0. Only the pilot pointer tells the two apart.
    slot->pilotDBID = pilot ? static_cast<std::uint32_t>(pilot->dbid) : 0;
    slot->troopID = troop;
    slot->pos = pos;
    return slot;
}

// With percentOrNumber 1 the param is a share in ten-thousandths, so 1000 means 10 %. With 2 it is
// a flat amount, so 10 adds 10.
std::shared_ptr<ExAttrVO> exAttr(std::int32_t type, std::int32_t param, std::int32_t percentOrNumber) {
    auto attribute = std::make_shared<ExAttrVO>();
    attribute->type = type;
    attribute->param = param;
    attribute->percentOrNumber = percentOrNumber;
    return attribute;
}

// The piece gives base + growth x level to the stat of the slot it is worn in: 20, 3 and level 2
// give 26. The extra attributes come on top and may feed other stats.
std::shared_ptr<EquipVO> pieceWith(std::int32_t id, double base, double growth, std::int32_t level,
                                   std::vector<std::shared_ptr<ExAttrVO>> attributes = {}) {
    auto piece = std::make_shared<EquipVO>();
    piece->id = id;
    piece->baseAttr = base;
    piece->attrStrGrowth = growth;
    piece->level = level;
    piece->exAttr = std::make_shared<EquipBaseVO::ExAttrList>(std::move(attributes));
    return piece;
}

std::shared_ptr<ChargeQualityVO> chargeSlot(std::int32_t effectType, std::vector<double> params,
                                            std::int32_t level) {
    auto charge = std::make_shared<ChargeQualityVO>();
    charge->effectType = effectType;
    for (std::size_t i = 0; i < params.size(); ++i) {
        // Charge levels count from 1, so params[0] belongs to level 1.
        charge->vecLevel->push_back(ChargeLevelVO{static_cast<std::int32_t>(i) + 1, params[i], 0});
    }
    // The level is set apart from the list and may lie outside it, which the test of missing
    // entries uses.
    charge->level = level;
    return charge;
}

// Plan entries use the same two forms as extra attributes: 1 for a share in ten-thousandths, 2 for
// a flat amount.
std::shared_ptr<AdvanceidVO> planEntry(std::int32_t type, std::int32_t param, std::int32_t percentOrNum) {
    auto entry = std::make_shared<AdvanceidVO>();
    entry->type = type;
    entry->param = param;
    entry->percentOrNum = percentOrNum;
    return entry;
}

// The rate is a plain fraction, unlike the params in ten-thousandths: 0.1 raises a stat by 10 %.
std::shared_ptr<AdvanceVO> advanceOf(std::int32_t lv, double rate) {
    auto advance = std::make_shared<AdvanceVO>();
    advance->lv = lv;
    advance->developRate = rate;
    return advance;
}

std::shared_ptr<TalentVO> talent(std::int32_t type, std::int32_t effect) {
    auto record = std::make_shared<TalentVO>();
    record->type = type;
    record->effect = effect;
    return record;
}

std::shared_ptr<FateVO> fate(std::int32_t buffType, std::int32_t param) {
    auto record = std::make_shared<FateVO>();
    record->buffType = buffType;
    record->param = param;
    return record;
}

// The nine effects are told apart by index alone, so the order of the array matters.
std::shared_ptr<TechVO> techWith(std::array<std::int32_t, TechVO::EFFECT_COUNT> params) {
    auto tech = std::make_shared<TechVO>();
    tech->vecParam = params;
    return tech;
}

// A player holding the mech in a slot record at a troop position.
struct Placed {
    std::shared_ptr<VexarVO> mech;
    std::shared_ptr<PilotVO> pilot;
    // The constructor builds the slot from the members mech and pilot, because its parameters have
    // been moved from by then. Members are initialised in the order of declaration, so this one
    // must stay below those two.
    std::shared_ptr<VexarWithPilotVO> slot;
    PlayerVO player;

    Placed(std::shared_ptr<VexarVO> placedMech, std::shared_ptr<PilotVO> placedPilot, std::int32_t troop,
           std::int32_t pos)
        : mech(std::move(placedMech)), pilot(std::move(placedPilot)), slot(slotOf(mech, pilot, troop, pos)) {
        player.vexarVec = {mech};
        player.vexarWithPilotVec = {slot};
        // The slot goes both into the list of records and into the troop, since the two are filled
        // separately.
        player.placeInTroop(slot);
    }
};

TEST(CombatPowerTest, TheWorkedExampleAloneInASlotAndWithATitle) {
    const auto mech = plainMech();
    EXPECT_EQ(mech->getZhanli(), 350);

    Placed placed(mech, pilotWith(7, 1201, 80, 70, 50), VexarWithPilotVO::MAIN_TROOP, 1);
    EXPECT_EQ(mech->getZhanli(&placed.player), 525) << "pilot attributes 200: factor 1.5";
    // Passing the slot must give the same power as letting the mech find its own slot through the
    // player.
    EXPECT_EQ(mech->getZhanli(&placed.player, placed.slot.get()), 525);

    placed.player.title = std::make_shared<TitleVO>();
    // The buff counts in ten-thousandths, so 500 is a factor of 1.05.
    placed.player.title->buff = 500;
    EXPECT_EQ(mech->getZhanli(&placed.player), 551) << "350 x 1.05 x 1.5 = 551.25, truncated";
}

TEST(CombatPowerTest, OnlyTheResultIsTruncatedWhenHPIsNoMultipleOfSix) {
    const auto mech = plainMech();
    mech->baseMaxHP = 605;
    EXPECT_EQ(mech->getZhanli(), 350) << "605 / 6 + 250 = 350.83";

    Placed placed(mech, pilotWith(7, 1201, 80, 70, 50), VexarWithPilotVO::MAIN_TROOP, 1);
    EXPECT_EQ(mech->getZhanli(&placed.player), 526) << "350.83 x 1.5 = 526.25; truncating earlier gives 525";
}

TEST(CombatPowerTest, RatingsAndTheAdvanceLevelRaiseIt) {
    const auto mech = plainMech();
    mech->baseDodge = 60;
    mech->baseCrit = 30;
    // The power is 350 x 1.225 x 1.5 = 643.125, truncated. The 1.5 comes from this level, since no
    // player is passed who could supply a pilot.
    mech->plusLv = 5;
    // Ratings at level 30: 60 % and 30 %; c = 1 + (0.6 + 0.3) / 4 = 1.225; x 350 x 1.5.
    EXPECT_EQ(mech->getZhanli(), 643);
}

// Both kinds also lose the advance rate: the 0.5 set here would otherwise raise the attack well
// above the expected 363.
TEST(CombatPowerTest, ExperienceAndSilverMechsHaveNoneButKeepTheirStats) {
    for (const std::uint32_t kind : {VexarBaseVO::KIND_EXP, VexarBaseVO::KIND_SILVER}) {
        const auto mech = plainMech();
        mech->kind = kind;
        mech->plusLvData = advanceOf(1, 0.5);
        mech->dictCharge[0] = chargeSlot(EnumChargeType::charge_attack, {10}, 1);
        mech->vecEquip[EnumEquip::WEAPON] = pieceWith(2001, 20, 0, 0, {exAttr(EnumExAttr::ATTACK, 1000, 1)});
        EXPECT_EQ(mech->getZhanli(), 0) << kind;
        EXPECT_DOUBLE_EQ(mech->getAttack(), (310 + 20) * 1.1) << "no potential, but charge and equipment";
    }
}

TEST(CombatPowerTest, ASlotWithoutAPilotRecordGivesThePilotFactorOne) {
    Placed placed(plainMech(), nullptr, VexarWithPilotVO::MAIN_TROOP, 1);
    EXPECT_EQ(placed.mech->getZhanli(&placed.player), 350);
}

// This pilot has dbid 0, so the slot's pilotDBID is 0 as if it were empty. The factor must come
// from the record: 100 + 100 + 0 = 200 gives 1.5 again.
TEST(CombatPowerTest, TheDefaultPilotsAttributesCount) {
    const auto defaultPilot = pilotWith(0, 1999, 100, 100, 0);
    Placed placed(plainMech(), defaultPilot, VexarWithPilotVO::MAIN_TROOP, 1);
    EXPECT_EQ(placed.mech->getZhanli(&placed.player), 525);
}

// Owning the mech is not enough. The buff of 5000 would add half the power if it were applied, yet
// the result stays at 350.
TEST(CombatPowerTest, OutsideEverySlotRecordNeitherTitleNorPilotCount) {
    const auto mech = plainMech();
    PlayerVO player;
    player.vexarVec = {mech};
    player.title = std::make_shared<TitleVO>();
    player.title->buff = 5000;
    EXPECT_EQ(mech->getZhanli(&player), 350);
}

TEST(CombatPowerTest, TechnologyOfTheSlotsBandMultipliesIn) {
    // Front: SUPER parameter 3; middle: ADDHURT parameter 4.
    const auto tech = techWith({0, 0, 0, 1000, 2000, 0, 0, 0, 0});
    struct Case {
        std::int32_t pos;
        std::int32_t power;
    };
    // Each position lies in another band. From 525 the front share of 10 % gives 577.5, truncated
    // to 577, the middle share of 20 % gives 630, and the back row has no share set.
    for (const Case c : {Case{2, 577}, Case{5, 630}, Case{8, 525}}) {
        Placed placed(plainMech(), pilotWith(7, 1201, 80, 70, 50), VexarWithPilotVO::MAIN_TROOP, c.pos);
        placed.player.techVO = tech;
        EXPECT_EQ(placed.mech->getZhanli(&placed.player), c.power) << "position " << c.pos;
    }
}

TEST(MainStatTest, TheWorkedAttackExample) {
    auto mech = std::make_shared<VexarVO>();
    mech->kind = 1;
    mech->level = 11;
    mech->baseAtk = 100;
    mech->atkLvGrowth = 5.5;
    mech->plusLvData = advanceOf(0, 0.1);
    // The piece gives 20 + 3 x 2 = 26. It joins after the truncation to 170 but before the 5 %
    // share, while the flat 10 is added last and is not multiplied. Growth counts from level 1, so
    // level 11 adds ten steps of 5.5.
    mech->vecEquip[EnumEquip::WEAPON] =
        pieceWith(2001, 20, 3, 2, {exAttr(EnumExAttr::ATTACK, 500, 1), exAttr(101, 10, 2)});
    // g = 155, v = 170 (155 x 1.1 truncated), + 26 = 196; 196 x 1.05 + 10.
    EXPECT_DOUBLE_EQ(mech->getAttack(), 215.8);
}

// Every base, growth and piece has its own value, so a stat that reads a neighbour's field gives a
// wrong sum. At level 3 the growth counts twice, as in 10 + 2 x 1 = 12 for attack.
TEST(MainStatTest, EachMainStatTakesItsOwnBaseGrowthSlotAndCharge) {
    auto mech = std::make_shared<VexarVO>();
    mech->kind = 1;
    mech->level = 3;
    mech->baseAtk = 10;
    mech->atkLvGrowth = 1;
    mech->baseNearDef = 20;
    mech->nearDefLvGrowth = 2;
    mech->baseFarDef = 30;
    mech->farDefLvGrowth = 3;
    mech->baseSpeed = 40;
    mech->speedLvGrowth = 4;
    mech->baseMaxHP = 50;
    mech->hpGrowth = 5;
    // The slots follow the order of the expectations below: attack, near defence, far defence,
    // speed, HP. Their pieces give 100, 200 and so on up to 500.
    const std::array<std::int32_t, 5> slots = {EnumEquip::WEAPON, EnumEquip::NEARMECHA, EnumEquip::FARMECHA,
                                               EnumEquip::POWER, EnumEquip::ENERGY};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        mech->vecEquip[static_cast<std::size_t>(slots[i])] = pieceWith(2001, 100.0 * (i + 1), 0, 0);
    }
    // A charge is truncated before it is added, so 7.9 gives 7. The charge below stands at level 3
    // and gives its third param alone, not the sum of all three.
    mech->dictCharge[0] = chargeSlot(EnumChargeType::charge_hp, {7.9}, 1);
    mech->dictCharge[3] = chargeSlot(EnumChargeType::charge_speed, {1, 2, 3}, 3);
    EXPECT_DOUBLE_EQ(mech->getAttack(), 12 + 100);
    EXPECT_DOUBLE_EQ(mech->getCloseDef(), 24 + 200);
    EXPECT_DOUBLE_EQ(mech->geTremoteDef(), 36 + 300);
    EXPECT_DOUBLE_EQ(mech->getPower(), 3 + 48 + 400);
    EXPECT_DOUBLE_EQ(mech->getHp(), 7 + 60 + 500);
}

TEST(MainStatTest, ADefenceChargeRaisesBothDefencesAlike) {
    const auto mech = plainMech();
    // Level 2 picks 9.9, which is truncated to 9 and added to both base defences of 100.
    mech->dictCharge[2] = chargeSlot(EnumChargeType::charge_def, {4.5, 9.9}, 2);
    EXPECT_DOUBLE_EQ(mech->getCloseDef(), 109);
    EXPECT_DOUBLE_EQ(mech->geTremoteDef(), 109);
    EXPECT_DOUBLE_EQ(mech->getAttack(), 300);
}

TEST(MainStatTest, AChargeLevelWithoutAnEntryAddsNothingAndDoesNotFail) {
    // With two entries, level 0 lies below the list and 3 above it. The last value is the smallest
    // 32-bit integer, from which even subtracting 1 for an index would overflow. It is written as
    // a difference because 2147483648 does not fit an int.
    for (const std::int32_t level : {0, 3, -2147483647 - 1}) {
        const auto mech = plainMech();
        mech->dictCharge[0] = chargeSlot(EnumChargeType::charge_attack, {10, 20}, level);
        EXPECT_DOUBLE_EQ(mech->getAttack(), 300) << level;
    }
}

// Code 201 adds nothing on equipment, although the same code as a fate's buff type raises attack.
TEST(MainStatTest, ExtraAttributeCodesFeedTheirStats) {
    struct Case {
        std::int32_t code;
        std::array<double, 5> added; // attack, near, far, speed, HP
    };
    const std::vector<Case> cases = {
        {EnumExAttr::ATTACK, {10, 0, 0, 0, 0}},
        {101, {10, 0, 0, 0, 0}},
        {EnumExAttr::SUPER, {10, 10, 10, 0, 10}},
        {110, {10, 10, 10, 0, 10}},
        {EnumExAttr::ADDHURT, {0, 10, 10, 0, 0}},
        {111, {0, 10, 10, 0, 0}},
        {105, {0, 0, 0, 10, 0}},
        {104, {0, 0, 0, 0, 10}},
        {201, {0, 0, 0, 0, 0}},
        {0, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto mech = plainMech();
        // The piece has no base value and sits in the speed slot, so each change comes from the
        // attribute alone and shows that any stat can be fed from there.
        mech->vecEquip[EnumEquip::POWER] = pieceWith(2001, 0, 0, 0, {exAttr(c.code, 10, 2)});
        EXPECT_DOUBLE_EQ(mech->getAttack(), 300 + c.added[0]) << c.code;
        EXPECT_DOUBLE_EQ(mech->getCloseDef(), 100 + c.added[1]) << c.code;
        EXPECT_DOUBLE_EQ(mech->geTremoteDef(), 100 + c.added[2]) << c.code;
        EXPECT_DOUBLE_EQ(mech->getPower(), 150 + c.added[3]) << c.code;
        EXPECT_DOUBLE_EQ(mech->getHp(), 600 + c.added[4]) << c.code;
    }
}

TEST(MainStatTest, ThePotentialWalksThePlanUpToTheAdvanceLevel) {
    auto mech = plainMech();
    mech->advancePlan = std::make_shared<AdvancePlanVO>();
    // The null entry still takes up a step. At level 3 the walk covers the first three places, so
    // the 5000 in the fourth is not reached; skipping null without counting it would let it in.
    mech->advancePlan->vecAdvance = {planEntry(17, 1000, 1), nullptr, planEntry(17, 40, 2),
                                     planEntry(17, 5000, 1)};
    mech->plusLvData = advanceOf(3, 0.1);
    // 300 x (1 + 0.1 + 0.1) + 40.
    EXPECT_DOUBLE_EQ(mech->getAttack(), 400);
    EXPECT_DOUBLE_EQ(mech->getHp(), 660) << "the advance rate applies to every stat";
    // The rate is now 0, and the shares 1000 and 5000 add up to 60 %: 300 x 1.6 + 40 = 520.
    mech->plusLvData = advanceOf(99, 0);
    EXPECT_DOUBLE_EQ(mech->getAttack(), 300 * 1.6 + 40) << "a level past the plan walks the whole plan";
}

TEST(MainStatTest, PreviewingTheNextAdvanceUsesItsRateAndPlanEntries) {
    auto mech = plainMech();
    mech->advancePlan = std::make_shared<AdvancePlanVO>();
    // The first entry feeds HP and the second near defence, so each advance level unlocks one of
    // them.
    mech->advancePlan->vecAdvance = {planEntry(32, 100, 2), planEntry(19, 50, 2)};
    mech->plusLv = 1;
    mech->plusLvData = advanceOf(1, 0.1);
    mech->plusNextLvData = advanceOf(2, 0.2);
    EXPECT_DOUBLE_EQ(mech->getHp(), 760);
    EXPECT_DOUBLE_EQ(mech->getCloseDef(), 110);
    // The next advance replaces the current one and is not added to it: 600 x 1.2 + 100 = 820. Its
    // level 2 also reaches the second plan entry, so near defence becomes 100 x 1.2 + 50 = 170,
    // while far defence gains only the rate.
    EXPECT_DOUBLE_EQ(mech->getHp(nullptr, mech->plusNextLvData.get()), 820);
    EXPECT_DOUBLE_EQ(mech->getCloseDef(nullptr, mech->plusNextLvData.get()), 170);
    EXPECT_DOUBLE_EQ(mech->geTremoteDef(nullptr, mech->plusNextLvData.get()), 120);
}

TEST(RatingTest, TheWorkedHitExample) {
    // The mech stands in no troop, yet the talent counts below, so a slot record is enough to link
    // pilot and mech.
    Placed placed(plainMech(), pilotWith(7, 1201, 0, 0, 0), VexarWithPilotVO::NO_TROOP, 0);
    auto& mech = *placed.mech;
    mech.level = 45;
    mech.baseHit = 50;
    mech.dictCharge[1] = chargeSlot(EnumChargeType::charge_hit, {12.7}, 1);
    mech.advancePlan = std::make_shared<AdvancePlanVO>();
    mech.advancePlan->vecAdvance = {planEntry(35, 200, 1)};
    mech.plusLvData = advanceOf(1, 0.1);
    placed.pilot->vecTalent = {talent(19, 15)};
    mech.vecEquip[EnumEquip::ENERGY] = pieceWith(2001, 0, 0, 0, {exAttr(EnumExAttr::HIT, 6, 2)});
    // 50 + 12 = 62; 62 x 1.12 = 69.44 -> 69; + 15 = 84; + 6 = 90.
    const double hit = mech.getHit(&placed.player);
    EXPECT_DOUBLE_EQ(hit, 90);
    // The rate depends on the level: 90 at level 45 gives 60 %, the same as a rating of 60 at
    // level 30.
    EXPECT_DOUBLE_EQ(mech.getRate(hit), 60);
    // This is 69 + 6, the same sum without the talent's 15.
    EXPECT_DOUBLE_EQ(mech.getHit(), 75) << "without a player no talent counts";
}

// Base, plan or charge, and talent each fill their own decimal place. Dodge is 10 + 1 + 100 = 111,
// so a part taken from another rating shows in one digit.
TEST(RatingTest, EachRatingTakesItsOwnTalentAndChargeAndAntiCritHasNoPotential) {
    Placed placed(plainMech(), pilotWith(7, 1201, 0, 0, 0), VexarWithPilotVO::NO_TROOP, 0);
    auto& mech = *placed.mech;
    mech.baseDodge = 10;
    mech.baseCrit = 20;
    mech.baseAntiCrit = 30;
    mech.advancePlan = std::make_shared<AdvancePlanVO>();
    mech.advancePlan->vecAdvance = {planEntry(36, 1, 2), planEntry(34, 2, 2)};
    mech.plusLvData = advanceOf(2, 0);
    mech.dictCharge[0] = chargeSlot(EnumChargeType::charge_anticrit, {3}, 1);
    placed.pilot->vecTalent = {talent(20, 100), talent(21, 200), talent(22, 300), talent(19, 400)};
    EXPECT_DOUBLE_EQ(mech.getDodge(&placed.player), 111);
    EXPECT_DOUBLE_EQ(mech.getCrit(&placed.player), 222);
    EXPECT_DOUBLE_EQ(mech.getAntiCrit(&placed.player), 333);
    EXPECT_DOUBLE_EQ(mech.getHit(&placed.player), 400);
}

TEST(TechnologyTest, EachParameterFeedsItsStatInItsBand) {
    // Each param is its index plus one, times 100, so the result names the param that was read:
    // 0.07 can only come from index 6.
    const auto tech = techWith({100, 200, 300, 400, 500, 600, 700, 800, 900});
    struct Case {
        std::int32_t pos;
        std::int32_t stat;
        double value;
    };
    // Positions 1 to 3 are the front, 4 to 6 the middle and 7 to 9 the back; 0, 10 and -1 belong
    // to no band. Hit is the one stat whose param is taken as it is, 600 and not 0.06.
    const std::vector<Case> cases = {
        {1, EnumExAttr::HP, 0.01},     {3, EnumExAttr::SUPER, 0.04},   {2, EnumExAttr::NEARDEF, 0.07},
        {2, EnumExAttr::FARDEF, 0.07}, {1, EnumExAttr::ATTACK, 0},     {1, EnumExAttr::HIT, 0},
        {4, EnumExAttr::ATTACK, 0.02}, {6, EnumExAttr::ADDHURT, 0.05}, {5, EnumExAttr::HP, 0.08},
        {5, EnumExAttr::SUPER, 0},     {7, EnumExAttr::ATTACK, 0.03},  {9, EnumExAttr::HIT, 600},
        {8, EnumExAttr::SPEED, 0.09},  {7, EnumExAttr::HP, 0},         {7, EnumExAttr::DODGE, 0},
        {0, EnumExAttr::HP, 0},        {10, EnumExAttr::HIT, 0},       {-1, EnumExAttr::HP, 0},
    };
    for (const auto& c : cases) {
        Placed placed(plainMech(), nullptr, VexarWithPilotVO::MAIN_TROOP, c.pos);
        placed.player.techVO = tech;
        EXPECT_DOUBLE_EQ(VexarVO::calcTech(placed.slot.get(), placed.player, c.stat), c.value)
            << "position " << c.pos << ", stat " << c.stat;
    }
}

TEST(TechnologyTest, NothingWithoutSlotTroopOrTechnology) {
    Placed placed(plainMech(), nullptr, VexarWithPilotVO::NO_TROOP, 1);
    EXPECT_DOUBLE_EQ(VexarVO::calcTech(placed.slot.get(), placed.player, EnumExAttr::HP), 0);
    // The technology is now present, so the missing troop alone must keep the result at 0.
    placed.player.techVO = techWith({100, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(VexarVO::calcTech(placed.slot.get(), placed.player, EnumExAttr::HP), 0) << "troop 0";
    EXPECT_DOUBLE_EQ(VexarVO::calcTech(nullptr, placed.player, EnumExAttr::HP), 0);
    // Changing the slot record is enough here; the slot is not placed in a troop again.
    placed.slot->troopID = VexarWithPilotVO::HELP_TROOP;
    EXPECT_DOUBLE_EQ(VexarVO::calcTech(placed.slot.get(), placed.player, EnumExAttr::HP), 0.01)
        << "help positions fall into the same bands";
}

TEST(TechnologyTest, BackRowHitIsFlatWhileBackRowAttackIsAShare) {
    Placed placed(plainMech(), nullptr, VexarWithPilotVO::MAIN_TROOP, 8);
    placed.mech->baseHit = 10;
    // Index 2 holds 1000, a share of 10 % on the attack of 300. Index 5 holds 25, which is added
    // to the base hit of 10 as it stands.
    placed.player.techVO = techWith({0, 0, 1000, 0, 0, 25, 0, 0, 0});
    EXPECT_DOUBLE_EQ(placed.mech->getAttack(&placed.player), 330);
    EXPECT_DOUBLE_EQ(placed.mech->getHit(&placed.player), 35);
}

// Holds one mech with three fates, one each for equipment, pilot and group, whose shares differ so
// that the sum tells which ones counted. Tests start without worn equipment or slot records and
// add them through the two helpers.
class FateTest : public ::testing::Test {
protected:
    FateTest() {
        mech->vecGroup->push_back(equipFate);
        mech->vecGroup->push_back(pilotFate);
        mech->vecGroup->push_back(groupFate);
        equipFate->equip = std::make_shared<EquipBaseVO>();
        equipFate->equip->id = 2050;
        pilotFate->pilot = std::make_shared<PilotBaseVO>();
        pilotFate->pilot->id = 1201;
        // The group lists the mech itself beside its partner, so the check also has to find the
        // mech that owns the fate.
        groupFate->vecVexar = {partnerConfig, selfConfig};
        partnerConfig->id = partner->id;
        selfConfig->id = mech->id;
        player.vexarVec = {mech, partner};
    }

    // The piece matches the fate by its id and has no base value or attributes, so wearing it
    // changes a stat only through the fate.
    void wearFateEquipment() { mech->vecEquip[EnumEquip::POWER] = pieceWith(2050, 0, 0, 0); }
    void placeBoth(std::int32_t mechTroop, std::int32_t partnerTroop) {
        // The pilot has the id that the pilot fate names, so that fate counts in each test that
        // calls this helper.
        slot = slotOf(mech, pilotWith(7, 1201, 0, 0, 0), mechTroop, 1);
        const auto partnerSlot = slotOf(partner, nullptr, partnerTroop, 2);
        player.vexarWithPilotVec = {slot, partnerSlot};
        player.placeInTroop(slot);
        player.placeInTroop(partnerSlot);
    }

    // These initialisers run before the constructor body, which can therefore link the records to
    // each other.
    std::shared_ptr<VexarVO> mech = plainMech(1);
    std::shared_ptr<VexarVO> partner = plainMech(2);
    std::shared_ptr<VexarBaseVO> partnerConfig = std::make_shared<VexarBaseVO>();
    std::shared_ptr<VexarBaseVO> selfConfig = std::make_shared<VexarBaseVO>();
    // Attack shares of 10 %, 20 % and 40 %.
    std::shared_ptr<FateVO> equipFate = fate(EnumExAttr::ATTACK, 1000);
    std::shared_ptr<FateVO> pilotFate = fate(EnumExAttr::ATTACK, 2000);
    std::shared_ptr<FateVO> groupFate = fate(EnumExAttr::ATTACK, 4000);
    std::shared_ptr<VexarWithPilotVO> slot;
    PlayerVO player;
};

TEST_F(FateTest, WithoutAPlayerNoFateCounts) {
    wearFateEquipment();
    EXPECT_DOUBLE_EQ(mech->getAttack(), 300);
}

TEST_F(FateTest, OutsideEverySlotRecordOnlyTheEquipmentFateCounts) {
    // The partner is owned as well, but without slot records neither the pilot nor the group fate
    // can count.
    wearFateEquipment();
    EXPECT_DOUBLE_EQ(mech->getAttack(&player), 330);
}

TEST_F(FateTest, AGroupFateCountsWithItsMechsSpreadOverMainAndHelpTroops) {
    placeBoth(VexarWithPilotVO::MAIN_TROOP, VexarWithPilotVO::HELP_TROOP);
    // The shares are added before they are applied: 20 % and 40 % give 1.6, where multiplying them
    // would give 1.68.
    EXPECT_DOUBLE_EQ(mech->getAttack(&player), 300 * 1.6) << "pilot and group fates";
    wearFateEquipment();
    EXPECT_DOUBLE_EQ(mech->getAttack(&player), 300 * 1.7);
}

TEST_F(FateTest, AGroupFateNeedsEveryMechInATroop) {
    placeBoth(VexarWithPilotVO::MAIN_TROOP, VexarWithPilotVO::NO_TROOP);
    // The remaining 20 % is the pilot fate, which does not depend on where the partner stands.
    EXPECT_DOUBLE_EQ(mech->getAttack(&player), 300 * 1.2);
}

TEST_F(FateTest, TheNamedEquipmentDecidesEvenWhenThePilotWouldMatch) {
    // The fate now names both an equipment and a pilot. If the matching pilot were enough, its 10
    // % would raise the factor to 1.3.
    equipFate->pilot = pilotFate->pilot;
    placeBoth(VexarWithPilotVO::MAIN_TROOP, VexarWithPilotVO::NO_TROOP);
    EXPECT_DOUBLE_EQ(mech->getAttack(&player), 300 * 1.2) << "the equipment fate is not worn";
}

TEST_F(FateTest, TheBuffTypeDecidesStatAndKindOfAmount) {
    // With the other fates gone and no slot record, the changes below come from this one fate.
    mech->vecGroup->clear();
    mech->vecGroup->push_back(equipFate);
    wearFateEquipment();
    struct Case {
        std::int32_t buffType;
        double attack;
        double nearDefence;
    };
    // The param stays at 1000 throughout. As a share it adds 10 %, as a flat amount 1000, so 101
    // turns an attack of 300 into 1300. SUPER reaches both stats, ADDHURT and 111 only the
    // defence, and HP neither of these two.
    const std::vector<Case> cases = {
        {EnumExAttr::ATTACK, 330, 100},
        {101, 1300, 100},
        {201, 1300, 100},
        {EnumExAttr::SUPER, 330, 110},
        {EnumExAttr::ADDHURT, 300, 110},
        {111, 300, 1100},
        {EnumExAttr::HP, 300, 100},
    };
    for (const auto& c : cases) {
        equipFate->buffType = c.buffType;
        EXPECT_DOUBLE_EQ(mech->getAttack(&player), c.attack) << c.buffType;
        EXPECT_DOUBLE_EQ(mech->getCloseDef(&player), c.nearDefence) << c.buffType;
    }
}

TEST(TroopPowerTest, SumsTheMainTroopOnly) {
    PlayerVO player;
    EXPECT_EQ(player.getTroopPower(), 0);
    const auto front = slotOf(plainMech(1), nullptr, VexarWithPilotVO::MAIN_TROOP, 1);
    const auto back = slotOf(plainMech(2), pilotWith(7, 1201, 80, 70, 50), VexarWithPilotVO::MAIN_TROOP, 9);
    const auto help = slotOf(plainMech(3), nullptr, VexarWithPilotVO::HELP_TROOP, 1);
    // A slot in the main troop may have no mech. It has to add 0 instead of being dereferenced.
    auto withoutMech = std::make_shared<VexarWithPilotVO>();
    withoutMech->troopID = VexarWithPilotVO::MAIN_TROOP;
    withoutMech->pos = 5;
    player.vexarWithPilotVec = {front, back, help, withoutMech};
    for (const auto& slot : player.vexarWithPilotVec) {
        player.placeInTroop(slot);
    }
    // The front mech has no pilot and gives 350, the back one has the factor 1.5 and gives 525.
    // The help mech's 350 is left out.
    EXPECT_EQ(player.getTroopPower(), 350 + 525);
}

TEST(TroopPowerTest, TheMechOrderPutsHigherPowerFirstAndTiesStayTies) {
    const auto strong = plainMech(1);
    strong->baseAtk = 600;
    const auto weak = plainMech(2);
    const auto alsoWeak = plainMech(3);
    EXPECT_TRUE(PlayerVO::sortVexarByZhanLi(strong, weak));
    EXPECT_FALSE(PlayerVO::sortVexarByZhanLi(weak, strong));
    // Equal mechs must compare false both ways, since the standard sort functions require a strict
    // weak order.
    EXPECT_FALSE(PlayerVO::sortVexarByZhanLi(weak, alsoWeak));
    EXPECT_FALSE(PlayerVO::sortVexarByZhanLi(alsoWeak, weak));
    std::vector<std::shared_ptr<VexarVO>> mechs = {weak, nullptr, strong, alsoWeak};
    std::stable_sort(mechs.begin(), mechs.end(), PlayerVO::sortVexarByZhanLi);
    // Null goes last, and the two equal mechs keep their input order because the sort is stable.
    EXPECT_EQ(mechs, (std::vector<std::shared_ptr<VexarVO>>{strong, weak, alsoWeak, nullptr}));
}

TEST(TroopPowerTest, ASkillCountsOnlyOnAMainTroopMech) {
    PlayerVO player;
    const auto skilled = plainMech(1);
    skilled->skill = std::make_shared<SkillBaseVO>();
    skilled->skill->id = 31;
    const auto helper = plainMech(2);
    helper->skill = std::make_shared<SkillBaseVO>();
    helper->skill->id = 32;
    player.placeInTroop(slotOf(skilled, nullptr, VexarWithPilotVO::MAIN_TROOP, 4));
    player.placeInTroop(slotOf(helper, nullptr, VexarWithPilotVO::HELP_TROOP, 4));
    // This mech has no skill, so the check has to pass over a null skill pointer. The search for 0
    // shows that null is not read as id 0.
    player.placeInTroop(slotOf(plainMech(3), nullptr, VexarWithPilotVO::MAIN_TROOP, 5));
    EXPECT_TRUE(player.checkSkillInMainTroop(31));
    EXPECT_FALSE(player.checkSkillInMainTroop(32));
    EXPECT_FALSE(player.checkSkillInMainTroop(0)) << "a mech without a skill never matches";
}

} // namespace
} // namespace vexar
