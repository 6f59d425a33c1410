// The strengthening prices over small tables: the row above the stored level times the kind's
// magnifier of the quality, 0 where the level has no row above it, and NaN, which every caller's
// cut to an integer makes 0, where no magnifier exists.
#include "configs/StrongConfig.h"
#include "TableTest.h"
#include "enums/EnumEquip.h"
#include "platform/num/Number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace configtest {
namespace {

using vexar::EnumEquip;
using vexar::StrongConfig;

class StrongConfigTest : public TableTest {
protected:
    // The texts must be entered through table() before this call; a table left out is the
    // missing-table case.
    std::shared_ptr<StrongConfig> load() { return add<StrongConfig>(); }

    // The price as the callers show it.
    static std::int32_t shown(double price) { return platform::num::toInt32(price); }
};

TEST_F(StrongConfigTest, APriceIsTheRowAboveTheStoredLevelTimesTheMagnifierOfKindAndQuality) {
    // Level 4 is missing and level 3 stands twice, with 300 and later 330. The last row in the
    // text is therefore not the highest level.
    table(StrongConfig::LOADER, R"(<t><strong lv="1" costSilver="100"/><strong lv="2" costSilver="200"/>
        <strong lv="3" costSilver="300"/><strong lv="5" costSilver="500"/><strong lv="3" costSilver="330"/></t>)");
    // The lists differ on purpose: type 0 has five whole numbers, type 2 only three, one of them
    // fractional above 2 and one no number, and type 4 has six entries.
    table(StrongConfig::MAG_LOADER, R"(<t><mag type="0" qualityDic="1,2,3,4,5"/><mag type="2" qualityDic="2.9,x,1.5"/>
        <mag type="4" qualityDic="1,1,1,1,1,7"/></t>)");
    const auto prices = load();
    struct Case {
        const char* what;
        std::int32_t level;
        std::int32_t kind;
        std::int32_t quality;
        std::int32_t price;
    };
    // Level 1 at quality 3 takes row 2 and the third magnifier: 200 * 3 = 600. Fractions are cut
    // before multiplying, so 2.9 gives 100 * 2 = 200 and not 290. At the largest int32 the next
    // level cannot be represented, and the price must still be 0.
    for (const Case& c : {Case{"a new piece is priced from row 1", 0, EnumEquip::WEAPON, 1, 100},
                          Case{"quality 3 takes the third magnifier", 1, EnumEquip::WEAPON, 3, 600},
                          Case{"a later row of the same level wins", 2, EnumEquip::WEAPON, 1, 330},
                          Case{"a gap in the rows costs 0", 3, EnumEquip::WEAPON, 5, 0},
                          Case{"beyond the last row costs 0", 5, EnumEquip::WEAPON, 5, 0},
                          Case{"the largest level has no row above it", std::numeric_limits<std::int32_t>::max(),
                               EnumEquip::WEAPON, 1, 0},
                          Case{"a magnifier of 2.9 counts 2", 0, EnumEquip::FARMECHA, 1, 200},
                          Case{"a non-numeric magnifier counts 0", 0, EnumEquip::FARMECHA, 2, 0},
                          Case{"a magnifier of 1.5 counts 1", 0, EnumEquip::FARMECHA, 3, 100},
                          Case{"three numbers: quality 4 costs 0", 0, EnumEquip::FARMECHA, 4, 0},
                          Case{"three numbers: quality 5 costs 0", 0, EnumEquip::FARMECHA, 5, 0},
                          Case{"a sixth entry is never read", 0, EnumEquip::ENERGY, 5, 100},
                          Case{"a kind without magnifiers shows 0", 0, EnumEquip::NEARMECHA, 1, 0},
                          Case{"a quality outside 1 to 5 shows 0", 0, EnumEquip::WEAPON, 6, 0},
                          Case{"quality 0 shows 0", 0, EnumEquip::WEAPON, 0, 0}}) {
        // The price goes through shown() because NaN equals nothing, itself included; cut to an
        // integer it becomes the 0 that the cases expect.
        EXPECT_EQ(shown(prices->getCostSilver(c.level, c.kind, c.quality)), c.price) << c.what;
    }
    // The uncut price tells a missing magnifier, which is NaN, from a missing row, which is a real
    // 0.
    EXPECT_TRUE(std::isnan(prices->getCostSilver(0, EnumEquip::NEARMECHA, 1)));
    EXPECT_EQ(prices->lastLevel(), 5) << "the highest row, wherever it stands in the file";
}

TEST_F(StrongConfigTest, WithoutTheLevelTableEveryPriceIsZero) {
    table(StrongConfig::MAG_LOADER, R"(<t><mag type="0" qualityDic="1,2,3,4,5"/></t>)");
    const auto prices = load();
    // The magnifier 1 exists here, so the result is a true 0 and can be compared without the cut.
    EXPECT_EQ(prices->getCostSilver(0, EnumEquip::WEAPON, 1), 0);
    EXPECT_EQ(prices->lastLevel(), 0);
}

// A table damaged after its rows costs only itself: none of its rows count, the highest level
// included, and the other table's rows stay.
TEST_F(StrongConfigTest, ATableDamagedAfterItsRowsCostsOnlyItself) {
    // Left without its closing tag, so that each half of the test can append either the proper end
    // or the damage. The magnifier text below is built the same way.
    std::string levels = "<t>";
    for (int level = 1; level <= 500; ++level) {
        levels += "<strong lv=\"" + std::to_string(level) + "\" costSilver=\"" + std::to_string(100 * level) + "\"/>";
    }
    const std::string magnifiers = R"(<t><mag type="0" qualityDic="1,2,3,4,5"/><mag type="4" qualityDic="3,3,3,3,3"/>)";

    // The text stops inside the tag of level 501, after 500 complete rows.
    table(StrongConfig::LOADER, levels + "<strong lv=\"501\"");
    table(StrongConfig::MAG_LOADER, magnifiers + "</t>");
    const auto withoutLevels = load();
    EXPECT_EQ(withoutLevels->lastLevel(), 0);
    // This also shows that the magnifiers survived: without them the price would be NaN and the
    // comparison with 0 would fail.
    EXPECT_EQ(withoutLevels->getCostSilver(0, EnumEquip::WEAPON, 1), 0);

    // Starts the second half afresh, before the damage moves from the level table to the
    // magnifiers.
    reset();
    table(StrongConfig::LOADER, levels + "</t>");
    table(StrongConfig::MAG_LOADER, magnifiers + "<mag type=\"2\"");
    const auto withoutMagnifiers = load();
    EXPECT_EQ(withoutMagnifiers->lastLevel(), 500);
    // Types 0 and 4 were complete before the damaged tag, yet neither counts; the prices are NaN
    // although level 1 has its row.
    EXPECT_TRUE(std::isnan(withoutMagnifiers->getCostSilver(0, EnumEquip::WEAPON, 1)));
    EXPECT_TRUE(std::isnan(withoutMagnifiers->getCostSilver(0, EnumEquip::ENERGY, 1)));
}

} // namespace
} // namespace configtest
