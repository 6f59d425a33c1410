/*
 * Loads small tables of advance steps, bonuses and plans and checks what their lookups return.
 * Steps are found by quality and level and take their materials from the item table, while plans
 * list records of the bonus table by position. The tables referred to therefore have to be read
 * before the ones that refer to them, and the two loaders of the fixture keep that order. Bad rows
 * and unknown ids are covered beside the good ones.
 */
#include "TableTest.h"
#include "configs/AdvanceConfig.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "models/vo/AdvancePlanVO.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/AdvanceidVO.h"
#include "models/vo/ItemVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace configtest {
namespace {

using vexar::AdvanceConfig;
using vexar::AdvanceidConfig;
using vexar::AdvancePlanConfig;

class AdvanceTablesTest : public TableTest {
protected:
    // A test that needs items must set "itemconf" before this call, because the item table is read
    // here. The steps come last, since their cost is resolved against the items.
    std::shared_ptr<AdvanceConfig> loadSteps(std::string_view steps) {
        table("advanceconf", steps);
        add<vexar::ExAttrConfig>();
        add<vexar::EquipConfig>();
        add<vexar::ItemConfig>();
        return add<AdvanceConfig>();
    }

    // Offers the bonuses 11, 12 and 13 and reads them before the plans, which point at these
    // records.
    std::shared_ptr<AdvancePlanConfig> loadPlans(std::string_view plans) {
        table("advanceidconf", R"(<advances>
            <advance id="11" type="17" param="500"/><advance id="12" type="35"/><advance id="13" type="32"/>
        </advances>)");
        table("advanceplanconf", plans);
        add<AdvanceidConfig>();
        return add<AdvancePlanConfig>();
    }

    static std::vector<std::pair<std::int32_t, std::int32_t>> materials(const vexar::AdvanceVO& step) {
        std::vector<std::pair<std::int32_t, std::int32_t>> read;
        for (const auto& material : step.vecMaterial) {
            read.emplace_back(material->id, material->count);
        }
        return read;
    }

    // A gap in a plan is a null pointer; it is written as -1, which no bonus in the tables uses,
    // so gaps stay visible in the comparison.
    static std::vector<std::int32_t> bonusIds(const vexar::AdvancePlanVO& plan) {
        std::vector<std::int32_t> ids;
        for (const auto& bonus : plan.vecAdvance) {
            ids.push_back(bonus ? bonus->id : -1);
        }
        return ids;
    }
};

TEST_F(AdvanceTablesTest, ReadsTheStepsOfEachQuality) {
    table("itemconf", R"(<items><item id="3001" name="石" quality="2"/></items>)");
    const auto steps = loadSteps(R"(<advances>
        <advance lv="1" needLv="10" developRate="1000" cost="3001,2" costVexar="0" costSilver="5000" quality="3"/>
        <advance lv="1" needLv="12" developRate="1250" cost="" costVexar="1" costSilver="8000" quality="4"/>
    </advances>)");

    // The arguments are quality, then level. Both rows have level 1, so only the quality keeps
    // them apart.
    const auto step = steps->getAdvanceByLv(3, 1);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->lv, 1);
    EXPECT_EQ(step->needLv, 10);
    // The table counts in ten-thousandths: 1000 / 10000 is 0.1, and the 1250 of the other row is
    // 0.125.
    EXPECT_DOUBLE_EQ(step->developRate, 0.1);
    EXPECT_EQ(step->costVexar, 0);
    EXPECT_EQ(step->costSilver, 5000);
    EXPECT_EQ(step->quality, 3);
    ASSERT_EQ(step->vecMaterial.size(), 1u);
    // Name and quality come from the item table, the count from the second half of "3001,2".
    EXPECT_EQ(step->vecMaterial[0]->name, "石");
    EXPECT_EQ(step->vecMaterial[0]->quality, 2);
    EXPECT_EQ(step->vecMaterial[0]->count, 2);

    const auto other = steps->getAdvanceByLv(4, 1);
    EXPECT_DOUBLE_EQ(other->developRate, 0.125);
    EXPECT_EQ(other->costVexar, 1);
    EXPECT_TRUE(other->vecMaterial.empty());
    // The two ways to miss: a known quality without that level, and a valid quality that has no
    // rows at all.
    EXPECT_EQ(steps->getAdvanceByLv(3, 2), nullptr);
    EXPECT_EQ(steps->getAdvanceByLv(5, 1), nullptr);
}

TEST_F(AdvanceTablesTest, KeepsOnlyBagItemsAmongTheMaterials) {
    // Traced by case: 2005 is no bag item and is dropped, and the trailing bar adds nothing. 3003
    // is in range but not in the table, so it leaves {0, 5}. 3000, 101 and 1500 are dropped while
    // 8000 is still in range. A piece without a comma has count 0.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::int32_t, std::int32_t>>>> cases = {
        {"2005,1|3001,2|", {{3001, 2}}},
        {"3001,2|3003,5", {{3001, 2}, {0, 5}}},
        {"3000,9|101,1|1500,1|8000,5", {{0, 5}}},
        {"3001", {{3001, 0}}},
        {"", {}},
    };
    for (const auto& [cost, expected] : cases) {
        // Each round needs a clean start, or the tables and configs of the round before would
        // still be there.
        reset();
        table("itemconf", R"(<items><item id="3001" name="石"/></items>)");
        const auto step =
            loadSteps("<a><advance lv=\"1\" quality=\"1\" cost=\"" + cost + "\"/></a>")->getAdvanceByLv(1, 1);
        ASSERT_NE(step, nullptr) << cost;
        // An item the item table lacks still takes its place, with only its count (its id reads 0).
        EXPECT_EQ(materials(*step), expected) << cost;
    }
}

TEST_F(AdvanceTablesTest, AQualityOutsideOneToFiveHasNoSteps) {
    // The capture has to exist before loading, because the warnings are written while the rows are
    // read.
    testsupport::LogCapture log;
    const auto steps = loadSteps(R"(<advances>
        <advance lv="1" quality="0"/><advance lv="1" quality="6"/><advance lv="2" quality="5"/>
    </advances>)");

    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "has quality 0, not 1 to 5; skipped"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "has quality 6, not 1 to 5; skipped"));
    for (const std::int32_t quality : {0, 6, -1}) {
        EXPECT_EQ(steps->getAdvanceByLv(quality, 1), nullptr) << quality;
    }
    // The good row stands after two skipped ones, so a bad quality drops only its own row and not
    // the rest of the table.
    EXPECT_NE(steps->getAdvanceByLv(5, 2), nullptr);
}

TEST_F(AdvanceTablesTest, ReadsTheAdvanceBonuses) {
    table("advanceidconf", R"(<advances>
        <advance id="11" type="17" param="500" name="攻击强化" enName="Attack Boost" txt="攻击+$1" enTxt="Attack +$1"
                 percentOrNum="1" open="1"/>
        <advance id="12" open="0"/>
        <advance id="13"/>
        <advance id="14" open="2.5"/>
    </advances>)");
    setLanguage("en");
    const auto bonuses = add<AdvanceidConfig>();

    const auto bonus = bonuses->getAdvanceByID(11);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->type, 17);
    EXPECT_EQ(bonus->param, 500);
    EXPECT_EQ(bonus->name, "Attack Boost");
    EXPECT_EQ(bonus->txt, "Attack +$1");
    // The 1 in percentOrNum is what marks the parameter as a percentage.
    EXPECT_EQ(bonus->percentOrNum, vexar::AdvanceidVO::PERCENT);
    EXPECT_TRUE(bonus->bOpen);
    // Open needs a number other than zero: "0" and a missing attribute both read as closed, while
    // "2.5" counts as open.
    EXPECT_FALSE(bonuses->getAdvanceByID(12)->bOpen);
    EXPECT_FALSE(bonuses->getAdvanceByID(13)->bOpen);
    EXPECT_TRUE(bonuses->getAdvanceByID(14)->bOpen);
    EXPECT_EQ(bonuses->getAdvanceByID(15), nullptr);
}

TEST_F(AdvanceTablesTest, APlanListsOneBonusPerAdvanceLevelKeepingGaps) {
    const auto plans = loadPlans(R"(<plans>
        <advanceplan id="1" level="11,12,13"/>
        <advanceplan id="2" level="11,99,13"/>
        <advanceplan id="3" level=""/>
        <advanceplan id="4" level="13,,11"/>
    </plans>)");

    // A bonus's place in the list is its advance level, so an unknown id must leave a null and not
    // close up: with 99 dropped, 13 would slide from third place to second.
    EXPECT_EQ(bonusIds(*plans->getAdvanceByID(1)), (std::vector<std::int32_t>{11, 12, 13}));
    EXPECT_EQ(bonusIds(*plans->getAdvanceByID(2)), (std::vector<std::int32_t>{11, -1, 13}));
    // An empty text still splits into one empty piece, which gives one gap and not an empty list.
    EXPECT_EQ(bonusIds(*plans->getAdvanceByID(3)), (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(bonusIds(*plans->getAdvanceByID(4)), (std::vector<std::int32_t>{13, -1, 11}));
    // Equal pointers: plans share the record of the bonus table instead of holding copies.
    EXPECT_EQ(plans->getAdvanceByID(2)->vecAdvance[0], plans->getAdvanceByID(1)->vecAdvance[0]);
    EXPECT_EQ(plans->getAdvanceByID(5), nullptr);
}

} // namespace
} // namespace configtest
