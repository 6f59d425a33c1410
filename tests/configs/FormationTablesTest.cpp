// The troop level table and the troop technology table: counts to levels, the technology levels'
// running totals and effect texts, the next level, and the stage picture of a level.
#include "configs/EmbattleConfig.h"
#include "configs/TechConfig.h"

#include "TableTest.h"
#include "models/EnglishTexts.h"
#include "models/vo/TechVO.h"
#include "support/ContentFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

namespace configtest {
namespace {

using vexar::EmbattleConfig;
using vexar::TechConfig;

// Reads in binary so that line ends arrive unchanged. A file that cannot be opened gives an empty
// string and no error, so a wrong path shows up later as failed lookups in the test that uses it.
std::string sample(const char* name) {
    std::ifstream file(testsupport::contentPath("tables") / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class FormationTablesTest : public TableTest {
protected:
    // The expected effect texts are English, so the texts and the language are in place before a
    // test adds a table.
    void SetUp() override {
        modeltest::loadEnglishTexts();
        setLanguage("en");
    }
    std::shared_ptr<TechConfig> tech(std::string_view rows) {
        table(TechConfig::LOADER, "<advances>" + std::string(rows) + "</advances>");
        return add<TechConfig>();
    }
};

// The count 3 has two rows, level 4 and then level 5, and the later one holds. A count without a
// row gives nullopt rather than 0, so a caller can tell "no requirement" from a level.
TEST_F(FormationTablesTest, TheTroopLevelTableMapsCountsToLevelsAndTheLastRowWins) {
    table(EmbattleConfig::LOADER, R"(<embattles><embattle num="3" level="4"/><embattle num="4" level="10"/>
        <embattle num="3" level="5"/></embattles>)");
    const auto levels = add<EmbattleConfig>();
    EXPECT_EQ(levels->levelFor(3), 5);
    EXPECT_EQ(levels->levelFor(4), 10);
    EXPECT_EQ(levels->levelFor(6), std::nullopt) << "a count without a row needs no level";
}

// A row adds its param to one bonus, and its level keeps the sum so far. Bonus 1 gets 200 at level
// 1 and 100 at level 3, so level 3 holds 300, shown as 3%; with 250 more, level 5 shows 5.5%.
// Codes below 100 are in hundredths of a percent. Code 106 means the sixth bonus, index 5, as a
// flat amount.
TEST_F(FormationTablesTest, EachLevelCarriesTheTotalsAndTextsOfTheLevelsUpToIt) {
    const auto levels = tech(R"(
        <advance id="1" effectType="1" param="200" costStar="1" costSilver="500" enTxt="First\step"/>
        <advance id="2" effectType="2" param="300"/>
        <advance id="3" effectType="1" param="100"/>
        <advance id="4" effectType="106" param="20"/>
        <advance id="5" effectType="1" param="250"/>)");

    const auto first = levels->getTechByID(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->star, 1);
    EXPECT_EQ(first->silver, 500);
    // The raw string in the table holds a real backslash, and reading turns it into a line break;
    // the s after it belongs to the word.
    EXPECT_EQ(first->info, "First\nstep");
    EXPECT_EQ(first->vecInfo[0], "Front Row HP+2%");
    EXPECT_EQ(first->vecInfo[1], "") << "level 1 has not touched bonus 2 yet";

    const auto third = levels->getTechByID(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->vecParam[0], 300);
    EXPECT_EQ(third->vecParam[1], 300);
    EXPECT_EQ(third->vecInfo[0], "Front Row HP+3%");
    EXPECT_EQ(third->vecInfo[1], "Middle Row ATK+3%");
    // Bonuses that no row up to this level has touched stay at 0 with no text, instead of showing
    // a +0%.
    for (std::size_t bonus = 2; bonus < vexar::TechVO::EFFECT_COUNT; ++bonus) {
        EXPECT_EQ(third->vecInfo[bonus], "") << bonus;
        EXPECT_EQ(third->vecParam[bonus], 0) << bonus;
    }

    const auto fourth = levels->getTechByID(4);
    EXPECT_EQ(fourth->vecParam[5], 20);
    EXPECT_EQ(fourth->vecInfo[5], "Back Row Hit+20") << "a code from 100 is a flat amount";
    EXPECT_EQ(levels->getTechByID(5)->vecInfo[0], "Front Row HP+5.5%");
}

// Rows with the codes 10, -1 and 200 still make levels of their own. Their totals equal those of
// level 1, so the earlier 100 is carried on and the 500 goes nowhere.
TEST_F(FormationTablesTest, CodesNamingNoBonusAddNothing) {
    const auto levels = tech(R"(
        <advance id="1" effectType="1" param="100"/>
        <advance id="2" effectType="10" param="500"/>
        <advance id="3" effectType="-1" param="500"/>
        <advance id="4" effectType="200" param="500"/>)");
    for (const std::int32_t id : {2, 3, 4}) {
        const auto level = levels->getTechByID(id);
        ASSERT_NE(level, nullptr) << id;
        EXPECT_EQ(level->vecParam, levels->getTechByID(1)->vecParam) << id;
    }
}

// Null stands for a troop that has no level yet, so it leads to level 1; null as the result means
// that the last level is reached.
TEST_F(FormationTablesTest, TheNextLevelIsTheFirstWithoutALevelAndNoneAfterTheLast) {
    const auto levels = tech(R"(<advance id="1" effectType="1" param="1"/><advance id="2" effectType="1" param="1"/>)");
    EXPECT_EQ(levels->nextTech(nullptr), levels->getTechByID(1));
    EXPECT_EQ(levels->nextTech(levels->getTechByID(1)), levels->getTechByID(2));
    EXPECT_EQ(levels->nextTech(levels->getTechByID(2)), nullptr);
}

// The stages differ in length: the cases put their starts at 1, 7, 13, 22, 31, 55 and 70 for
// stages 1 to 5, 7 and 8. The lit count includes the start, so level 10 in the stage from 7 lights
// 4. Level 0 and negative levels count as stage 1 with nothing lit.
TEST(TechStageTest, ALevelBelongsToItsStageWithTheLevelsPastItsStartLit) {
    struct Case {
        std::int32_t level;
        std::int32_t stage;
        std::int32_t lit;
    };
    const Case cases[] = {{0, 1, 0}, {6, 1, 6}, {7, 2, 1}, {10, 2, 4}, {12, 2, 6}, {13, 3, 1},
                          {21, 3, 9}, {22, 4, 1}, {42, 5, 12}, {55, 7, 1}, {69, 7, 15}, {70, 8, 1}, {-3, 1, 0}};
    for (const Case& c : cases) {
        const auto stage = TechConfig::stageOf(c.level);
        EXPECT_EQ(stage.stage, c.stage) << c.level;
        EXPECT_EQ(stage.litHoles, c.lit) << c.level;
    }
}

TEST_F(FormationTablesTest, TheSampleTablesHoldEveryStageAndTheAllowanceSteps) {
    table(EmbattleConfig::LOADER, sample("embattleconf.xml"));
    table(TechConfig::LOADER, sample("techconf.xml"));
    const auto levels = add<EmbattleConfig>();
    const auto technology = add<TechConfig>();
    EXPECT_EQ(levels->levelFor(3), 5);
    EXPECT_EQ(levels->levelFor(7), 25);
    // 12 and 13 stand on both sides of a stage boundary, and 70 opens stage 8.
    for (const std::int32_t id : {1, 12, 13, 70}) {
        EXPECT_NE(technology->getTechByID(id), nullptr) << id;
    }
}

} // namespace
} // namespace configtest
