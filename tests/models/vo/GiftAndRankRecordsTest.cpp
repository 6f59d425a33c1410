#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/RankInfoVO.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace vexar {
namespace {

TEST(RankInfoVOTest, CloneCopiesTheRowAndSharesWhatParamHolds) {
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
    const auto bonus = std::make_shared<int>(300);
    row.param = bonus;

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
    EXPECT_EQ(std::any_cast<std::shared_ptr<int>>(copy->param), bonus);

    copy->name = "Tom";
    EXPECT_EQ(row.name, "Rhea");
}

TEST(GiftItemVOTest, AnOwnedRecordIsReadThroughItsConfigurationKind) {
    GiftItemVO gift;
    EXPECT_EQ(gift.itemAs<ItemBaseVO>(), nullptr);

    const auto owned = std::make_shared<ItemVO>();
    owned->id = 3001;
    owned->count = 4;
    gift.item = std::shared_ptr<ItemBaseVO>(owned);
    ASSERT_NE(gift.itemAs<ItemBaseVO>(), nullptr);
    EXPECT_EQ(gift.itemAs<ItemBaseVO>()->id, 3001);
    EXPECT_EQ(gift.itemAs<PilotBaseVO>(), nullptr);
}

} // namespace
} // namespace vexar
