// Owned mechs and slot records built from their server records.
#include "configs/AdvanceConfig.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/SkillConfig.h"
#include "configs/TableTest.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumChargeType.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "protocol/common.pb.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <tuple>

namespace vexar {
namespace {

using platform::LogLevel;

// Only mech 101 has a skill, number 7, which the skill table gives a maxsp of 80. Mech 102 grows
// by 33.3 a level, so its HP has a fraction to cut off.
constexpr std::string_view kMechs = R"(<vexars>
    <vexar id="101" quality="3" kind="1" skillId="7" maxAdvanceLv="2" baseMaxHp="100" hpLvGrowth="12.5"/>
    <vexar id="102" quality="3" kind="1" maxAdvanceLv="5" baseMaxHp="100" hpLvGrowth="33.3"/>
</vexars>)";

// A column holds the total experience at which a level begins, so progress inside a level is a
// difference between rows. Quality 3 reads A: level 2 runs from 100 to 300, a span of 200.
constexpr std::string_view kLadder = R"(<vexarExps>
    <vexarExp lv="1" C="0" B="0" A="0" S="0" SS="0"/>
    <vexarExp lv="2" C="10" B="20" A="100" S="200" SS="400"/>
    <vexarExp lv="3" C="30" B="60" A="300" S="600" SS="1200"/>
</vexarExps>)";

// Rows are found by level and quality together. The rate is stored in ten-thousandths: 1000 is
// read as 0.1.
constexpr std::string_view kAdvances = R"(<advances>
    <advance lv="1" quality="3" developRate="1000"/>
    <advance lv="2" quality="3" developRate="2000"/>
    <advance lv="1" quality="4" developRate="1500"/>
    <advance lv="2" quality="4" developRate="2500"/>
</advances>)";

// Loads small tables and a player who owns two pieces of equipment, so that a server record can be
// turned into a mech without further setup. The config objects stay members because tables()
// passes on what they point to.
class WireRecordsTest : public configtest::TableTest {
protected:
    WireRecordsTest() {
        table("vexarconf", kMechs);
        table("vexarexpconf", kLadder);
        table("advanceconf", kAdvances);
        table("skillconf", R"(<skills><skill id="7" maxsp="80"/></skills>)");
        add<ExAttrConfig>();
        add<EquipConfig>();
        add<ItemConfig>();
        add<SkillConfig>();
        advances = add<AdvanceConfig>();
        add<AdvanceidConfig>();
        add<AdvancePlanConfig>();
        vexars = add<VexarConfig>();
        exps = add<VexarExpConfig>();

        attackCharge->id = 51;
        attackCharge->effectType = EnumChargeType::charge_attack;
        // Level 1 adds 5 to the attack and level 2 adds 9. The configured mechs have no base
        // attack, so getAttack() shows the charge alone.
        attackCharge->vecLevel->push_back(ChargeLevelVO{1, 5, 0});
        attackCharge->vecLevel->push_back(ChargeLevelVO{2, 9, 0});
        weapon->dbID = 501;
        weapon->type = EnumEquip::WEAPON;
        armour->dbID = 502;
        player.equipVec[EnumEquip::ALL] = {weapon, armour};
    }

    // The lookup captures the fixture, so the result must not outlive the test. It knows one kind,
    // 51, and answers null for others, which is how an unknown kind looks to the code that builds
    // the mech.
    VexarVO::OrganismTables tables() const {
        return {*vexars, *exps, *advances,
                [this](std::int32_t kind) { return kind == attackCharge->id ? attackCharge : nullptr; }};
    }

    // Builds a record whose dbID is 77 whatever mech it names. Components keep the order given,
    // and a piece's place in that list decides its slot.
    static protocol::msgOrganism organism(std::int32_t id, std::int32_t quality, std::int32_t level,
                                          std::int32_t exp, std::int32_t plusLv = 0,
                                          std::initializer_list<std::int32_t> components = {}) {
        protocol::msgOrganism record;
        record.set_ndbid(77);
        record.set_nid(id);
        record.set_equality(quality);
        record.set_nlevel(level);
        record.set_nexp(exp);
        record.set_npluslv(plusLv);
        for (const std::int32_t component : components) {
            record.add_vcomponents(component);
        }
        return record;
    }

    std::shared_ptr<AdvanceConfig> advances;
    std::shared_ptr<VexarConfig> vexars;
    std::shared_ptr<VexarExpConfig> exps;
    std::shared_ptr<ChargeQualityBaseVO> attackCharge = std::make_shared<ChargeQualityBaseVO>();
    std::shared_ptr<EquipVO> weapon = std::make_shared<EquipVO>();
    std::shared_ptr<EquipVO> armour = std::make_shared<EquipVO>();
    PlayerVO player;
};

TEST_F(WireRecordsTest, AnOwnedMechTakesItsConfigurationAndEveryFieldOfItsRecord) {
    // Entry 1 of the list feeds slot 0, WEAPON, so 501 lands there. The 502 in front reaches no
    // slot, or it would stand in WEAPON instead; the 502 at the end is the one found in ENERGY.
    auto record = organism(101, 3, 2, 125, 1, {502, 501, 0, 0, 0, 502});
    record.set_block(1);
    record.set_nori(5);
    auto* charge = record.add_vslot();
    charge->set_nindex(3);
    charge->set_ntype(51);
    charge->set_nlevel(2);

    const auto mech = VexarVO::fromOrganism(record, tables(), player, VexarVO::EquipLink::FitAndLink);
    ASSERT_TRUE(mech);
    EXPECT_EQ(mech->id, 101u);
    EXPECT_EQ(mech->dbID, 77u);
    EXPECT_EQ(mech->level, 2);
    EXPECT_TRUE(mech->bLock);
    EXPECT_TRUE(mech->bGoldEgg);
    EXPECT_EQ(mech->plusLv, 1);
    ASSERT_TRUE(mech->plusLvData);
    EXPECT_DOUBLE_EQ(mech->plusLvData->developRate, 0.1);
    ASSERT_TRUE(mech->plusNextLvData);
    EXPECT_EQ(mech->plusNextLvData->lv, 2);
    EXPECT_EQ(mech->allLevelExp, 125);
    EXPECT_EQ(mech->exp, 25) << "quality 3 reads column A: level 2 begins at 100";
    EXPECT_EQ(mech->maxExp, 200);
    EXPECT_EQ(mech->vecEquip[EnumEquip::WEAPON], weapon);
    EXPECT_EQ(mech->vecEquip[EnumEquip::ENERGY], armour);
    EXPECT_EQ(mech->vecEquip[EnumEquip::NEARMECHA], nullptr);
    // The link back is weak, so a piece does not keep its mech alive.
    EXPECT_EQ(weapon->vexar.lock(), mech);
    ASSERT_TRUE(mech->dictCharge.contains(3));
    EXPECT_EQ(mech->dictCharge.at(3)->level, 2);
    EXPECT_EQ(mech->dictCharge.at(3)->vecLevel, attackCharge->vecLevel);
    EXPECT_DOUBLE_EQ(mech->getAttack(), 9) << "the charge slot feeds the stats";
}

// The table says quality 3, the record says 4, and the record wins before anything is looked up by
// quality. Column S then gives 250 - 200 = 50 of 600 - 200 = 400, and the advance rows of quality
// 4 give 0.15 and 0.25.
TEST_F(WireRecordsTest, TheServersQualityChoosesTheExperienceColumnAndTheAdvanceRows) {
    const auto mech =
        VexarVO::fromOrganism(organism(101, 4, 2, 250, 1), tables(), player, VexarVO::EquipLink::FitOnly);
    ASSERT_TRUE(mech);
    EXPECT_EQ(mech->quality, 4u);
    EXPECT_EQ(mech->exp, 50);
    EXPECT_EQ(mech->maxExp, 400);
    EXPECT_DOUBLE_EQ(mech->plusLvData->developRate, 0.15);
    EXPECT_DOUBLE_EQ(mech->plusNextLvData->developRate, 0.25);
}

// Advance level 2 is both the mech's maxAdvanceLv and the last row, so the next row is null.
// Whoever reads plusNextLvData has to expect that.
TEST_F(WireRecordsTest, AtTheHighestAdvanceLevelThereIsNoNextAdvance) {
    const auto mech =
        VexarVO::fromOrganism(organism(101, 3, 1, 0, 2), tables(), player, VexarVO::EquipLink::FitOnly);
    ASSERT_TRUE(mech);
    EXPECT_EQ(mech->plusLvData->lv, 2);
    EXPECT_EQ(mech->plusNextLvData, nullptr);
}

// The answer is a null pointer, not a half-filled mech, so a caller must check it before use.
TEST_F(WireRecordsTest, AMechTheTableLacksIsSkipped) {
    EXPECT_EQ(VexarVO::fromOrganism(organism(999, 3, 1, 0), tables(), player, VexarVO::EquipLink::FitAndLink),
              nullptr);
}

// FitOnly fills the mech's slots and leaves the pieces untouched. The list may be shorter than the
// slots: {0, 501} fills WEAPON and the rest stay null, as does a slot whose dbID the player does
// not own.
TEST_F(WireRecordsTest, ASingleNewMechIsFittedWithoutBackLinksAndAShortListFitsWhatItNames) {
    const auto mech = VexarVO::fromOrganism(organism(101, 3, 1, 0, 0, {0, 501}), tables(), player,
                                            VexarVO::EquipLink::FitOnly);
    ASSERT_TRUE(mech);
    EXPECT_EQ(mech->vecEquip[EnumEquip::WEAPON], weapon);
    for (std::size_t slot = 1; slot < EnumEquip::SLOT_COUNT; ++slot) {
        EXPECT_EQ(mech->vecEquip[slot], nullptr) << slot;
    }
    EXPECT_EQ(weapon->vexar.lock(), nullptr);
    const auto unknownPiece = VexarVO::fromOrganism(organism(101, 3, 1, 0, 0, {0, 999}), tables(), player,
                                                    VexarVO::EquipLink::FitOnly);
    EXPECT_EQ(unknownPiece->vecEquip[EnumEquip::WEAPON], nullptr);
}

TEST_F(WireRecordsTest, ChargeSlotsOfUnknownKindsAreSkippedAndBadLevelsReported) {
    auto record = organism(101, 3, 1, 0);
    // Slot 0 is good, slot 1 has an unknown kind, and slot 2 asks for level 3 of a kind with two
    // levels. The unknown one is dropped, while the bad level stays in the dictionary with a
    // warning, so the size is 2 but the attack only 5.
    for (const auto& [index, type, level] :
         {std::tuple{0, 51, 1}, std::tuple{1, 99, 1}, std::tuple{2, 51, 3}}) {
        auto* slot = record.add_vslot();
        slot->set_nindex(index);
        slot->set_ntype(type);
        slot->set_nlevel(level);
    }
    testsupport::LogCapture log;
    const auto mech = VexarVO::fromOrganism(record, tables(), player, VexarVO::EquipLink::FitOnly);
    ASSERT_TRUE(mech);
    EXPECT_EQ(mech->dictCharge.size(), 2u);
    EXPECT_FALSE(mech->dictCharge.contains(1));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "charge slot 2 has level 3 of 2"));
    EXPECT_DOUBLE_EQ(mech->getAttack(), 5) << "only the slot of a valid level adds";
    // An empty lookup is allowed and must not be called; the charge slots are dropped instead.
    const auto withoutChargeTable = VexarVO::fromOrganism(
        record, VexarVO::OrganismTables{*vexars, *exps, *advances, {}}, player, VexarVO::EquipLink::FitOnly);
    EXPECT_TRUE(withoutChargeTable->dictCharge.empty());
}

// Level 9 has no row, so the last one stands in for its start and for the next level: 350 - 300 =
// 50 and 300 - 300 = 0. A maxExp of 0 is therefore possible, and code that divides by it must
// allow for that.
TEST_F(WireRecordsTest, ALevelPastTheTableUsesItsLastRowForBoth) {
    const auto mech =
        VexarVO::fromOrganism(organism(101, 3, 9, 350), tables(), player, VexarVO::EquipLink::FitOnly);
    EXPECT_EQ(mech->exp, 50);
    EXPECT_EQ(mech->maxExp, 0);
}

TEST_F(WireRecordsTest, AQualityWithoutExperienceColumnIsReportedAndLeavesTheExperience) {
    for (const std::int32_t quality : {0, 6, -1}) {
        // A fresh capture in each round, so that the warning for one quality cannot satisfy the
        // check for the next.
        testsupport::LogCapture log;
        const auto mech = VexarVO::fromOrganism(organism(101, quality, 2, 500), tables(), player,
                                                VexarVO::EquipLink::FitOnly);
        ASSERT_TRUE(mech) << quality;
        EXPECT_EQ(mech->exp, 0) << quality;
        EXPECT_EQ(mech->maxExp, 0) << quality;
        EXPECT_EQ(mech->plusLvData, nullptr) << quality;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "has no experience column")) << quality;
    }
}

TEST_F(WireRecordsTest, WithoutAnExperienceTableTheSplitIsLeftAsItWas) {
    // Drops the tables the fixture loaded; the config added next has no rows to read.
    reset();
    const auto empty = add<VexarExpConfig>();
    VexarVO mech;
    mech.quality = 3;
    mech.level = 2;
    mech.exp = 7;
    testsupport::LogCapture log;
    EXPECT_FALSE(mech.updateLevelExp(*empty));
    EXPECT_EQ(mech.exp, 7);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no mech experience table"));
}

// Gives the player two mechs, dbID 11 at level 10 and dbID 12 at level 3, and one pilot, 21. The
// default pilot is kept out of pilotVec, so finding it in a slot proves that it came through the
// parameter.
class SlotRecordTest : public WireRecordsTest {
protected:
    SlotRecordTest() {
        for (const auto& [dbid, id, level] : {std::tuple{11, 101, 10}, std::tuple{12, 102, 3}}) {
            auto mech = VexarVO::fromOrganism(organism(id, 3, level, 0), tables(), player,
                                              VexarVO::EquipLink::FitOnly);
            // organism() gives both mechs 77, and a slot finds its mech by dbID, so they must
            // differ before any lookup.
            mech->dbID = static_cast<std::uint32_t>(dbid);
            player.vexarVec.push_back(mech);
        }
        ownPilot->dbid = 21;
        player.pilotVec = {ownPilot};
        defaultPilot->id = 1999;
    }

    static protocol::msgVexar wire(std::int32_t mech, std::int32_t pilot) {
        protocol::msgVexar record;
        record.set_ndbid(300);
        record.set_norganismdbid(mech);
        record.set_npilotdbid(pilot);
        record.set_estate(4);
        record.set_epos(5);
        record.set_ntroopid(VexarWithPilotVO::MAIN_TROOP);
        record.set_nstatetime(1'700'000'000u);
        record.set_nendtime(1'700'003'600u);
        record.set_ntrainmode(1);
        return record;
    }

    std::shared_ptr<PilotVO> ownPilot = std::make_shared<PilotVO>();
    std::shared_ptr<PilotVO> defaultPilot = std::make_shared<PilotVO>();
};

TEST_F(SlotRecordTest, TakesThePlayersMechAndPilotAndTheTrainingState) {
    const auto slot = VexarWithPilotVO::fromWire(wire(11, 21), player, defaultPilot);
    EXPECT_EQ(slot->dbID, 300u);
    EXPECT_EQ(slot->vexar, player.vexarVec[0]);
    EXPECT_EQ(slot->vexarDBID, 11u);
    EXPECT_EQ(slot->pilot, ownPilot);
    EXPECT_EQ(slot->pilotDBID, 21u);
    EXPECT_EQ(slot->state, 4);
    EXPECT_EQ(slot->pos, 5);
    EXPECT_EQ(slot->troopID, VexarWithPilotVO::MAIN_TROOP);
    // The start comes out multiplied by 1000 and the end as the record has it, so the two cannot
    // be subtracted from each other as they stand.
    EXPECT_DOUBLE_EQ(slot->startTime, 1'700'000'000'000.0);
    EXPECT_DOUBLE_EQ(slot->endTime, 1'700'003'600.0);
    EXPECT_EQ(slot->trainingMode, 0);
}

TEST_F(SlotRecordTest, AMechStartsWithFullHpAndNoSkillPoints) {
    const auto first = VexarWithPilotVO::fromWire(wire(11, 0), player, defaultPilot);
    // 100 + 12.5 * 10 for the mech at level 10; the one at level 3 gets 100 + 33.3 * 3 = 199.9.
    EXPECT_EQ(first->maxHP, 225);
    EXPECT_EQ(first->currHP, 225);
    EXPECT_EQ(first->currSP, 0);
    EXPECT_EQ(first->maxSP, 80);
    const auto second = VexarWithPilotVO::fromWire(wire(12, 0), player, defaultPilot);
    EXPECT_EQ(second->maxHP, 199) << "199.9 cut off";
    EXPECT_EQ(second->maxSP, 0) << "no skill";
}

// Converting NaN to an integer is undefined in C++, so it has to be caught before the HP becomes a
// whole number.
TEST_F(SlotRecordTest, AGrowthThatIsNoNumberGivesNoHp) {
    player.vexarVec[0]->hpGrowth = std::numeric_limits<double>::quiet_NaN();
    const auto slot = VexarWithPilotVO::fromWire(wire(11, 0), player, defaultPilot);
    EXPECT_EQ(slot->maxHP, 0);
    EXPECT_EQ(slot->currHP, 0);
}

// Pilot 0 asks for the default, while an unknown pilot such as 98 gives null and is not hidden
// behind it. The slot still keeps the mech id it was sent, here 99, and without a mech its HP is
// 0.
TEST_F(SlotRecordTest, PilotZeroGetsTheDefaultPilotAndUnknownIdsGetNothing) {
    const auto withDefault = VexarWithPilotVO::fromWire(wire(11, 0), player, defaultPilot);
    EXPECT_EQ(withDefault->pilot, defaultPilot);
    const auto strangers = VexarWithPilotVO::fromWire(wire(99, 98), player, defaultPilot);
    EXPECT_EQ(strangers->vexar, nullptr);
    EXPECT_EQ(strangers->pilot, nullptr);
    EXPECT_EQ(strangers->vexarDBID, 99u);
    EXPECT_EQ(strangers->maxHP, 0);
    EXPECT_EQ(strangers->currHP, 0);
}

// The mode is stored as one less than the record's. For the smallest 32-bit integer that
// overflows, which is undefined for signed numbers, so the subtraction must wrap: -2147483648
// becomes 2147483647. A dbID of -1 turns into the largest unsigned value.
TEST_F(SlotRecordTest, ExtremeNumbersWrapInsteadOfOverflowing) {
    auto record = wire(11, 0);
    record.set_ntrainmode(-2147483647 - 1);
    record.set_ndbid(-1);
    const auto slot = VexarWithPilotVO::fromWire(record, player, defaultPilot);
    EXPECT_EQ(slot->trainingMode, 2147483647);
    EXPECT_EQ(slot->dbID, 4294967295u);
}

} // namespace
} // namespace vexar
