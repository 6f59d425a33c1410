// The arena's rank reward table: ranges read from "min,max", the first row in file order holding
// a rank wins, a range of one number covers nothing, and no table gives no rows.
#include "configs/PVPAwardConfig.h"

#include "TableTest.h"
#include "models/vo/PVPAwardVO.h"

#include <gtest/gtest.h>

namespace configtest {
namespace {

using vexar::PVPAwardConfig;

constexpr std::string_view kAwards = R"(<pvpawards>
  <award rank="1,1" honor="500" prestige="300" silver="100000"/>
  <award rank="2,10" honor="300" prestige="200" silver="60000"/>
  <award rank="5,20" honor="100" prestige="" silver="20000"/>
  <award rank="30" honor="1" prestige="1" silver="1"/>
</pvpawards>)";

class PVPAwardConfigTest : public TableTest {};

TEST_F(PVPAwardConfigTest, TheFirstRowInFileOrderHoldingTheRankGivesItsReward) {
    table(PVPAwardConfig::LOADER, kAwards);
    const auto awards = add<PVPAwardConfig>();
    struct Case {
        std::int32_t rank;
        std::int32_t silver;
    };
    for (const Case c :
         {Case{1, 100000}, Case{7, 60000}, Case{15, 20000}, Case{10, 60000}, Case{20, 20000}}) {
        const auto award = awards->getAward(c.rank);
        ASSERT_NE(award, nullptr) << c.rank;
        EXPECT_EQ(award->silver, c.silver) << c.rank;
    }
    for (const std::int32_t rank : {21, 30, 0, -1}) {
        EXPECT_EQ(awards->getAward(rank), nullptr) << rank << ": no row, and one number covers nothing";
    }
    const auto third = awards->getAward(15);
    EXPECT_EQ(third->min, 5);
    EXPECT_EQ(third->max, 20);
    EXPECT_EQ(third->honor, 100);
    EXPECT_EQ(third->prestige, 0) << "an empty attribute";
}

TEST_F(PVPAwardConfigTest, WithoutItsTableThereIsNoRow) {
    const auto awards = add<PVPAwardConfig>();
    EXPECT_EQ(awards->getAward(1), nullptr);
}

} // namespace
} // namespace configtest
