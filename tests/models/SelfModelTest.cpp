// The player's own state: set-up, lookups over the player record, the sort orders of its lists,
// the training slot search, the holding limits, smelting recovery and mech level-ups.
#include "models/SelfModel.h"

#include "configs/TableTest.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEquip.h"
#include "global/GlobalString.h"
#include "models/EnglishTexts.h"
#include "models/vo/BuildVO.h"
#include "models/vo/CollectVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace vexar {
namespace {

// Comparing two such lists compares pointers, so the expectations below ask for the very same
// records in the same order, not for records with equal contents.
template <typename T> using List = std::vector<std::shared_ptr<T>>;

// Cumulative experience of levels 1 to 5 in column C (quality 1).
constexpr std::string_view kLadder = R"(<vexarExps>
    <vexarExp lv="1" C="0"/><vexarExp lv="2" C="10"/><vexarExp lv="3" C="30"/>
    <vexarExp lv="4" C="60"/><vexarExp lv="5" C="100"/>
</vexarExps>)";

// The id is the configuration and may repeat, while the dbid names the single record. Level and
// kind are the same for each mech made here, so differences in power come from the attack passed
// in.
std::shared_ptr<VexarVO> mech(std::uint32_t dbid, std::uint32_t id, std::int32_t attack,
                              std::uint32_t quality) {
    auto record = std::make_shared<VexarVO>();
    record->dbID = dbid;
    record->id = id;
    record->kind = 1;
    record->level = 30;
    record->quality = quality;
    record->baseAtk = attack;
    return record;
}

std::shared_ptr<PilotVO> pilot(std::int32_t dbid, std::int32_t id, std::int32_t rank) {
    auto record = std::make_shared<PilotVO>();
    record->dbid = dbid;
    record->id = id;
    record->pilotRank = rank;
    return record;
}

std::shared_ptr<EquipVO> piece(std::uint32_t dbid, std::int32_t id, std::int32_t quality,
                               std::int32_t level) {
    auto record = std::make_shared<EquipVO>();
    record->dbID = dbid;
    record->id = id;
    record->quality = quality;
    record->level = level;
    return record;
}

// Without a mech the slot gets mech dbid 0. The position counts from 1, so position 5 is index 4
// of the troop list. Setting troop and position here does not yet enter the slot in the player's
// troop; placeInTroop does that.
std::shared_ptr<VexarWithPilotVO> slot(std::uint32_t dbid, const std::shared_ptr<VexarVO>& vexar,
                                       std::int32_t troop = VexarWithPilotVO::NO_TROOP,
                                       std::int32_t pos = 0) {
    auto record = std::make_shared<VexarWithPilotVO>();
    record->dbID = dbid;
    record->vexar = vexar;
    record->vexarDBID = vexar ? vexar->dbID : 0;
    record->troopID = troop;
    record->pos = pos;
    return record;
}

// Gives each test a model inside a container, with a five-level experience table and the English
// texts loaded. The table and its config go in before the model that depends on them. Tests
// arrange data through the player record, which the model shares, so changes are seen at once on
// both sides.
class SelfModelTest : public configtest::TableTest {
protected:
    SelfModelTest() {
        modeltest::loadEnglishTexts();
        table("vexarexpconf", kLadder);
        add<VexarExpConfig>();
        container().addBean(platform::BeanAddition::of(model));
        // Read after the model has been added, so that this is the record the model goes on
        // working with.
        player = model->playerVO;
    }

    std::shared_ptr<SelfModel> model = std::make_shared<SelfModel>();
    std::shared_ptr<PlayerVO> player;
};

TEST_F(SelfModelTest, StartsWithAPlayerRecordFromThePoolAndEmptySlots) {
    ASSERT_TRUE(player);
    for (const auto& training : model->vecTraining) {
        EXPECT_EQ(training, nullptr);
    }
    // The same -1 comes back when the player quits, so it stands for no chat yet.
    EXPECT_EQ(model->lastChatTime, -1);
    EXPECT_TRUE(model->bFirst);
    ASSERT_TRUE(model->collectVO);
    EXPECT_EQ(model->collectVO->count, 0);
}

TEST_F(SelfModelTest, EquipmentOfAConfigurationIsListedFromEveryList) {
    const auto a = piece(1, 2001, 1, 0);
    const auto b = piece(2, 2001, 1, 0);
    const auto other = piece(3, 2002, 1, 0);
    player->equipVec[EnumEquip::WEAPON] = {a, b, other};
    player->equipVec[EnumEquip::ALL] = {a, b, other};
    // A piece lies both in the list of its kind and in the list of all, and no duplicates are
    // removed: a and b come once from WEAPON and once more from ALL.
    EXPECT_EQ(model->getEquipByID(2001), (List<EquipVO>{a, b, a, b}));
    // A record passed here narrows the result to that record, whereas the pilot and mech lookups
    // leave the passed record out.
    EXPECT_EQ(model->getEquipByID(2001, b.get()), (List<EquipVO>{b, b}));
    EXPECT_TRUE(model->getEquipByID(2999).empty());
}

TEST_F(SelfModelTest, SameConfigurationListsLeaveOutTheGivenRecordOnlyWhenItIsOfThatConfiguration) {
    const auto low = pilot(1, 1201, 1);
    const auto high = pilot(2, 1201, 3);
    const auto stranger = pilot(3, 1300, 5);
    player->pilotVec = {low, high, stranger};
    // The result is sorted, not in stored order: rank 3 comes before rank 1 although the player's
    // list holds them the other way round.
    EXPECT_EQ(model->getPilotByID(1201), (List<PilotVO>{high, low}));
    EXPECT_EQ(model->getPilotByID(1201, high.get()), (List<PilotVO>{low}));
    // It shares dbid 2 with the high pilot but has configuration 1300. Since that is not the
    // configuration asked for, nothing is left out, even though the dbid matches.
    const auto sameDbid = pilot(2, 1300, 1);
    EXPECT_EQ(model->getPilotByID(1201, sameDbid.get()), (List<PilotVO>{high, low}));

    const auto young = mech(11, 7, 1, 1);
    young->level = 2;
    const auto old = mech(12, 7, 1, 1);
    old->level = 9;
    player->vexarVec = {young, old, mech(13, 8, 1, 1)};
    EXPECT_EQ(model->getVexarByID(7), (List<VexarVO>{old, young}));
    EXPECT_EQ(model->getVexarByID(7, old.get()), (List<VexarVO>{young}));
}

TEST_F(SelfModelTest, SlotAndPilotLookups) {
    const auto placed = mech(11, 7, 1, 1);
    const auto training = mech(12, 7, 1, 1);
    const auto idle = mech(13, 7, 1, 1);
    auto trainingSlot = slot(2, training);
    // An end time other than 0 is what makes a slot count as training; the idle mech's slot
    // differs in just this.
    trainingSlot->endTime = 1000;
    player->vexarWithPilotVec = {slot(1, placed, VexarWithPilotVO::MAIN_TROOP, 4), trainingSlot,
                                 slot(3, idle)};
    // placeInTroop was not called, so the answer comes from the troop and position stored in the
    // slot itself.
    EXPECT_TRUE(model->isVexarInBattle(*placed));
    EXPECT_FALSE(model->isVexarInBattle(*training));
    EXPECT_TRUE(model->isVexarInTraining(*training));
    EXPECT_FALSE(model->isVexarInTraining(*idle));
    EXPECT_EQ(model->getVexarWithPilotByVexarDBID(13), player->vexarWithPilotVec[2]);

    idle->weaponStrLv = 1;
    EXPECT_TRUE(SelfModel::isVexarStronged(*idle));
    idle->weaponStrLv = 0;
    idle->energyStrLv = 3;
    EXPECT_FALSE(SelfModel::isVexarStronged(*idle)) << "only mecha, power and weapon count";

    const auto second = pilot(22, 1201, 1);
    player->pilotVec = {pilot(21, 1201, 1), second};
    EXPECT_EQ(model->getPilotIndex(second.get()), 1);
    // A pilot that is not in the list gives -1, even with a configuration the player owns; null
    // gives the same.
    EXPECT_EQ(model->getPilotIndex(pilot(99, 1201, 1).get()), -1);
    EXPECT_EQ(model->getPilotIndex(nullptr), -1);

    auto building = std::make_shared<BuildVO>();
    building->id = 4;
    player->buildVec = {building};
    EXPECT_EQ(model->getBuildByID(4), building);
    EXPECT_EQ(model->getBuildByID(5), nullptr);
}

// The helper has hit points and a pilot but belongs to the other troop, so it must not appear in
// any of the three counts.
TEST_F(SelfModelTest, TroopCountsLookAtTheMainTroopOnly) {
    auto alive = slot(1, mech(11, 7, 1, 1), VexarWithPilotVO::MAIN_TROOP, 1);
    alive->currHP = 10;
    auto dead = slot(2, mech(12, 7, 1, 1), VexarWithPilotVO::MAIN_TROOP, 9);
    auto helper = slot(3, mech(13, 7, 1, 1), VexarWithPilotVO::HELP_TROOP, 1);
    helper->currHP = 50;
    helper->pilot = pilot(31, 1201, 1);
    // Dbid 0 marks the default pilot, so this slot has a pilot object and still adds nothing to
    // the count of real pilots.
    dead->pilot = pilot(0, 1999, 1);
    for (const auto& placed : {alive, dead, helper}) {
        player->placeInTroop(placed);
    }
    player->vexarWithPilotVec = {alive, dead, helper};
    // Both mechs of the main troop count here, including the one without hit points; only the
    // survivor count looks at those.
    EXPECT_EQ(model->getTroopMSCount(), 2);
    EXPECT_EQ(model->getTroopSurvive(), 1);
    EXPECT_EQ(model->getVexarWithRealPilotCount(), 1) << "the default pilot is no pilot of the player's";
}

// A slot is free when it is open and has no end time, whether or not it still holds a record.
// Along with the search, each slot holding the given record lets go of it, so that one record is
// never held by two slots.
TEST_F(SelfModelTest, TheFirstFreeTrainingSlotIsFoundAndOtherSlotsLetGoOfTheRecord) {
    const auto chosen = slot(1, mech(11, 7, 1, 1));
    const auto other = slot(2, mech(12, 7, 1, 1));
    const auto make = [](bool open, std::shared_ptr<VexarWithPilotVO> held, double endTime) {
        auto training = std::make_shared<TrainingVO>();
        training->bOpen = open;
        training->vexarWithPilot = std::move(held);
        training->endTime = endTime;
        return training;
    };
    // Slot 0 is closed, slot 1 is training until 500 and slot 2 is missing, which leaves slot 3 as
    // the first free one. Slots 4 and 5 are free too but come later.
    model->vecTraining = {make(false, chosen, 0), make(true, other, 500), nullptr,
                          make(true, other, 0),   make(true, chosen, 0),  make(true, nullptr, 0)};
    // Keeps the slots at hand under their old indexes for the checks that follow.
    const auto training = model->vecTraining;
    EXPECT_EQ(model->getFirstUnuse(chosen), training[3]) << "holding a record that is not training is free";
    // Letting go also reaches the closed slot 0 and slot 4, which lies behind the slot that was
    // found.
    EXPECT_EQ(training[0]->vexarWithPilot, nullptr);
    EXPECT_EQ(training[1]->vexarWithPilot, other);
    // The search does not put the chosen record into the slot it returns; that is left to the
    // caller.
    EXPECT_EQ(training[3]->vexarWithPilot, other);
    EXPECT_EQ(training[4]->vexarWithPilot, nullptr);

    model->vecTraining = {
        make(true, other, 500), make(false, nullptr, 0), make(true, chosen, 9), nullptr, nullptr, nullptr};
    // Nothing is free here, as the open slots both have end times. The chosen record is still
    // released from slot 2, so a null result does not mean that nothing changed.
    EXPECT_EQ(model->getFirstUnuse(chosen), nullptr);
    EXPECT_EQ(model->vecTraining[2]->vexarWithPilot, nullptr);
}

// A mech is referred to from the owned list, the gold list, its slot, the troop, a training slot
// and its equipment. Each of these links is set up first, because one left behind would keep
// pointing at a mech the player no longer has.
TEST_F(SelfModelTest, RemovingAMechTakesItOutOfEveryListAndFreesItsEquipment) {
    const auto kept = mech(11, 7, 1, 1);
    const auto gone = mech(12, 7, 1, 1);
    const auto keptSlot = slot(1, kept, VexarWithPilotVO::MAIN_TROOP, 1);
    const auto goneSlot = slot(2, gone, VexarWithPilotVO::MAIN_TROOP, 5);
    player->vexarVec = {kept, gone};
    player->vexarWithGoldVec = {gone};
    player->vexarWithPilotVec = {keptSlot, goneSlot};
    player->placeInTroop(keptSlot);
    player->placeInTroop(goneSlot);
    auto training = std::make_shared<TrainingVO>();
    training->bOpen = true;
    training->vexarWithPilot = goneSlot;
    training->endTime = 900;
    model->vecTraining[2] = training;
    const auto worn = piece(501, 3, 1, 1);
    // Piece and mech refer to each other, so both directions are set; the piece must afterwards be
    // free of its former wearer.
    worn->vexar = gone;
    gone->vecEquip[EnumEquip::WEAPON] = worn;
    const auto free = piece(502, 3, 1, 1);
    player->equipVec[EnumEquip::ALL] = {worn, free};
    model->lstEquips.setData({free});

    EXPECT_EQ(model->removeVexar(12), gone);

    EXPECT_EQ(player->vexarVec, List<VexarVO>{kept});
    EXPECT_TRUE(player->vexarWithGoldVec.empty());
    EXPECT_EQ(player->vexarWithPilotVec, List<VexarWithPilotVO>{keptSlot});
    // Position 5 is index 4. The place is emptied rather than closed up, so the other mech keeps
    // position 1.
    EXPECT_EQ(player->troopVec1[4], nullptr);
    EXPECT_EQ(player->troopVec1[0], keptSlot);
    EXPECT_EQ(training->vexarWithPilot, nullptr) << "the training slot is free again";
    EXPECT_EQ(training->endTime, 0);
    EXPECT_EQ(worn->vexar.lock(), nullptr);
    ASSERT_EQ(model->lstEquips.length(), 2);
    // The freed piece is appended behind the one already listed. In the list of all it stands
    // first, so index 1 shows that the display list was not simply filled again from there.
    EXPECT_EQ(*model->lstEquips.itemAs<std::shared_ptr<EquipVO>>(1), worn);
}

TEST_F(SelfModelTest, RemovingAMechThePlayerDoesNotOwnChangesNothing) {
    const auto kept = mech(11, 7, 1, 1);
    player->vexarVec = {kept};
    EXPECT_EQ(model->removeVexar(99), nullptr);
    EXPECT_EQ(player->vexarVec, List<VexarVO>{kept});
    EXPECT_EQ(model->lstEquips.length(), 0);
}

// 200 of a kind is still allowed and 201 is over. Mechs are checked before pilots and pilots
// before equipment, so with all three at 201 only the mech text is returned.
TEST_F(SelfModelTest, TheHoldingLimitTextNamesTheFirstListOverItsLimit) {
    struct Case {
        std::size_t mechs, pilots, pieces;
        std::string text;
    };
    const std::vector<Case> cases = {
        {200, 200, 200, ""},
        {201, 201, 201, GlobalString::VEXAR_LIMIT},
        {200, 201, 201, GlobalString::PILOT_LIMIT},
        {0, 0, 201, GlobalString::EQUIP_LIMIT},
    };
    // With texts not loaded, the expected strings would all be empty and the cases would prove
    // nothing.
    ASSERT_FALSE(GlobalString::VEXAR_LIMIT.empty());
    for (const auto& c : cases) {
        // One record repeated is enough, since the limit goes by the length of the list.
        player->vexarVec.assign(c.mechs, mech(1, 7, 1, 1));
        player->pilotVec.assign(c.pilots, pilot(1, 1201, 1));
        player->equipVec[EnumEquip::ALL].assign(c.pieces, piece(1, 2001, 1, 0));
        EXPECT_EQ(model->checkLimitStr(), c.text) << c.mechs << "/" << c.pilots << "/" << c.pieces;
    }
}

// The equipment list and the chat count are filled as well, to show that they outlast quitting.
TEST_F(SelfModelTest, QuittingEmptiesChatSmeltingSourcesAndTrainingSlotsOnly) {
    model->lstChatWorld.push(1);
    model->lstChatGuild.push(2);
    model->lstChatSys.push(3);
    model->lstEquips.push(piece(1, 2001, 1, 0));
    model->vecSmeltSrc = {piece(2, 2001, 1, 0)};
    model->lastChatTime = 123;
    model->chatCount = 4;
    model->vecTraining[0] = std::make_shared<TrainingVO>();
    model->vecTraining[5] = std::make_shared<TrainingVO>();
    model->quitGame();
    EXPECT_EQ(model->lstChatWorld.length(), 0);
    EXPECT_EQ(model->lstChatGuild.length(), 0);
    EXPECT_EQ(model->lstChatSys.length(), 0);
    EXPECT_TRUE(model->vecSmeltSrc.empty());
    EXPECT_EQ(model->lastChatTime, -1);
    EXPECT_EQ(model->lstEquips.length(), 1);
    EXPECT_EQ(model->chatCount, 4);
    for (const auto& training : model->vecTraining) {
        EXPECT_EQ(training, nullptr) << "no training slot of the account is left to the next one";
    }
}

// The mech in the main troop leads with attack 100 against 900. The rest go by power, then
// quality, so of the three with 500 the two of quality 5 precede the one of quality 2, and full
// ties keep their stored order.
TEST_F(SelfModelTest, MechsOfTheMainTroopComeFirstThenPowerThenQuality) {
    const auto weakInTroop = mech(1, 7, 100, 1);
    const auto strong = mech(2, 7, 900, 1);
    const auto equalLow = mech(3, 7, 500, 2);
    const auto equalHigh = mech(4, 7, 500, 5);
    const auto equalHighToo = mech(5, 7, 500, 5);
    player->vexarVec = {strong, equalLow, equalHigh, weakInTroop, equalHighToo};
    player->vexarWithGoldVec = {equalLow, weakInTroop, equalHigh};
    const auto troopSlot = slot(10, weakInTroop, VexarWithPilotVO::MAIN_TROOP, 3);
    const auto strongSlot = slot(11, strong);
    const auto emptySlot = slot(12, nullptr);
    player->vexarWithPilotVec = {emptySlot, troopSlot, strongSlot};
    player->placeInTroop(troopSlot);

    model->orderVexarByPower();
    EXPECT_EQ(player->vexarVec, (List<VexarVO>{weakInTroop, strong, equalHigh, equalHighToo, equalLow}));
    EXPECT_EQ(player->vexarWithGoldVec, (List<VexarVO>{weakInTroop, equalHigh, equalLow}));
    // Slots do not put the main troop first: 900 stands before 100, and a slot without a mech goes
    // last.
    EXPECT_EQ(player->vexarWithPilotVec, (List<VexarWithPilotVO>{strongSlot, troopSlot, emptySlot}));
}

TEST_F(SelfModelTest, PilotsOfTheMainTroopComeFirstThenRank) {
    const auto flying = pilot(1, 1201, 1);
    const auto high = pilot(2, 1201, 4);
    const auto low = pilot(3, 1201, 2);
    const auto lowToo = pilot(4, 1201, 2);
    auto flyingSlot = slot(10, mech(1, 7, 1, 1), VexarWithPilotVO::MAIN_TROOP, 1);
    // Only the pilot's dbid is set, not the pilot object, so the sort has to recognise a flying
    // pilot by dbid.
    flyingSlot->pilotDBID = 1;
    player->placeInTroop(flyingSlot);
    player->pilotVec = {low, high, lowToo, flying};
    model->sortPilot();
    // Rank 1 leads because that pilot is flying. The two of rank 2 stay in the order they were
    // stored.
    EXPECT_EQ(player->pilotVec, (List<PilotVO>{flying, high, low, lowToo}));
}

TEST_F(SelfModelTest, EquipmentSortsByQualityThenLevelInEveryList) {
    const auto a = piece(1, 2001, 3, 1);
    const auto b = piece(2, 2001, 3, 5);
    const auto c = piece(3, 2001, 4, 0);
    const auto d = piece(4, 2001, 3, 5);
    for (auto& list : player->equipVec) {
        list = {a, b, c, d};
    }
    model->sortEquip();
    for (const auto& list : player->equipVec) {
        // Quality decides first, so c leads with level 0. Among quality 3, level 5 comes before
        // level 1, and b stays ahead of its equal d.
        EXPECT_EQ(list, (List<EquipVO>{c, b, d, a}));
    }
    EXPECT_TRUE(SelfModel::equipCompare(c, b));
    // Equal pieces must give false both ways round, as a standard sort requires of its comparison.
    // Null counts as last.
    EXPECT_FALSE(SelfModel::equipCompare(b, d));
    EXPECT_FALSE(SelfModel::equipCompare(d, b));
    EXPECT_FALSE(SelfModel::equipCompare(nullptr, a));
    EXPECT_TRUE(SelfModel::equipCompare(a, nullptr));
}

// A period is 1800 and the most is 15. From 5 uses at time 1000, a call at 4700 finds 3700
// elapsed: two full periods, so 7 uses, and the recovery time moves to 4600, keeping the 100 left
// over.
TEST_F(SelfModelTest, SmeltingUsesComeBackOnePerFullPeriodUpToTheMost) {
    struct Case {
        std::int32_t count;
        double recovery;
        double now;
        std::int32_t expectedCount;
        double expectedRecovery;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Exactly 1800 elapsed gives nothing yet; 1801 gives one. Two periods take 13 to exactly 15
    // and the time stays at 4600, while 14 would pass 15, so it is capped and the time set to 0. A
    // recovery time of 0 or less, a clock behind it, or one that is not a number changes nothing.
    // The huge time must end at the cap without overflowing.
    const std::vector<Case> cases = {
        {5, 1000, 1000 + 3700, 7, 1000 + 3600},
        {5, 1000, 1000 + 1800, 5, 1000},
        {5, 1000, 1000 + 1801, 6, 2800},
        {14, 1000, 1000 + 3700, 15, 0},
        {13, 1000, 1000 + 3700, 15, 4600},
        {15, 1000, 1000 + 1900, 15, 0},
        {5, 0, 1e9, 5, 0},
        {5, -5, 1e9, 5, -5},
        {5, 1000, 500, 5, 1000},
        {5, 1000, nan, 5, 1000},
        {5, 1000, 1e300, 15, 0},
    };
    for (const auto& c : cases) {
        player->smeltCount = c.count;
        player->smeltRecoveryTime = c.recovery;
        model->updateSmeltCount(c.now);
        EXPECT_EQ(player->smeltCount, c.expectedCount) << c.count << " at " << c.now;
        EXPECT_DOUBLE_EQ(player->smeltRecoveryTime, c.expectedRecovery) << c.count << " at " << c.now;
    }
}

class MechLevelUpTest : public SelfModelTest {
protected:
    // Derives experience within the level and the span to the next from the total. With level 2
    // and a total of 25, the table's 10 for level 2 leaves 15, and the span is 30 - 10 = 20. The
    // dbid is the list size plus one, so mechs added this way do not collide.
    std::shared_ptr<VexarVO> ownedMech(std::int32_t level, std::int32_t allExp) {
        auto record = mech(static_cast<std::uint32_t>(player->vexarVec.size() + 1), 7, 1, 1);
        record->level = level;
        record->allLevelExp = allExp;
        EXPECT_TRUE(record->updateLevelExp(*container().find<VexarExpConfig>()));
        player->vexarVec.push_back(record);
        return record;
    }
};

// A total of 65 at level 1 fills 10, then 55 fills the 20 of level 2. At level 3 the remaining 35
// would fill 30 as well, but the player's level 3 stops the rise there.
TEST_F(MechLevelUpTest, AMechRisesWhileItsExperienceFillsTheSpanBelowThePlayersLevel) {
    player->level = 3;
    const auto rising = ownedMech(1, 65);
    const auto full = ownedMech(2, 25);
    model->upgradeVexars();
    EXPECT_EQ(rising->level, 3);
    EXPECT_EQ(rising->exp, 35);
    EXPECT_EQ(rising->maxExp, 30);
    EXPECT_EQ(full->level, 2) << "15 of 20 does not fill level 2";
    EXPECT_EQ(full->exp, 15);
}

// The player's level is checked only between rises. The mech has 70 of 20 and goes from 2 to 3,
// one above the player; there it has 50 of 30, which would be enough again, but the limit now
// holds.
TEST_F(MechLevelUpTest, TheFirstLevelUpIsNotBoundByThePlayersLevel) {
    player->level = 2;
    const auto atPlayerLevel = ownedMech(2, 80);
    model->upgradeVexars();
    EXPECT_EQ(atPlayerLevel->level, 3);
    EXPECT_EQ(atPlayerLevel->exp, 50);
    EXPECT_EQ(atPlayerLevel->maxExp, 30);
}

// The player's level is set to its largest value so that only the table can end the climb. At
// level 5 the span is 0, which must not count as filled, or the rise would go on without end.
TEST_F(MechLevelUpTest, LevelUpsStopAtTheEndOfTheExperienceTable) {
    player->level = std::numeric_limits<std::int32_t>::max();
    const auto flooded = ownedMech(1, 2'000'000'000);
    model->upgradeVexars();
    EXPECT_EQ(flooded->level, 5) << "past the last row no level has a span to fill";
    EXPECT_EQ(flooded->maxExp, 0);
}

// The table has no column for quality 9. With 50 of 10 the level looks full, yet no rise may
// happen, as the next level's values cannot be worked out. The mech is built by hand because
// ownedMech expects the table lookup to succeed.
TEST_F(MechLevelUpTest, AMechWithoutExperienceColumnStaysAsItIs) {
    player->level = 5;
    auto odd = mech(1, 7, 1, 9);
    odd->level = 1;
    odd->exp = 50;
    odd->maxExp = 10;
    player->vexarVec = {odd};
    testsupport::LogCapture log;
    model->upgradeVexars();
    EXPECT_EQ(odd->level, 1);
    EXPECT_EQ(odd->exp, 50);
}

} // namespace
} // namespace vexar
