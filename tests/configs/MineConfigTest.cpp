// The mine table: the product and size attributes land crosswise ("type2" is the product, "type3"
// the size), a later row of an id replaces an earlier one, a missing attribute reads as 0, and
// without the table no row is found.
#include "configs/MineConfig.h"

#include "TableTest.h"
#include "models/vo/MineBaseVO.h"

#include <gtest/gtest.h>

namespace configtest {
namespace {

using vexar::MineConfig;

class MineConfigTest : public TableTest {};

TEST_F(MineConfigTest, ProductAndSizeLandCrosswise) {
    table(MineConfig::LOADER, R"(<mines>
        <mine id="101" type1="1" type2="1" type3="2" cdtime="480" goldparam="2.5" silverparam="7" seeparam="3"/>
        <mine id="105" type1="2" type2="2" type3="1"/>
        <mine id="105" type1="1" type2="3" type3="1" seeparam="5"/>
    </mines>)");
    const auto mines = add<MineConfig>();
    const auto small = mines->getMineByID(101);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->type1, 1);
    EXPECT_EQ(small->type2, 2) << "\"type3\" is the size: small";
    EXPECT_EQ(small->type3, 1) << "\"type2\" is the product: gold";
    EXPECT_EQ(small->picIndex(), 0) << "a small diamond mine";
    EXPECT_EQ(small->maxTime, 480);
    EXPECT_DOUBLE_EQ(small->goldParam, 2.5);
    EXPECT_DOUBLE_EQ(small->yieldPerMinute(), 2.5) << "only the own product counts";

    const auto replaced = mines->getMineByID(105);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->type3, 3) << "the later row of the id";
    EXPECT_EQ(replaced->maxTime, 0) << "a missing attribute";
    EXPECT_EQ(replaced->picIndex(), 5);
    EXPECT_EQ(mines->getMineByID(7), nullptr);
}

TEST_F(MineConfigTest, WithoutTheTableNoRowIsFound) {
    const auto mines = add<MineConfig>();
    EXPECT_EQ(mines->getMineByID(101), nullptr);
}

} // namespace
} // namespace configtest
