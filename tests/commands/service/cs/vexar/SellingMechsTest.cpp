// Selling mechs in the whole client: the single sale's request and answer, the sold mech leaving
// its pair, its troop position and its pieces (which join the free pieces), a refused sale that
// changes nothing, and the sale of every silver mech, which removes them only on the answer.
#include "support/client/MechClient.h"

#include "enums/EnumEventType.h"
#include "enums/EnumEquip.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "protocol/vexarcompose.pb.h"
#include "services/ids/MechGrowthIds.h"
#include "services/ids/VexarComposeIds.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace mechtest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// Sets up five owned mechs and helpers that tie them to pairs, pilots and pieces, so that a sale
// has something to undo.
class SellingMechsTest : public MechClient {
protected:
    void SetUp() override {
        client.hear({EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                     EnumEventType::UPDATE_PILOT_LIST.name(), EnumEventType::UPDATE_VEXAR_LIST.name()});
        MechClient::SetUp();
        // Mechs 2, 3 and 5 share the id 108 and are the silver ones. Mechs 1 and 4 are not, and
        // have to survive the silver sale.
        receivePage({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 108}, {.dbid = 3, .id = 108}, {.dbid = 4, .id = 102},
                     {.dbid = 5, .id = 108}},
                    1);
        events();
    }

    // Gives the pair a pilot whose id is the pair's plus 100, so pair 40 has pilot 140. The pilot
    // is also put in the player's own list, which lets a test check that it outlives the pair.
    std::shared_ptr<vexar::VexarWithPilotVO> placedPair(std::uint32_t dbid, std::uint32_t mech, std::int32_t pos) {
        auto pilot = std::make_shared<vexar::PilotVO>();
        pilot->dbid = static_cast<std::int32_t>(dbid + 100);
        player->pilotVec.push_back(pilot);
        auto pair = std::make_shared<vexar::VexarWithPilotVO>();
        pair->dbID = dbid;
        pair->vexarDBID = mech;
        pair->vexar = player->getVexarByDBID(mech);
        pair->pilotDBID = dbid + 100;
        pair->pilot = pilot;
        pair->troopID = vexar::VexarWithPilotVO::MAIN_TROOP;
        pair->pos = pos;
        player->vexarWithPilotVec.push_back(pair);
        player->placeInTroop(pair);
        return pair;
    }
    // Links piece and mech both ways, as a full list from the server does. The piece joins the ALL
    // list but not the free pieces, so finding it there later means that the sale put it there.
    // The mech must be owned, since its slots are written without a check.
    std::shared_ptr<vexar::EquipVO> wear(std::uint32_t mech, std::size_t slot, std::uint32_t dbid) {
        auto piece = std::make_shared<vexar::EquipVO>();
        piece->dbID = dbid;
        const auto owner = player->getVexarByDBID(mech);
        piece->vexar = owner;
        owner->vecEquip[slot] = piece;
        player->equipVec[vexar::EnumEquip::ALL].push_back(piece);
        return piece;
    }
    bool isFree(const std::shared_ptr<vexar::EquipVO>& piece) const {
        for (std::int32_t i = 0; i < selfModel->lstEquips.length(); ++i) {
            const auto* item = selfModel->lstEquips.itemAs<std::shared_ptr<vexar::EquipVO>>(i);
            // Compares the pointers and not the ids, so the very same piece has to be in the list,
            // not a copy of it.
            if (item && *item == piece) {
                return true;
            }
        }
        return false;
    }
    // A ret of 0 reports the sale as done; any other value is a refusal.
    static protocol::Channel2U_SellOrganism sold(std::int32_t mech, std::int32_t ret = 0) {
        protocol::Channel2U_SellOrganism answer;
        answer.set_nret(ret);
        answer.set_norgandbid(mech);
        return answer;
    }
};

TEST_F(SellingMechsTest, TheSaleRequestNamesTheMechBehindTheWaitWindow) {
    // Mech 9 is not among the five owned ones, yet the request goes out: the command sends the id
    // it is given. Zigzagged, 9 becomes 18, which is 0x12.
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_SellOrganism, std::uint32_t{9});
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4168);
    EXPECT_EQ(frames[0].payload, (std::vector<std::uint8_t>{0x08, 0x12})) << "mech 9, zigzagged";
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));
}

TEST_F(SellingMechsTest, ASoldMechLeavesItsPairItsTroopAndItsPieces) {
    // Positions count from 1: this pair stands at troopVec1[1], and the next one, at position 5,
    // stands at troopVec1[4].
    placedPair(40, 4, 2);
    placedPair(41, 1, 5);
    const auto gun = wear(4, 0, 70);
    const auto armour = wear(4, 3, 71);
    // A piece on a mech that is not sold shows that the sale frees the sold mech's pieces and no
    // others.
    const auto other = wear(1, 0, 72);

    receive(4169, sold(4));

    EXPECT_EQ(mechIds(), (std::vector<std::uint32_t>{1, 2, 3, 5})) << "the others in their order";
    EXPECT_EQ(player->getVexarWithPilotByDBID(40), nullptr);
    EXPECT_EQ(player->troopVec1[1], nullptr) << "its troop position is free";
    EXPECT_NE(player->troopVec1[4], nullptr) << "the other troop member stays";
    EXPECT_TRUE(player->getPilotByDBID(140)) << "the pilot stays owned";
    for (const auto& piece : {gun, armour}) {
        // The link back is weak, so it counts as expired once it is cleared or the mech is gone.
        // Tests on a piece's wearer have to use that and not the mech's slots.
        EXPECT_TRUE(piece->vexar.expired());
        EXPECT_TRUE(isFree(piece));
    }
    EXPECT_FALSE(other->vexar.expired());
    EXPECT_FALSE(isFree(other));
    EXPECT_EQ(player->equipVec[vexar::EnumEquip::ALL].size(), 3u) << "the pieces stay owned";
    // A single sale announces the pilot list, whereas the silver sale announces the mech list.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_PILOT_LIST"}));
}

TEST_F(SellingMechsTest, ARefusedSaleOrOneForAMechNotHeldChangesNothing) {
    placedPair(40, 4, 2);
    const auto gun = wear(4, 0, 70);
    const auto listed = mechIds();
    // The mech is owned, placed and armed, so a refusal that was handled as a sale would show in
    // the list, the troop or the piece.
    receive(4169, sold(4, 17));
    EXPECT_EQ(mechIds(), listed);
    EXPECT_NE(player->troopVec1[1], nullptr);
    EXPECT_FALSE(gun->vexar.expired());
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));

    // Here the result is success but mech 99 is not owned, so there is nothing to remove.
    receive(4169, sold(99));
    EXPECT_EQ(mechIds(), listed);
}

TEST_F(SellingMechsTest, TheSilverSaleRemovesEverySilverMechOnlyWhenTheAnswerComes) {
    // Mech 3 is silver and stands in the troop, so the sale has a pair and a troop position to
    // clear as well.
    placedPair(40, 3, 2);
    const auto listed = mechIds();
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_SellSilverOrgan);
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4514);
    // The request names no mechs, and the answer below is an empty message. The client itself
    // therefore has to pick out the silver mechs when the answer comes.
    EXPECT_TRUE(frames[0].payload.empty());
    EXPECT_EQ(mechIds(), listed) << "nothing goes before the answer";
    EXPECT_TRUE(events().empty()) << "no wait window";

    receive(4515, protocol::Channel2U_SellOrganism{});
    std::vector<std::uint32_t> kept;
    // The expected list is filtered from the order before the sale, so the check covers both which
    // mechs stay and that their order is unchanged.
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(kept), [](std::uint32_t dbid) { return dbid == 1 || dbid == 4; });
    EXPECT_EQ(mechIds(), kept) << "neighbouring silver mechs go too, the others keep their order";
    EXPECT_EQ(player->getVexarWithPilotByDBID(40), nullptr) << "a silver mech's pair goes with it";
    EXPECT_EQ(player->troopVec1[1], nullptr);
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_VEXAR_LIST"}));
}

TEST_F(SellingMechsTest, WithoutSilverMechsTheSilverAnswerKeepsTheListAndStillRefreshes) {
    // Kind 5 marks the silver mechs. They are taken out of the list directly, without a sale, so
    // the answer finds none to remove.
    std::erase_if(player->vexarVec, [](const auto& mech) { return mech->kind == 5; });
    const auto listed = mechIds();
    receive(4515, protocol::Channel2U_SellOrganism{});
    EXPECT_EQ(mechIds(), listed);
    // The refresh is sent whether or not anything was removed, so windows listening for it must
    // cope with an unchanged list.
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_VEXAR_LIST"}));
}

} // namespace
} // namespace mechtest
