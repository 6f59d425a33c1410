// The owned-mech list as the game server pushes it: pages collected until the last one, which
// replaces the list whole and sorts it; single new mechs appended and sorted in; the gold-egg
// list and the unworn equipment kept beside it; and nothing of a half-received list crossing
// into the next login.
#include "support/client/MechClient.h"

#include "commands/common/NewLoginHooks.h"
#include "commands/service/cs/vexar/AllVexarCMD.h"
#include "enums/EnumEquip.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "protocol/vexar.pb.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mechtest {
namespace {

using vexar::EnumEquip;
using Ids = std::vector<std::uint32_t>;

// Adds pieces of equipment to the player and reads back the list of free ones. The pieces must
// exist before a page arrives, since the page's components refer to them by database id.
class OwnedMechListTest : public MechClient {
protected:
    // A piece of the player's, in its kind list and in the ALL list.
    std::shared_ptr<vexar::EquipVO> ownPiece(std::uint32_t dbid, std::int32_t kind) {
        auto piece = std::make_shared<vexar::EquipVO>();
        piece->dbID = dbid;
        player->equipVec[static_cast<std::size_t>(kind)].push_back(piece);
        player->equipVec[EnumEquip::ALL].push_back(piece);
        return piece;
    }

    std::vector<std::uint32_t> unwornPieces() const {
        std::vector<std::uint32_t> ids;
        // The list hands out its items through a typed pointer, so each one is dereferenced twice:
        // once to the shared pointer, once to the piece.
        for (std::int32_t i = 0; i < selfModel->lstEquips.length(); ++i) {
            ids.push_back((*selfModel->lstEquips.itemAs<std::shared_ptr<vexar::EquipVO>>(i))->dbID);
        }
        return ids;
    }

    ::testing::AssertionResult sortedByPower() const {
        const auto& mechs = player->vexarVec;
        // Starting at 1 compares each mech with the one before it, so an empty list or a single
        // mech passes.
        for (std::size_t i = 1; i < mechs.size(); ++i) {
            const auto before = mechs[i - 1]->getZhanli(player.get());
            const auto after = mechs[i]->getZhanli(player.get());
            // The order is descending by power, and at equal power descending by quality. Two
            // mechs equal in both may stand either way round, so tests that compare exact ids need
            // mechs that differ in one of them.
            if (before < after || (before == after && mechs[i - 1]->quality < mechs[i]->quality)) {
                return ::testing::AssertionFailure() << "mech " << mechs[i]->dbID << " stands behind a weaker one";
            }
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(OwnedMechListTest, PagesAreCollectedAndTheLastReplacesTheListSortedByPower) {
    // A list of one page, finished at once. Mech 9 serves as the previous list that has to stay
    // visible while the next one is being collected.
    receivePage({{.dbid = 9, .id = 101}}, 1);
    ASSERT_EQ(mechIds(), (Ids{9}));

    receivePage({{.dbid = 1, .id = 101, .level = 1}, {.dbid = 2, .id = 103, .quality = 5, .level = 5}}, 0);
    // An empty page that is not the last neither ends the collection nor clears it: mechs 1 and 2
    // from the page before are still in the final list.
    receivePage({}, 0);
    EXPECT_EQ(mechIds(), (Ids{9})) << "until the last page the windows see the previous list";
    EXPECT_TRUE(vexar::AllVexarCMD::isCollecting());

    // Two mechs were collected before and four come now. Id 999 is dropped, which leaves 2 + 4 - 1
    // = 5.
    receivePage({{.dbid = 3, .id = 102, .quality = 4, .level = 3},
                 {.dbid = 4, .id = 999},
                 {.dbid = 5, .id = 105, .quality = 4, .level = 2},
                 {.dbid = 6, .id = 104, .quality = 1}},
                1);

    auto ids = mechIds();
    EXPECT_EQ(ids.size(), 5u) << "the mech the table lacks is dropped, the old list is gone";
    // Only this copy is sorted by id, to check which mechs are present. The player's own list
    // keeps its order for the power check that follows.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (Ids{1, 2, 3, 5, 6}));
    EXPECT_TRUE(sortedByPower());
    EXPECT_EQ(player->vexarVec.front()->dbID, 2u) << "the quality-5 mech at level 5 is the strongest";
    EXPECT_EQ(player->vexarVec.back()->dbID, 6u) << "an experience mech has no combat power";
    EXPECT_FALSE(vexar::AllVexarCMD::isCollecting());
}

TEST_F(OwnedMechListTest, AnEmptyLastPageEmptiesTheListsAndFreesEveryPiece) {
    ownPiece(501, EnumEquip::WEAPON);
    ownPiece(502, EnumEquip::POWER);
    // Piece 501 is named among the components and 502 is not, so 502 alone remains free.
    receivePage({{.dbid = 1, .id = 101, .goldEgg = true, .components = {0, 501}}}, 1);
    ASSERT_EQ(player->vexarWithGoldVec.size(), 1u);
    EXPECT_EQ(unwornPieces(), (Ids{502}));

    // An empty last page is not ignored. It replaces the list with nothing, and the gold-egg list
    // and the free pieces are worked out anew along with it.
    receivePage({}, 1);

    EXPECT_TRUE(player->vexarVec.empty());
    EXPECT_TRUE(player->vexarWithGoldVec.empty());
    EXPECT_EQ(unwornPieces(), (Ids{501, 502})) << "the piece's mech is gone, so it is free again";
}

TEST_F(OwnedMechListTest, TheListFitsAndLinksPiecesAndKeepsGoldEggMechsAndChargeSlots) {
    const auto weapon = ownPiece(501, EnumEquip::WEAPON);
    const auto engine = ownPiece(504, EnumEquip::ENERGY);
    // The page is built by hand because fill writes no charge slots.
    protocol::Channel2U_AllOrganism page;
    auto* record = page.add_vorganisms();
    fill(*record, {.dbid = 7, .id = 102, .quality = 4, .plusLv = 1, .goldEgg = true, .components = {0, 501, 0, 0, 0, 504}});
    // Each pair is a slot index and a kind. Index 0 with kind 1 is kept at level 2, while index 1
    // with kind 99 is left out, so the dictionary holds the key 0 alone.
    for (const auto& [index, kind] : {std::pair{0, 1}, {1, 99}}) {
        auto* slot = record->add_vslot();
        slot->set_nindex(index);
        slot->set_nlevel(2);
        slot->set_ntype(kind);
    }
    fill(*page.add_vorganisms(), {.dbid = 8, .id = 101});
    page.set_bfinished(1);
    receive(4108, page);

    const auto mech = player->getVexarByDBID(7);
    ASSERT_NE(mech, nullptr);
    EXPECT_EQ(mech->vecEquip[EnumEquip::WEAPON], weapon);
    EXPECT_EQ(mech->vecEquip[EnumEquip::ENERGY], engine);
    // A full list links both ways: the mech holds the piece, and the piece points back weakly, so
    // the two do not keep each other alive.
    EXPECT_EQ(weapon->vexar.lock(), mech);
    ASSERT_EQ(mech->dictCharge.size(), 1u) << "kind 99 is no kind of the charge table";
    EXPECT_EQ(mech->dictCharge.at(0)->id, 1);
    EXPECT_EQ(mech->dictCharge.at(0)->level, 2);
    ASSERT_EQ(player->vexarWithGoldVec.size(), 1u);
    EXPECT_EQ(player->vexarWithGoldVec.front(), mech);
    EXPECT_TRUE(unwornPieces().empty());
}

TEST_F(OwnedMechListTest, ANewMechIsAppendedAndSortedInWithoutLinkingItsPieces) {
    const auto weapon = ownPiece(501, EnumEquip::WEAPON);
    receivePage({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 104, .quality = 1}}, 1);

    protocol::Channel2U_AddOrganism push;
    fill(*push.mutable_torganism(), {.dbid = 3, .id = 103, .quality = 5, .level = 5, .goldEgg = true, .components = {0, 501}});
    receive(4191, push);

    // Mech 3 was appended behind 1 and 2, so its place at the front shows that the list was sorted
    // again after the addition.
    EXPECT_EQ(mechIds(), (Ids{3, 1, 2}));
    EXPECT_EQ(player->getVexarByDBID(3)->vecEquip[EnumEquip::WEAPON], weapon);
    // Unlike a full list, a single new mech fills its own slots but leaves the piece's link back
    // empty. Code that asks a piece for its mech must expect null here.
    EXPECT_EQ(weapon->vexar.lock(), nullptr);
    ASSERT_EQ(player->vexarWithGoldVec.size(), 1u);
    EXPECT_EQ(player->vexarWithGoldVec.front()->dbID, 3u);

    protocol::Channel2U_AddOrganism unknown;
    fill(*unknown.mutable_torganism(), {.dbid = 4, .id = 999});
    receive(4191, unknown);
    EXPECT_EQ(mechIds(), (Ids{3, 1, 2})) << "a mech the table lacks changes nothing";
}

TEST_F(OwnedMechListTest, AMechTheTableLacksIsReportedAndLeftOut) {
    // The capture has to exist before the page arrives, or the warning would be missed.
    testsupport::LogCapture log;
    receivePage({{.dbid = 1, .id = 101}, {.dbid = 4, .id = 999}}, 1);
    EXPECT_EQ(mechIds(), (Ids{1}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "unknown mech id 999"));

    log.clear();
    // The single push has a lookup outcome of its own to report, so it gets a different unknown
    // id, 998, which tells its warning from the page's 999.
    protocol::Channel2U_AddOrganism unknown;
    fill(*unknown.mutable_torganism(), {.dbid = 5, .id = 998});
    receive(4191, unknown);
    EXPECT_EQ(mechIds(), (Ids{1}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "unknown mech id 998"));
}

TEST_F(OwnedMechListTest, ANewLoginDropsAHalfReceivedList) {
    // The page is not the last, so both mechs, one of them with a gold egg, are held back in the
    // collection when the login changes.
    receivePage({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 102, .quality = 4, .goldEgg = true}}, 0);
    ASSERT_TRUE(vexar::AllVexarCMD::isCollecting());

    vexar::NewLoginHooks::runAll();
    EXPECT_FALSE(vexar::AllVexarCMD::isCollecting());
    // If the half-received page had survived, this last page would give mechs 1, 2 and 3, and mech
    // 2 would be in the gold-egg list.
    receivePage({{.dbid = 3, .id = 105, .quality = 4}}, 1);

    EXPECT_EQ(mechIds(), (Ids{3}));
    EXPECT_TRUE(player->vexarWithGoldVec.empty()) << "the next login's first page starts the gold-egg list again";
}

} // namespace
} // namespace mechtest
