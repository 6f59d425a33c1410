// The yield rules of a mine: the viewer's level multiplier, the hourly yield (gold without the
// multiplier, doubled while the mine yields double), the minutes a holder has gathered with the
// double-output windows counted twice, the amount the holder, a robber and the NPC side see, the
// double flag of arriving end times and its expiry, and the picture of a size and product.
#include "models/vo/MineVO.h"

#include <gtest/gtest.h>
#include <vector>

namespace minevotest {
namespace {

using vexar::MineBaseVO;
using vexar::MineVO;

// The fixed clock, in seconds. Held times and window ends are offsets from it, and all of them
// stay positive and fit the 32-bit end times.
constexpr double NOW = 1'000'000;

// Builds a small mine whose only non-zero rate is that of its product, so a yield taken from
// another product's field would come out as 0. The default owner is another player, which gives
// the robber's view; owner 0 gives the NPC side and self the holder's view.
MineVO mineOf(std::int32_t product, double perMinute, double heldSeconds, std::uint32_t owner = 2002,
              bool self = false) {
    MineVO mine;
    mine.type1 = 1;
    mine.type2 = MineBaseVO::SIZE_SMALL;
    mine.type3 = product;
    mine.goldParam = product == MineBaseVO::PRODUCT_GOLD ? perMinute : 0;
    mine.silverParam = product == MineBaseVO::PRODUCT_SILVER ? perMinute : 0;
    mine.yueliParam = product == MineBaseVO::PRODUCT_YUELI ? perMinute : 0;
    mine.ownerDBID = owner;
    mine.bSelf = self;
    mine.ownerTime = NOW - heldSeconds;
    return mine;
}

// The multiplier steps up just after a multiple of ten: 30 still gives 1, 31 gives 1.25, and 91 or
// more gives 5. The last two rows are the 32-bit limits, which must land in the lowest and highest
// band.
TEST(MineVOTest, TheViewersLevelSetsTheMultiplier) {
    const struct {
        std::int32_t level;
        double multiplier;
    } cases[] = {{1, 1},   {20, 1},    {21, 1}, {30, 1},   {31, 1.25}, {40, 1.25}, {41, 1.5},
                 {45, 1.5}, {51, 2},   {61, 2.5}, {71, 3}, {81, 4},    {90, 4},    {91, 5},
                 {150, 5}, {-2147483647 - 1, 1}, {2147483647, 5}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MineBaseVO::levelParam(c.level), c.multiplier) << "level " << c.level;
    }
}

// Gold gives 2.5 × 60 = 150 at levels 1, 45 and 91 alike, and 300 once bDouble is set. Silver at
// level 45 does take the 1.5 multiplier.
TEST(MineVOTest, AGoldMinesHourlyYieldIgnoresTheLevelAndDoubles) {
    auto gold = mineOf(MineBaseVO::PRODUCT_GOLD, 2.5, 0);
    for (const std::int32_t level : {1, 45, 91}) {
        EXPECT_EQ(gold.hourlyYield(level), 150) << level;
    }
    gold.bDouble = true;
    EXPECT_EQ(gold.hourlyYield(91), 300);
    auto silver = mineOf(MineBaseVO::PRODUCT_SILVER, 10, 0);
    EXPECT_EQ(silver.hourlyYield(45), 900) << "10 × 60 × 1.5";
}

TEST(MineVOTest, TheHolderSeesAllARobberAFifthAndTheNpcSideNothing) {
    const auto own = mineOf(MineBaseVO::PRODUCT_SILVER, 10, 3 * 3600, 1001, true);
    EXPECT_EQ(own.amount(NOW, 45), 2700) << "10 × 1.5 × 180";
    const auto other = mineOf(MineBaseVO::PRODUCT_SILVER, 10, 3 * 3600);
    // A fifth of the holder's 2700 is 540.
    EXPECT_EQ(other.amount(NOW, 45), 540);
    // Level 30 has multiplier 1 and gives 1800 / 5 = 360, while level 45 gives 540, so 360 × 3
    // equals 540 × 2.
    EXPECT_EQ(other.amount(NOW, 30) * 3, other.amount(NOW, 45) * 2) << "the viewer's level counts";
    const auto npc = mineOf(MineBaseVO::PRODUCT_SILVER, 10, 3 * 3600, 0);
    EXPECT_EQ(npc.amount(NOW, 45), 0);
    const auto gold = mineOf(MineBaseVO::PRODUCT_GOLD, 2.5, 3600, 1001, true);
    EXPECT_EQ(gold.amount(NOW, 91), 150) << "gold leaves the multiplier out";
}

// The mine is held for five hours, or 300 minutes, and each minute inside a window adds one more.
// The expected totals rest on a window covering the two hours before its end time. One that ended
// an hour ago adds 120, and one that ends an hour from now has run for only 60. Time before the
// taking is cut off, so a window ending 1800 seconds after it adds 30. The two windows in the last
// row meet without overlapping and add 240.
TEST(MineVOTest, TimeInsideADoubleWindowCountsTwice) {
    const double held = 5 * 3600;
    const struct {
        const char* what;
        std::vector<std::int32_t> ends;
        std::int64_t minutes;
    } cases[] = {
        {"no windows", {}, 300},
        {"ended before the holder took it", {static_cast<std::int32_t>(NOW - held - 60)}, 300},
        {"wholly inside", {static_cast<std::int32_t>(NOW - 3600)}, 420},
        {"began before the taking, still running", {static_cast<std::int32_t>(NOW - held + 1800)}, 330},
        {"running now", {static_cast<std::int32_t>(NOW + 3600)}, 360},
        {"two windows", {static_cast<std::int32_t>(NOW - 3 * 3600), static_cast<std::int32_t>(NOW - 3600)}, 540},
    };
    for (const auto& c : cases) {
        auto mine = mineOf(MineBaseVO::PRODUCT_SILVER, 1, held);
        mine.arrDBEndTime = c.ends;
        EXPECT_EQ(mine.countedMinutes(NOW), c.minutes) << c.what;
    }
}

// Only the last entry decides, even when an earlier one is still in the future. The end time
// itself no longer counts as double, which is why expireDouble clears the flag at NOW + 10 but not
// at NOW + 9.
TEST(MineVOTest, TheDoubleFlagFollowsTheLastEndTime) {
    EXPECT_FALSE(MineVO::doubleAt({}, NOW));
    EXPECT_FALSE(MineVO::doubleAt({static_cast<std::int32_t>(NOW + 100), static_cast<std::int32_t>(NOW - 1)}, NOW))
        << "the last one counts, and it lies in the past";
    EXPECT_FALSE(MineVO::doubleAt({static_cast<std::int32_t>(NOW)}, NOW));
    EXPECT_TRUE(MineVO::doubleAt({static_cast<std::int32_t>(NOW + 1)}, NOW));

    auto mine = mineOf(MineBaseVO::PRODUCT_GOLD, 1, 0);
    mine.arrDBEndTime = {static_cast<std::int32_t>(NOW + 10)};
    mine.bDouble = true;
    EXPECT_FALSE(mine.expireDouble(NOW + 9));
    EXPECT_TRUE(mine.bDouble);
    EXPECT_TRUE(mine.expireDouble(NOW + 10)) << "a tick at the end time clears it";
    EXPECT_FALSE(mine.bDouble);
}

// Size 2 maps products 1 to 3 to pictures 0 to 2, and size 1 maps them to 3 to 5. An unknown size
// or product gives picture -1. The frame depends on the product alone and falls back to 0 for an
// unknown one.
TEST(MineVOTest, SizeAndProductGiveThePicture) {
    MineVO mine;
    const struct {
        std::int32_t size;
        std::int32_t product;
        std::int32_t picture;
        std::int32_t frame;
    } cases[] = {{2, 1, 0, 0}, {2, 2, 1, 1}, {2, 3, 2, 2}, {1, 1, 3, 0}, {1, 2, 4, 1}, {1, 3, 5, 2},
                 {0, 1, -1, 0}, {2, 4, -1, 0}, {3, 0, -1, 0}};
    for (const auto& c : cases) {
        mine.type2 = c.size;
        mine.type3 = c.product;
        EXPECT_EQ(mine.picIndex(), c.picture) << c.size << "/" << c.product;
        EXPECT_EQ(mine.productFrame(), c.frame);
    }
    mine.type3 = 7;
    // The silver rate is set so that the zero below comes from the unknown product and not from an
    // empty row.
    mine.silverParam = 10;
    EXPECT_EQ(mine.hourlyYield(45), 0) << "an unknown product yields nothing";
}

TEST(MineVOTest, CloneTakesTheRowAndNoRowChangesNothing) {
    MineBaseVO row;
    row.id = 104;
    row.type1 = 1;
    row.type2 = 1;
    row.type3 = 1;
    row.goldParam = 5;
    MineVO mine(&row);
    mine.level = 33;
    EXPECT_EQ(mine.id, 104);
    EXPECT_EQ(mine.picIndex(), 3);
    // Cloning from null must leave both the copied configuration and the mine's own level as they
    // were.
    mine.clone(nullptr);
    EXPECT_EQ(mine.id, 104);
    EXPECT_EQ(mine.level, 33);
}

} // namespace
} // namespace minevotest
