/*
 * Checks how a pilot's effective attributes are formed: base plus wash, raised by the share of the
 * talents of the matching type, then truncated. The same talent list also feeds getTalentForVexar,
 * which sums plain effects by type instead of turning them into a factor. Configuration is copied
 * in by the constructor, and clear resets only part of the record.
 */
#include "models/vo/PilotVO.h"

#include "models/vo/TalentVO.h"

#include <gtest/gtest.h>
#include <memory>

namespace vexar {
namespace {

std::shared_ptr<TalentVO> talent(std::int32_t type, std::int32_t effect) {
    auto row = std::make_shared<TalentVO>();
    row->type = type;
    row->effect = effect;
    return row;
}

// The three base attributes differ from one another, so a copy that mixed them up would show in
// the checks.
PilotBaseVO pilotRow() {
    PilotBaseVO row;
    row.id = 1203;
    row.name = "Rhea";
    row.series = 2;
    row.edition = "II";
    row.pilotRank = 4;
    row.baseFight = 100;
    row.baseShot = 80;
    row.baseAgile = 60;
    row.maxTalent = 3;
    row.cost = 5000;
    row.url = "res/pilot/pilot1203.png";
    row.urlBust = "res/pilot/bust/bust1203.png";
    row.urlCool = "res/pilot/cool/pilotcool1203.png";
    row.sellSee = 40;
    return row;
}

TEST(PilotVOTest, CopiesEveryConfigurationFieldAndStartsWithoutTalents) {
    const PilotBaseVO row = pilotRow();
    const PilotVO pilot(&row);
    EXPECT_EQ(pilot.id, 1203);
    EXPECT_EQ(pilot.name, "Rhea");
    EXPECT_EQ(pilot.series, 2);
    EXPECT_EQ(pilot.edition, "II");
    EXPECT_EQ(pilot.pilotRank, 4);
    EXPECT_EQ(pilot.baseFight, 100);
    EXPECT_EQ(pilot.baseShot, 80);
    EXPECT_EQ(pilot.baseAgile, 60);
    EXPECT_EQ(pilot.maxTalent, 3);
    EXPECT_EQ(pilot.cost, 5000);
    EXPECT_EQ(pilot.url, row.url);
    EXPECT_EQ(pilot.urlBust, row.urlBust);
    EXPECT_EQ(pilot.urlCool, row.urlCool);
    EXPECT_EQ(pilot.sellSee, 40);
    EXPECT_TRUE(pilot.vecTalent.empty());

    // A null row is allowed and leaves each field at its default.
    const PilotVO empty(nullptr);
    EXPECT_EQ(empty.id, 0);
    EXPECT_TRUE(empty.name.empty());
}

// Effects count in ten-thousandths and add up before they are applied: 500 + 250 = 750 gives the
// factor 1.075, not the product of two factors. Wash is added before the factor, so fight is (100
// + 20) × 1.075. Shot has no talent and stays at 80 + 5, and the type 19 talent touches none of
// the three.
TEST(PilotVOTest, TalentsRaiseTheirAttributeByTheirShareAndTheResultIsTruncated) {
    const PilotBaseVO row = pilotRow();
    PilotVO pilot(&row);
    pilot.washFight = 20;
    pilot.washShot = 5;
    pilot.vecTalent = {talent(PilotVO::TALENT_FIGHT, 500), talent(PilotVO::TALENT_FIGHT, 250),
                       talent(PilotVO::TALENT_AGILE, 3333), talent(19, 30)};
    // The pending wash does not count.
    pilot.nprewashfight = 50;

    EXPECT_DOUBLE_EQ(pilot.getTalentPencent(PilotVO::TALENT_FIGHT), 1.075);
    EXPECT_EQ(pilot.getFight(), 129); // truncate(120 x 1.075 = 129.0)
    EXPECT_EQ(pilot.getShot(), 85);
    EXPECT_EQ(pilot.getAgile(), 79); // truncate(60 x 1.3333 = 79.998)
}

// Wash may be negative: shot gives 80 - 3 = 77. With no talents the factor is 1.
TEST(PilotVOTest, WithoutTalentsAnAttributeIsBasePlusWash) {
    const PilotBaseVO row = pilotRow();
    PilotVO pilot(&row);
    pilot.washFight = 17;
    pilot.washShot = -3;
    pilot.washAgile = 0;
    EXPECT_EQ(pilot.getFight(), 117);
    EXPECT_EQ(pilot.getShot(), 77);
    EXPECT_EQ(pilot.getAgile(), 60);
}

// A null entry in the list is skipped, the two type 19 effects give 30 + 15 = 45, and a type that
// is not present gives 0.
TEST(PilotVOTest, RatingTalentsAreSummedByType) {
    PilotVO pilot;
    EXPECT_EQ(pilot.getTalentForVexar(19), 0);
    pilot.vecTalent = {talent(19, 30), talent(20, 8), nullptr, talent(19, 15)};
    EXPECT_EQ(pilot.getTalentForVexar(19), 45);
    EXPECT_EQ(pilot.getTalentForVexar(20), 8);
    EXPECT_EQ(pilot.getTalentForVexar(22), 0);
}

// Both sums pass the 32-bit maximum by one and must come out as the minimum. Plain signed addition
// would be undefined behaviour here, so the wrap has to be made explicitly.
TEST(PilotVOTest, OversizedTableValuesWrapInsteadOfOverflowing) {
    PilotVO pilot;
    pilot.vecTalent = {talent(19, 2147483647), talent(19, 1)};
    EXPECT_EQ(pilot.getTalentForVexar(19), -2147483647 - 1);
    pilot.baseFight = 2147483647;
    pilot.washFight = 1;
    EXPECT_EQ(pilot.getFight(), -2147483647 - 1);
}

TEST(PilotVOTest, TheDefaultPilotHasItsBaseAttributes) {
    PilotBaseVO row;
    row.id = 1999;
    row.baseFight = 30;
    row.baseShot = 40;
    row.baseAgile = 50;
    const PilotVO pilot(&row);
    EXPECT_EQ(pilot.dbid, 0);
    EXPECT_EQ(pilot.getFight() + pilot.getShot() + pilot.getAgile(), 120);
}

// Each field starts with a non-default value, so the checks can tell a reset field from one that
// clear leaves alone.
TEST(PilotVOTest, ClearEmptiesTalentsWashAndLockButKeepsDbidAndConfiguration) {
    const PilotBaseVO row = pilotRow();
    PilotVO pilot(&row);
    pilot.dbid = 77;
    pilot.washFight = 1;
    pilot.washShot = 2;
    pilot.washAgile = 3;
    pilot.nprewashfight = 4;
    pilot.nprewashshot = 5;
    pilot.nprewashagile = 6;
    pilot.lock = 1;
    pilot.locktime = 999;
    pilot.count = 2;
    pilot.vecTalent = {talent(1, 100)};

    pilot.clear();

    EXPECT_TRUE(pilot.vecTalent.empty());
    // The configuration id is reset although the name and base attributes stay, so after clear
    // only dbid still identifies the pilot.
    EXPECT_EQ(pilot.id, 0);
    EXPECT_EQ(pilot.washFight + pilot.washShot + pilot.washAgile, 0);
    EXPECT_EQ(pilot.nprewashfight + pilot.nprewashshot + pilot.nprewashagile, 0);
    EXPECT_EQ(pilot.lock, 0);
    EXPECT_EQ(pilot.locktime, 0);
    EXPECT_EQ(pilot.dbid, 77);
    EXPECT_EQ(pilot.name, "Rhea");
    EXPECT_EQ(pilot.baseFight, 100);
    EXPECT_EQ(pilot.count, 2);
}

} // namespace
} // namespace vexar
