// The guild war's five tables: reward lists by their pieces and ids (currencies, ranges, unknown
// records), the award groups with the winner's and loser's in place of rank rows of their ids,
// the map points (a later id wins, names by kind, neighbours), the ship's levels and defenders,
// the events and the rank bonus rows; a missing table leaves only itself empty.
#include "configs/GuildBattleConfig.h"
#include "configs/GuildWarEventConfig.h"
#include "configs/GuildWarMapConfig.h"
#include "configs/GuildWarRankBonusConfig.h"
#include "configs/ShipNPCConfig.h"

#include "TableTest.h"
#include "enums/EnumGiftType.h"
#include "models/EnglishTexts.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/GuildWarEventBaseVO.h"
#include "models/vo/GuildWarEventVO.h"
#include "models/vo/GuildWarMapPosVO.h"
#include "models/vo/GuildWarRankBonusVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ShipLevelVO.h"
#include "models/vo/ShipNPCVO.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace configtest {
namespace {

using vexar::EnumGiftType;

class GuildWarConfigTest : public TableTest {
protected:
    // Point names such as "Mine" are expected in English, so the texts and the language are set
    // before a test adds its table.
    void SetUp() override {
        modeltest::loadEnglishTexts();
        setLanguage("en");
    }

    // Holds one record of each kind that the reward lists name: pilot 1500, item 3643 and fragment
    // 8005. Neighbouring ids such as 1501 and 3644 are left out on purpose, for the cases of
    // unknown records.
    void addGoodsTables() {
        table("pilotconf", R"(<pilots><pilot pilotId="1500" name="P"/></pilots>)");
        table("itemconf", R"(<items><item id="3643" name="Chest"/></items>)");
        table("crispconf", R"(<crisps><crisp id="8005" toVexarId="101" name="F"/></crisps>)");
        addGoodsReaders();
    }

    // The goods readers are added before the battle config, since its reward lists name their
    // records by id.
    std::shared_ptr<vexar::GuildBattleConfig> battle(std::string_view text) {
        table(vexar::GuildBattleConfig::LOADER, text);
        addGoodsTables();
        return add<vexar::GuildBattleConfig>();
    }
};

// Kind and count of each gift of the group, in order.
std::vector<std::pair<std::int32_t, std::int32_t>> gifts(const vexar::GiftGroupVO& group) {
    // Reduces a group to plain pairs, so lists compare by value and not by the gift pointers. The
    // order of the gifts is kept, and so is part of the comparison.
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& gift : group.vecGift) {
        out.emplace_back(gift->type, gift->count);
    }
    return out;
}

// The table is empty because the lists go straight to readGroup. Pieces are split at the bar, and
// a piece must have exactly an id and a count: "8000" and "8000,1,2" give nothing. Ids without a
// known record, such as 8007, 1501 and 3644, are left out, and so are 0 and -5, with no blank
// entry in their place.
TEST_F(GuildWarConfigTest, ARewardListGivesItsWellFormedPiecesInOrderByTheirIds) {
    const auto config = battle("<root/>");
    using Gifts = std::vector<std::pair<std::int32_t, std::int32_t>>;
    struct Case {
        const char* list;
        Gifts expected;
    };
    const Case cases[] = {
        {"8000,50|8001,2000", {{EnumGiftType::GOLD, 50}, {EnumGiftType::SILVER, 2000}}},
        {"8000", {}},
        {"8000,1,2", {}},
        {"", {}},
        {"8002,3|8003,4|8004,5|8006,6",
         {{EnumGiftType::ENERGY, 3}, {EnumGiftType::YUELI, 4}, {EnumGiftType::PRESTIGE, 5},
          {EnumGiftType::GUILDDEVOTE, 6}}},
        // 8005 is a fragment id here, and only a known fragment gives an entry.
        {"8005,3", {{EnumGiftType::CRISP, 3}}},
        {"8007,3|1501,1", {}},
        {"1500,1|3643,2", {{EnumGiftType::PILOT, 1}, {EnumGiftType::ITEM, 2}}},
        {"3644,1|0,1|-5,1", {}},
    };
    for (const Case& c : cases) {
        // The group is dereferenced unchecked: even an empty or malformed list must give a group,
        // one without gifts, and not null.
        EXPECT_EQ(gifts(*config->readGroup(7, c.list)), c.expected) << c.list;
    }
    const auto item = config->readGroup(7, "3643,2")->vecGift.at(0);
    // The gift carries the item's record from the item table as well as its kind and count.
    ASSERT_NE(item->itemAs<vexar::ItemBaseVO>(), nullptr);
}

// The rank row 18 promises 999 gold, but 18 is also the id of the winner's personjoyreward, so the
// group read back holds 50 gold and 2000 silver. The side groups must therefore win over rank rows
// whatever those contain.
TEST_F(GuildWarConfigTest, TheWinnersAndLosersGroupsReplaceRankRowsOfTheirIdsAndTheRoadsAndKillsAreRead) {
    const auto config = battle(R"(<root>
  <serverbattle upBuffParam="500" middleBuffParam="1000" downBuffParam="1500"/>
  <severrankrewards>
    <reward severrank="3" personrankreward="3643,1|8000,20"/>
    <reward severrank="18" personrankreward="8000,999"/>
  </severrankrewards>
  <serverrewards>
    <winner killnum="10" personjoyreward="8000,50|8001,2000" pioneerreward="8000,100" personkillreward="8001,5000"/>
    <loser personjoyreward="8001,1000" pioneerreward="" personkillreward="8001,2500"/>
  </serverrewards>
</root>)");
    EXPECT_EQ(config->upBuffParam, 500);
    EXPECT_EQ(config->middleBuffParam, 1000);
    EXPECT_EQ(config->downBuffParam, 1500);
    EXPECT_EQ(config->kills, 10);
    ASSERT_NE(config->getGiftByID(18), nullptr);
    EXPECT_EQ(gifts(*config->getGiftByID(18)),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{EnumGiftType::GOLD, 50}, {EnumGiftType::SILVER, 2000}}));
    EXPECT_EQ(config->getGiftByID(18)->id, 18);
    // Both pieces of the rank 3 list survive, the item and the gold, so rank rows are read by the
    // same rules as the side lists.
    EXPECT_EQ(gifts(*config->getGiftByID(3)).size(), 2u);
    EXPECT_EQ(config->getGiftByID(3)->id, 3);
    // 20 is the loser's pioneerreward, written as an empty list. It exists without gifts, whereas
    // 4, which no row defines, gives null; a caller can tell the two apart.
    ASSERT_NE(config->getGiftByID(20), nullptr) << "an empty list is an empty group";
    EXPECT_TRUE(config->getGiftByID(20)->vecGift.empty());
    EXPECT_EQ(config->getGiftByID(4), nullptr);
    EXPECT_EQ(config->_dictAward.size(), 7u) << "the rank rows 3 and 18, and the six side groups, 18 among them";
}

// The second row with id 2 replaces the first, so type 3 gives the name "Mine" and the value is
// 20. Four rows leave three points.
TEST_F(GuildWarConfigTest, MapPointsKeepTheLaterRowOfAnIdNameTheirKindAndListTheirNeighbours) {
    table(vexar::GuildWarMapConfig::LOADER, R"(<root>
  <pos id="2" type="1" value="5" near="1,5"/>
  <pos id="2" type="3" value="20" near="1, 5,x"/>
  <pos id="7" type="7" value="1"/>
  <pos id="19" type="0" near=""/>
</root>)");
    const auto map = add<vexar::GuildWarMapConfig>();
    ASSERT_NE(map->getPosByID(2), nullptr);
    EXPECT_EQ(map->getPosByID(2)->value, 20);
    EXPECT_EQ(map->getPosByID(2)->name, "Mine");
    // The neighbours are split at the commas: the space before 5 does no harm, and the unreadable
    // x becomes 0 instead of being skipped.
    EXPECT_EQ(map->getPosByID(2)->near, (std::vector<std::int32_t>{1, 5, 0}));
    EXPECT_EQ(map->getPosByID(7)->name, "") << "a kind outside 0 to 3 has no name";
    // A missing list and an empty one both read as a single 0, not as no neighbours, so code that
    // walks the neighbours has to expect an id 0.
    EXPECT_EQ(map->getPosByID(7)->near, std::vector<std::int32_t>{0});
    EXPECT_EQ(map->getPosByID(19)->name, "Battleship");
    EXPECT_EQ(map->getPosByID(19)->near, std::vector<std::int32_t>{0});
    EXPECT_EQ(map->getPosByID(3), nullptr);
    EXPECT_EQ(map->dict().size(), 3u);
}

// The levels and the defenders come from separate parts of one table, and both use an attribute
// lv: in a level row it is the key, in a shipnpc group it becomes the level of the defenders
// inside. The attribute names mix Cannon and Canon and have dodage, and a changed spelling here
// would no longer match the table's.
TEST_F(GuildWarConfigTest, TheShipsLevelsAreKeyedByLevelAndItsDefendersKeepTheirGroupsOrder) {
    table(vexar::ShipNPCConfig::LOADER, R"(<root>
  <shipnpc name="A" lv="1" title="T1"><vexar pos="2" vexarId="101" hp="900" dodage="30" pilotShoot="7"/><vexar pos="5"/></shipnpc>
  <shipnpc name="B" lv="2" title="T2"><vexar pos="1" talent="4"/></shipnpc>
  <ship>
    <level lv="1" shipHp="50000" shipBuffParam="5" mapCanonChance="1250" mapCanonPercent="300" repairChance="900"
           repairPercent="300" shipCannonChance="1800" shipCanonMinPercent="2" shipCanonMaxPercent="4" repairTime="30"/>
    <level lv="2" shipHp="100000"/>
  </ship>
</root>)");
    const auto ship = add<vexar::ShipNPCConfig>();
    const auto one = ship->getShipByLevel(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->shipHp, 50000);
    EXPECT_EQ(one->shipBuffParam, 5);
    EXPECT_EQ(one->mapCanonChance, 1250);
    EXPECT_EQ(one->mapCanonPercent, 300);
    EXPECT_EQ(one->repairChance, 900);
    EXPECT_EQ(one->shipCannonChance, 1800);
    EXPECT_EQ(one->shipCanonMaxPercent, 4);
    EXPECT_EQ(one->repairTime, 30);
    EXPECT_EQ(ship->getShipByLevel(2)->shipHp, 100000);
    EXPECT_EQ(ship->getShipByLevel(3), nullptr);
    // The groups flatten into one list, two defenders of A and then one of B, so index 2 is the
    // first defender of the second group. Name and title stand on the group and are passed down to
    // its defenders.
    ASSERT_EQ(ship->vec.size(), 3u);
    EXPECT_EQ(ship->vec[0]->name, "A");
    EXPECT_EQ(ship->vec[0]->title, "T1");
    EXPECT_EQ(ship->vec[0]->hp, 900);
    EXPECT_EQ(ship->vec[0]->dodage, 30);
    EXPECT_EQ(ship->vec[0]->pilotShoot, 7);
    EXPECT_EQ(ship->vec[1]->pos, 5);
    EXPECT_EQ(ship->vec[2]->level, 2);
    EXPECT_EQ(ship->vec[2]->talent, 4);
}

// The event is built from a plain pointer to the row, which the local row keeps alive meanwhile.
// An event built without a row starts with zeros and an empty name.
TEST_F(GuildWarConfigTest, EventsAreKeyedByIdAndAWarEventCopiesItsRow) {
    table(vexar::GuildWarEventConfig::LOADER, R"(<root>
  <event id="3" name="Shield" fromShip="1" effectTile="2" effectTime="60" effectParam1="7" effectParam2="5000"/>
</root>)");
    const auto events = add<vexar::GuildWarEventConfig>();
    const auto row = events->getEventByID(3);
    ASSERT_NE(row, nullptr);
    const vexar::GuildWarEventVO event(row.get());
    EXPECT_EQ(event.id, 3);
    EXPECT_EQ(event.name, "Shield");
    EXPECT_EQ(event.fromShip, 1);
    EXPECT_EQ(event.effectTile, 2);
    EXPECT_EQ(event.effectTime, 60);
    EXPECT_EQ(event.effectParam1, 7);
    EXPECT_EQ(event.effectParam2, 5000);
    const vexar::GuildWarEventVO empty;
    EXPECT_EQ(empty.id, 0);
    EXPECT_EQ(empty.name, "");
    EXPECT_EQ(empty.effectParam2, 0);
    EXPECT_EQ(events->getEventByID(4), nullptr);
}

// The row with id 2 stands before the one with id 1 and stays there, so the list follows the file
// and not the ids.
TEST_F(GuildWarConfigTest, TheRankBonusRowsKeepTheirOrderAndAMissingTableLeavesOnlyItselfEmpty) {
    table(vexar::GuildWarRankBonusConfig::LOADER,
          R"(<root><level id="2" bonusGx="5" bonusSilver="6" bonusPoint="7"/><level id="1"/></root>)");
    const auto bonus = add<vexar::GuildWarRankBonusConfig>();
    ASSERT_EQ(bonus->vec.size(), 2u);
    EXPECT_EQ(bonus->vec[0]->id, 2);
    EXPECT_EQ(bonus->vec[0]->bonusGx, 5);
    EXPECT_EQ(bonus->vec[0]->bonusSilver, 6);
    EXPECT_EQ(bonus->vec[0]->bonusPoint, 7);

    // Starts over with the map table alone. The bonus list must now be empty although the first
    // half filled it, and the map, added after the config that found no table, must still load.
    reset();
    table(vexar::GuildWarMapConfig::LOADER, R"(<root><pos id="1" type="0"/></root>)");
    const auto missing = add<vexar::GuildWarRankBonusConfig>();
    const auto map = add<vexar::GuildWarMapConfig>();
    EXPECT_TRUE(missing->vec.empty());
    EXPECT_NE(map->getPosByID(1), nullptr);
}

} // namespace
} // namespace configtest
