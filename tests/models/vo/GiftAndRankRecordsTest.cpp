/*
 * Checks how a ranking row and a gift hold a value whose type varies from case to case. The row's
 * param carries a number on one list and a string on another, and a gift's item points to one of
 * several record kinds. The typed readers hpShare, silverBonus and itemAs answer with zero or null
 * when the held kind is not the one asked for.
 */
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/RankInfoVO.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace vexar {
namespace {

TEST(RankInfoVOTest, CloneCopiesTheRowAndSharesItsTitle) {
    RankInfoVO row;
    row.ranktype = 3;
    row.rank = 2;
    row.userdbid = 55;
    row.snsid = "acc";
    row.name = "Rhea";
    row.rankValue = 42.5;
    row.ranktime = 1700000000u;
    row.level = 61;
    row.guidName = "Iron";
    row.guiddbid = 9;
    row.param = std::string("300");

    const std::shared_ptr<RankInfoVO> copy = row.clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ranktype, 3);
    EXPECT_EQ(copy->rank, 2);
    EXPECT_EQ(copy->userdbid, 55);
    EXPECT_EQ(copy->snsid, "acc");
    EXPECT_EQ(copy->name, "Rhea");
    EXPECT_DOUBLE_EQ(copy->rankValue, 42.5);
    EXPECT_EQ(copy->ranktime, 1700000000u);
    EXPECT_EQ(copy->level, 61);
    EXPECT_EQ(copy->guidName, "Iron");
    EXPECT_EQ(copy->guiddbid, 9);
    EXPECT_EQ(copy->title, row.title);
    ASSERT_NE(copy->silverBonus(), nullptr);
    EXPECT_EQ(*copy->silverBonus(), "300");

    // Writing to the copy after the clone proves that name and param are held by value, so row
    // keeps "Rhea" and "300".
    copy->name = "Tom";
    copy->param = std::string("0");
    EXPECT_EQ(row.name, "Rhea");
    EXPECT_EQ(*row.silverBonus(), "300");
}

TEST(RankInfoVOTest, EachListReadsOnlyItsOwnValueFromParam) {
    RankInfoVO boss;
    boss.param = 0.25;
    EXPECT_DOUBLE_EQ(boss.hpShare(), 0.25);
    EXPECT_EQ(boss.silverBonus(), nullptr) << "a boss row holds no lottery bonus";

    RankInfoVO lottery;
    lottery.param = std::string("50000");
    EXPECT_DOUBLE_EQ(lottery.hpShare(), 0) << "a lottery row holds no share of the boss";
    ASSERT_NE(lottery.silverBonus(), nullptr);
    EXPECT_EQ(*lottery.silverBonus(), "50000");

    // A row whose param was never set satisfies neither reader, and both can be called on a const
    // row.
    const RankInfoVO arena;
    EXPECT_DOUBLE_EQ(arena.hpShare(), 0);
    EXPECT_EQ(arena.silverBonus(), nullptr);
}

TEST(GiftItemVOTest, AnOwnedRecordIsReadThroughItsConfigurationKind) {
    GiftItemVO gift;
    EXPECT_EQ(gift.itemAs<ItemBaseVO>(), nullptr);

    const auto owned = std::make_shared<ItemVO>();
    owned->id = 3001;
    owned->count = 4;
    // The ItemVO is stored under its configuration base type, and the reads below ask for that
    // base. Asking for a pilot yields null rather than a wrongly typed pointer.
    gift.item = std::shared_ptr<ItemBaseVO>(owned);
    ASSERT_NE(gift.itemAs<ItemBaseVO>(), nullptr);
    EXPECT_EQ(gift.itemAs<ItemBaseVO>()->id, 3001);
    EXPECT_EQ(gift.itemAs<PilotBaseVO>(), nullptr);
}

} // namespace
} // namespace vexar
