// The troop push after the owned mechs: pairs placed into their troops part by part, the pair
// list replaced by the last part, the main troop's mechs sorted first, and the troop power the
// city shows taken from the mechs the server listed.
#include "support/client/MechClient.h"

#include "enums/EnumEventType.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "protocol/formation.pb.h"

#include <gtest/gtest.h>

namespace mechtest {
namespace {

using vexar::EnumEventType;

// Appends one placement to a part of the push. Troop 0 with position 0 means the mech stands in no
// troop. Positions count from 1 while the troop vectors count from 0, so troop 1 with position 5
// is read back as troopVec1[4].
void addPair(protocol::Channel2U_AllVexar& part, std::int32_t dbid, std::int32_t mech, std::int32_t troop,
             std::int32_t pos) {
    auto* pair = part.add_vvexars();
    pair->set_ndbid(dbid);
    pair->set_npilotdbid(0);
    pair->set_norganismdbid(mech);
    pair->set_estate(0);
    pair->set_epos(pos);
    pair->set_nstatetime(0);
    pair->set_nendtime(0);
    pair->set_ntrainmode(1);
    pair->set_ntroopid(troop);
}

class TroopPushTest : public MechClient {
protected:
    void SetUp() override {
        client.hear({EnumEventType::UPDATE_SELFINFO.name(), EnumEventType::UPDATE_FORMATION.name()});
        MechClient::SetUp();
        // Mechs 1, 2 and 3 are all the player owns here. The pairs below refer to them by dbid, so
        // a pair naming 77 finds no mech.
        receivePage({{.dbid = 1, .id = 103, .quality = 5, .level = 5},
                     {.dbid = 2, .id = 101, .level = 1},
                     {.dbid = 3, .id = 102, .quality = 4, .level = 2}},
                    1);
        // Drops the events raised by the mech page, so that the first comparison in a test sees
        // only those of the troop push.
        events();
    }
};

TEST_F(TroopPushTest, PartsPlaceTheirPairsAndTheLastReplacesThePairList) {
    const std::vector<std::string> eachPart = {EnumEventType::UPDATE_SELFINFO.name(),
                                               EnumEventType::UPDATE_FORMATION.name()};
    protocol::Channel2U_AllVexar first;
    addPair(first, 11, 2, 1, 5);
    first.set_bfinished(0);
    receive(4109, first);
    ASSERT_NE(player->troopVec1[4], nullptr);
    EXPECT_EQ(player->troopVec1[4]->vexar, player->getVexarByDBID(2));
    EXPECT_TRUE(player->vexarWithPilotVec.empty()) << "the pair list waits for the last part";
    EXPECT_EQ(events(), eachPart);

    protocol::Channel2U_AllVexar second;
    addPair(second, 12, 3, 3, 2);
    addPair(second, 13, 1, 0, 0);
    // Mech 77 is not owned, so this pair adds nothing to troop 1 or its power, yet it still counts
    // in the list.
    addPair(second, 14, 77, 1, 12);
    second.set_bfinished(1);
    receive(4109, second);

    // One pair from the first part and three from the second: the list gathers the whole series,
    // not only the part that closes it.
    EXPECT_EQ(player->vexarWithPilotVec.size(), 4u) << "unplaced pairs and pairs without a mech stay in the list";
    ASSERT_NE(player->troopVec3[1], nullptr);
    EXPECT_EQ(player->troopVec3[1]->vexar, player->getVexarByDBID(3));
    EXPECT_EQ(player->vexarVec.front()->dbID, 2u) << "the main troop's mech is sorted first";
    // Mech 2 is the only owned mech in troop 1, so its power alone is the total. Mech 3 stands in
    // troop 3 and is left out.
    EXPECT_EQ(player->getTroopPower(), player->getVexarByDBID(2)->getZhanli(player.get(), player->troopVec1[4].get()));
    EXPECT_GT(player->getTroopPower(), 0);
    EXPECT_EQ(events(), eachPart);
}

TEST_F(TroopPushTest, ANewSeriesEmptiesTheTroopsFirst) {
    protocol::Channel2U_AllVexar old;
    addPair(old, 11, 1, 1, 1);
    old.set_bfinished(1);
    receive(4109, old);
    ASSERT_NE(player->troopVec1[0], nullptr);

    protocol::Channel2U_AllVexar next;
    // The same pair comes back unplaced. Nothing in this part writes to slot 0 of troop 1, so the
    // slot is empty only if the new series cleared it.
    addPair(next, 11, 1, 0, 0);
    next.set_bfinished(1);
    receive(4109, next);

    EXPECT_EQ(player->troopVec1[0], nullptr);
    EXPECT_EQ(player->getTroopPower(), 0);
}

} // namespace
} // namespace mechtest
