/*
 * Checks the player's collections and the links between them. A slot record joins a mech with a
 * pilot and a troop position, and the lists and troop grids hold shared pointers to the same
 * records, so results are compared by identity. Placing a slot writes it to the grid entry that
 * its own troopID and pos name; removing a mech must then undo its traces in the lists, the grids
 * and the equipment links. Bad indexes give a warning and a null, false or -1 result.
 */
#include "models/vo/PlayerVO.h"

#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vexar {
namespace {

using platform::LogLevel;

// Takes two numbers that are easily swapped: dbid names this one mech, while id names its
// configuration and may repeat between mechs. The default kind counts as an available mech.
std::shared_ptr<VexarVO> mech(std::uint32_t dbid, std::uint32_t id, std::uint32_t kind = 1) {
    auto record = std::make_shared<VexarVO>();
    record->dbID = dbid;
    record->id = id;
    record->kind = kind;
    return record;
}

std::shared_ptr<PilotVO> pilot(std::int32_t dbid, std::int32_t id) {
    auto record = std::make_shared<PilotVO>();
    record->dbid = dbid;
    record->id = id;
    return record;
}

// The mech is linked twice, by pointer and by vexarDBID, and both are taken from the same argument
// so that they agree; a null mech gives 0. The pilot is recorded by number only, and its pointer
// stays null until a test sets it.
std::shared_ptr<VexarWithPilotVO> slot(std::uint32_t dbid, const std::shared_ptr<VexarVO>& vexar,
                                       std::uint32_t pilotDBID = 0, std::int32_t troopId = 0,
                                       std::int32_t pos = 0) {
    auto record = std::make_shared<VexarWithPilotVO>();
    record->dbID = dbid;
    record->vexar = vexar;
    record->vexarDBID = vexar ? vexar->dbID : 0;
    record->pilotDBID = pilotDBID;
    record->troopID = troopId;
    record->pos = pos;
    return record;
}

std::shared_ptr<EquipVO> piece(std::uint32_t dbid, std::int32_t kind) {
    auto record = std::make_shared<EquipVO>();
    record->dbID = dbid;
    record->type = kind;
    return record;
}

// Positions count from 1 while the grids count from 0: position 5 is entry 4 of the main grid, and
// position 7 is entry 6 of the help grid.
TEST(PlayerVOTroopTest, PositionPIsEntryPMinusOne) {
    PlayerVO player;
    const auto inFive = slot(1, mech(10, 5), 0, VexarWithPilotVO::MAIN_TROOP, 5);
    const auto helpSeven = slot(2, mech(11, 6), 0, VexarWithPilotVO::HELP_TROOP, 7);
    EXPECT_TRUE(player.placeInTroop(inFive));
    EXPECT_TRUE(player.placeInTroop(helpSeven));

    EXPECT_EQ(player.troopVec1[4], inFive);
    EXPECT_EQ(player.troopVec3[6], helpSeven);
    EXPECT_EQ(player.getTroopSlot(VexarWithPilotVO::MAIN_TROOP, 5), inFive);
    EXPECT_EQ(player.getTroopSlot(VexarWithPilotVO::MAIN_TROOP, 1), nullptr);
    EXPECT_EQ(player.getTroopSlot(VexarWithPilotVO::HELP_TROOP, 7), helpSeven);
}

struct PlacementCase {
    std::int32_t troopId;
    std::int32_t pos;
};

// The main troop takes positions 1 to 9 and the help troop 1 to 7, so 10 and 8 are the first ones
// beyond the end. Troop 2 has no grid at all. The lowest 32-bit position checks that the range
// test comes before the subtraction of one, which would overflow.
TEST(PlayerVOTroopTest, AnOutOfRangeTroopOrPositionIsLoggedAndIgnored) {
    const std::vector<PlacementCase> cases = {
        {VexarWithPilotVO::MAIN_TROOP, 10}, {VexarWithPilotVO::MAIN_TROOP, -1},
        {VexarWithPilotVO::HELP_TROOP, 8},  {2, 1},
        {VexarWithPilotVO::NO_TROOP, 3},    {VexarWithPilotVO::MAIN_TROOP, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        PlayerVO player;
        EXPECT_FALSE(player.placeInTroop(slot(1, mech(10, 5), 0, c.troopId, c.pos)));
        EXPECT_EQ(player.getTroopSlot(c.troopId, c.pos), nullptr);
        // The two warnings cover both calls above, since placing and reading each check the range
        // for themselves.
        EXPECT_EQ(log.count(LogLevel::Warning), 2u) << c.troopId << "/" << c.pos;
        for (const auto& entry : player.troopVec1) {
            EXPECT_EQ(entry, nullptr);
        }
        for (const auto& entry : player.troopVec3) {
            EXPECT_EQ(entry, nullptr);
        }
    }
}

// Position 0 is the normal state of a slot that stands in no troop, so it is refused without a
// warning, unlike a negative position. A null record is refused just as quietly.
TEST(PlayerVOTroopTest, ARecordAtPositionZeroTakesNoPlaceWithoutComplaint) {
    testsupport::LogCapture log;
    PlayerVO player;
    EXPECT_FALSE(player.placeInTroop(slot(1, mech(10, 5), 0, VexarWithPilotVO::MAIN_TROOP, 0)));
    EXPECT_FALSE(player.placeInTroop(nullptr));
    EXPECT_TRUE(log.lines().empty());
}

// The sixteen are the nine main and seven help positions.
TEST(PlayerVOTroopTest, ClearTroopsEmptiesAllSixteenPositions) {
    PlayerVO player;
    player.placeInTroop(slot(1, mech(10, 5), 0, VexarWithPilotVO::MAIN_TROOP, 1));
    player.placeInTroop(slot(2, mech(11, 5), 0, VexarWithPilotVO::HELP_TROOP, 1));
    player.clearTroops();
    EXPECT_EQ(player.troopVec1[0], nullptr);
    EXPECT_EQ(player.troopVec3[0], nullptr);
}

// Gives each test a fresh player with four mechs, two pilots and three slot records, two of which
// stand in a troop. The members are initialised in the order of their declaration and before the
// constructor body runs, so the mechs must stay declared above the slots that take them.
class PlayerVOLookupTest : public testing::Test {
protected:
    PlayerVOLookupTest() {
        player.vexarVec = {first, second, sameConfig, material};
        player.vexarWithGoldVec = {second};
        player.pilotVec = {rhea, tom};
        player.vexarWithPilotVec = {withoutMech, firstSlot, secondSlot};
        player.placeInTroop(firstSlot);
        player.placeInTroop(secondSlot);
    }

    std::shared_ptr<VexarVO> first = mech(101, 7);
    std::shared_ptr<VexarVO> second = mech(102, 8);
    // Shares configuration id 7 with the first mech, so a lookup by id has two candidates and must
    // pick the earlier one.
    std::shared_ptr<VexarVO> sameConfig = mech(103, 7);
    std::shared_ptr<VexarVO> material = mech(104, 9, VexarBaseVO::KIND_EXP);
    std::shared_ptr<PilotVO> rhea = pilot(201, 1203);
    std::shared_ptr<PilotVO> tom = pilot(202, 1204);
    // Stands first in the slot list and has no mech, so searches by mech have to step over a null
    // pointer before they reach a match.
    std::shared_ptr<VexarWithPilotVO> withoutMech = slot(300, nullptr);
    // Names pilot 201 by number but holds no pilot pointer. Some tests depend on that difference.
    std::shared_ptr<VexarWithPilotVO> firstSlot = slot(301, first, 201, VexarWithPilotVO::MAIN_TROOP, 2);
    std::shared_ptr<VexarWithPilotVO> secondSlot = slot(302, second, 0, VexarWithPilotVO::HELP_TROOP, 1);
    PlayerVO player;
};

TEST_F(PlayerVOLookupTest, FindsTheFirstMatchInListOrder) {
    EXPECT_EQ(player.getVexarByID(7), first);
    EXPECT_EQ(player.getVexarByID(99), nullptr);
    EXPECT_EQ(player.getVexarByDBID(103), sameConfig);
    EXPECT_EQ(player.getPilotByDBID(202), tom);
    EXPECT_EQ(player.getVexarWithPilotByDBID(302), secondSlot);
    EXPECT_EQ(player.getVexarWithPilotByVexarDBID(102), secondSlot);
    // Mech 104 is owned but has no slot record, which is a plain null result.
    EXPECT_EQ(player.getVexarWithPilotByVexarDBID(104), nullptr);
    // The pilot comes from the slot's pointer and not from its pilotDBID: the slot already names
    // 201, yet the answer is null until the pointer is set.
    EXPECT_EQ(player.getPilotByVexarDBID(101), nullptr);
    firstSlot->pilot = rhea;
    EXPECT_EQ(player.getPilotByVexarDBID(101), rhea);
    EXPECT_EQ(player.getVexarWithPilotByPilotDBID(201), firstSlot);
}

// Zero means that a slot has no pilot. Two slots of the fixture carry it, so a plain comparison
// would wrongly return the first of them.
TEST_F(PlayerVOLookupTest, PilotDbidZeroFindsNoSlotThoughSlotsWithoutPilotExist) {
    EXPECT_EQ(player.getVexarWithPilotByPilotDBID(0), nullptr);
}

// The fixture already holds an experience mech, and a silver one is added here. The other three
// must come back in list order.
TEST_F(PlayerVOLookupTest, AvailableMechsLeaveOutExperienceAndSilverMechs) {
    player.vexarVec.push_back(mech(105, 10, VexarBaseVO::KIND_SILVER));
    EXPECT_EQ(player.getAvailableVexar(), (PlayerVO::List<VexarVO>{first, second, sameConfig}));
}

// Mech 102 wears two pieces, but only one of them is in the equipment list. Both must be released,
// so the removal cannot rely on that list alone and has to go through the mech's own equipment
// too. The third piece belongs to another mech and must keep its link.
TEST_F(PlayerVOLookupTest, RemovingAMechDropsItsSlotRecordTroopEntryAndEquipmentLinks) {
    const auto worn = piece(501, EnumEquip::WEAPON);
    const auto other = piece(502, EnumEquip::WEAPON);
    worn->vexar = second;
    other->vexar = first;
    const auto notListed = piece(503, EnumEquip::POWER);
    notListed->vexar = second;
    second->vecEquip[EnumEquip::WEAPON] = worn;
    second->vecEquip[EnumEquip::POWER] = notListed;
    player.equipVec[EnumEquip::ALL] = {worn, other};

    // The removed record is handed back, so the caller can still use it. A second removal of the
    // same dbid finds nothing and returns null.
    EXPECT_EQ(player.removeVexarByDBID(102), second);
    EXPECT_EQ(player.getVexarByDBID(102), nullptr);
    EXPECT_TRUE(player.vexarWithGoldVec.empty());
    EXPECT_EQ(player.getVexarWithPilotByDBID(302), nullptr);
    // Only the slot of the removed mech goes, which leaves two of three, the one without a mech
    // included.
    EXPECT_EQ(player.vexarWithPilotVec.size(), 2u);
    EXPECT_EQ(player.troopVec3[0], nullptr) << "no troop position keeps a record the slot list dropped";
    EXPECT_FALSE(player.checkVexarInHelpTroop(102));
    EXPECT_EQ(worn->vexar.lock(), nullptr) << "the piece is free again";
    EXPECT_EQ(notListed->vexar.lock(), nullptr) << "also a piece the equipment list lacks";
    EXPECT_EQ(other->vexar.lock(), first);
    EXPECT_EQ(player.removeVexarByDBID(102), nullptr);
}

// Slot 301 stands at main position 2, which is entry 1. An unknown dbid changes nothing in the
// grids.
TEST_F(PlayerVOLookupTest, RemovingASlotRecordVacatesItsTroopPositionOnly) {
    player.removeVexarWithPilotByDBID(301);
    EXPECT_EQ(player.troopVec1[1], nullptr);
    EXPECT_EQ(player.troopVec3[0], secondSlot);
    player.removeVexarWithPilotByDBID(999);
    EXPECT_EQ(player.troopVec3[0], secondSlot);
}

TEST_F(PlayerVOLookupTest, RemovesPilotsAndSlotRecordsByDbid) {
    player.removePilotByDBID(201);
    EXPECT_EQ(player.pilotVec, (PlayerVO::List<PilotVO>{tom}));
    player.removePilotByDBID(999);
    EXPECT_EQ(player.pilotVec.size(), 1u);
    player.removeVexarWithPilotByDBID(301);
    EXPECT_EQ(player.vexarWithPilotVec, (PlayerVO::List<VexarWithPilotVO>{withoutMech, secondSlot}));
}

// Mech 101 stands in the main troop and 102 in the help troop, so each check must search its own
// grid only.
TEST_F(PlayerVOLookupTest, TroopChecksLookAtTheirOwnGrid) {
    EXPECT_TRUE(player.checkVexarInMainTroop(101));
    EXPECT_FALSE(player.checkVexarInMainTroop(102));
    EXPECT_TRUE(player.checkVexarInHelpTroop(102));
    EXPECT_FALSE(player.checkVexarInHelpTroop(101));
    // This holds although the slot's pilot pointer is null, so the check goes by pilotDBID.
    EXPECT_TRUE(player.checkPoiltInMainTroop(201));
    EXPECT_FALSE(player.checkPoiltInHelpTroop(201));
    // Mech 102 has a slot record without a pilot and still counts, while 103 has no slot record at
    // all.
    EXPECT_TRUE(player.checkPilotVexar(102));
    EXPECT_FALSE(player.checkPilotVexar(103));
}

// Mechs are matched by configuration id, not by dbid. Id 7 stands in the main troop and 8 in the
// help troop, so together they pass. Id 9 is owned but stands in neither, and one missing mech is
// enough to fail. An empty list asks for nothing and is true.
TEST_F(PlayerVOLookupTest, AllListedMechsMayStandSpreadOverBothTroops) {
    const auto config7 = std::make_shared<VexarBaseVO>();
    config7->id = 7;
    const auto config8 = std::make_shared<VexarBaseVO>();
    config8->id = 8;
    const auto config9 = std::make_shared<VexarBaseVO>();
    config9->id = 9;
    EXPECT_TRUE(player.checkAllVexarInTroop({config7, config8}));
    EXPECT_FALSE(player.checkAllVexarInTroop({config7, config9}));
    EXPECT_TRUE(player.checkAllVexarInTroop({}));
    // Puts a slot without a mech into the grid, which the search must step over without reading
    // through its null pointer.
    player.troopVec1[5] = withoutMech;
    EXPECT_FALSE(player.checkAllVexarInTroop({config9}));
}

// The index depends on the list searched: piece 501 is second in the list of all kinds, first
// among the weapons, and absent, so -1, among the others.
TEST(PlayerVOEquipmentTest, FindsPiecesAndTheirWearers) {
    PlayerVO player;
    const auto gun = piece(501, EnumEquip::WEAPON);
    const auto plate = piece(502, EnumEquip::NEARMECHA);
    player.equipVec[EnumEquip::WEAPON] = {gun};
    player.equipVec[EnumEquip::NEARMECHA] = {plate};
    player.equipVec[EnumEquip::ALL] = {plate, gun};
    const auto wearer = mech(101, 7);
    wearer->vecEquip[EnumEquip::NEARMECHA] = plate;
    // The first mech wears nothing, so the owner search meets empty equipment places before it
    // reaches the wearer.
    player.vexarVec = {mech(100, 6), wearer};

    EXPECT_EQ(player.getEquipByDBID(501), gun);
    EXPECT_EQ(player.getEquipByDBID(999), nullptr);
    EXPECT_EQ(player.getEquipIndexByDBID(501, EnumEquip::ALL), 1);
    EXPECT_EQ(player.getEquipIndexByDBID(501, EnumEquip::WEAPON), 0);
    EXPECT_EQ(player.getEquipIndexByDBID(501, EnumEquip::NEARMECHA), -1);
    EXPECT_EQ(player.getEquipOwner(EnumEquip::NEARMECHA, 502), wearer);
    // The owner search looks only at the place of the given kind, so piece 502 is not found under
    // WEAPON though it is worn elsewhere.
    EXPECT_EQ(player.getEquipOwner(EnumEquip::WEAPON, 502), nullptr);
}

TEST(PlayerVOEquipmentTest, AnOutOfRangeKindIsLoggedAndFindsNothing) {
    PlayerVO player;
    player.equipVec[EnumEquip::ALL] = {piece(501, 0)};
    player.vexarVec = {mech(100, 6)};
    for (const std::int32_t kind : {-1, 6, 1000}) {
        testsupport::LogCapture log;
        EXPECT_EQ(player.getEquipIndexByDBID(501, kind), -1);
        EXPECT_EQ(log.count(LogLevel::Warning), 1u) << kind;
    }
    // ALL is a valid list for getEquipIndexByDBID but not a place on a mech, so getEquipOwner must
    // refuse it with a warning.
    for (const std::int32_t kind : {-1, EnumEquip::ALL}) {
        testsupport::LogCapture log;
        EXPECT_EQ(player.getEquipOwner(kind, 501), nullptr);
        EXPECT_EQ(log.count(LogLevel::Warning), 1u) << kind;
    }
}

// The cases sit on both sides of each border. The first border differs from the rest: 20 already
// belongs to band 1, while 40, 60, 80 and 100 still belong to the lower band. A single division by
// 20 cannot give this: level / 20 would put 40 in band 2, and (level - 1) / 20 would put 20 in
// band 0.
TEST(PlayerVOTest, LevelTypeBands) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {0, 0},  {19, 0}, {20, 1}, {40, 1},  {41, 2},  {60, 2},
        {61, 3}, {80, 3}, {81, 4}, {100, 4}, {101, 5}, {250, 5},
    };
    PlayerVO player;
    for (const auto& [level, band] : cases) {
        player.level = level;
        EXPECT_EQ(player.getLvType(), band) << level;
    }
}

TEST(PlayerVOTest, ClearResetsIdentityAndCountersAndEmptiesTheSharedListsOnly) {
    PlayerVO player;
    player.csID = 1;
    player.dbID = 2;
    player.snsID = "sns";
    player.name = "Pilot";
    player.location = "Berlin";
    player.iconUrl = "res/pilot/pilot1101.png";
    player.iconBustUrl = "res/pilot/bust/bust1101.png";
    player.level = 30;
    player.gold = 100;
    player.silver = 200;
    player.yueli = 300;
    player.vipLevel = 4;
    player.pktime = 999;
    player.regTime = 1.5e12;
    player.signupday = 12;
    player.bAwardTitle = player.bAwardPKRank = player.bsignup = player.bvipSignup = true;
    player.star = 7;
    player.smeltCount = 5;
    const auto kept = mech(101, 7);
    // The same slot goes into both the slot list and the main grid, which shows below that clear
    // empties the one and not the other.
    const auto inTroop = slot(301, kept, 0, VexarWithPilotVO::MAIN_TROOP, 1);
    player.vexarVec = {kept};
    player.vexarWithGoldVec = {kept};
    player.vexarWithPilotVec = {inTroop};
    player.placeInTroop(inTroop);
    player.pilotVec = {pilot(201, 1203)};
    player.equipVec[EnumEquip::ALL] = {piece(501, 0)};

    // Clear drops the mech, gold mech and slot lists but leaves the pilots, the equipment and the
    // troop grid. A caller that wants the positions empty as well has to call clearTroops.
    player.clear();

    EXPECT_EQ(player.csID, 0u);
    EXPECT_EQ(player.dbID, 0u);
    EXPECT_TRUE(player.snsID.empty());
    EXPECT_TRUE(player.name.empty());
    EXPECT_TRUE(player.location.empty());
    EXPECT_TRUE(player.iconUrl.empty());
    EXPECT_EQ(player.level, 0);
    EXPECT_EQ(player.gold + player.silver + player.yueli + player.vipLevel + player.signupday, 0);
    EXPECT_EQ(player.pktime, 0u);
    EXPECT_EQ(player.regTime, 0);
    EXPECT_FALSE(player.bAwardTitle || player.bAwardPKRank || player.bsignup || player.bvipSignup);
    EXPECT_EQ(player.title, nullptr);
    EXPECT_TRUE(player.vexarVec.empty());
    EXPECT_TRUE(player.vexarWithGoldVec.empty());
    EXPECT_TRUE(player.vexarWithPilotVec.empty());
    // The records themselves are left as they were: other holders may still use them.
    EXPECT_EQ(kept->dbID, 101u);
    // Clear releases only the list's own pointers, so the slot still links to its mech.
    EXPECT_EQ(inTroop->vexar, kept);
    // Fields outside the reset keep their values, the fixed troop grid included.
    EXPECT_EQ(player.iconBustUrl, "res/pilot/bust/bust1101.png");
    EXPECT_EQ(player.star, 7);
    EXPECT_EQ(player.smeltCount, 5);
    EXPECT_EQ(player.troopVec1[0], inTroop);
    EXPECT_EQ(player.pilotVec.size(), 1u);
    EXPECT_EQ(player.equipVec[EnumEquip::ALL].size(), 1u);
}

} // namespace
} // namespace vexar
