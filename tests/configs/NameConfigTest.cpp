// The name table and the names it generates for a new role.
#include "configs/NameConfig.h"

#include "TableTest.h"
#include "global/GlobalFunction.h"
#include "global/GlobalVar.h"
#include "models/vo/NameVO.h"
#include "platform/random/Random.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <map>

namespace configtest {
namespace {

using vexar::NameConfig;

constexpr const char* kThreeRows = R"(<names>
  <pay pos1="a1" pos2="a2" pos3="a3" twPos1="ta1" enPos1="A1" enPos2="A2" enPos3="A3" gePos1="G1" esPos3="E3"/>
  <pay pos1="b1" pos2="b2" pos3="b3" enPos1="B1" enPos2="B2" enPos3="B3"/>
  <pay pos1="c1" pos2="c2" pos3="c3" enPos1="C1" enPos2="C2" enPos3="C3"/>
</names>)";

class NameConfigTest : public TableTest {
protected:
    ~NameConfigTest() override { vexar::GlobalFunction::setRandomSource(nullptr); }

    std::shared_ptr<NameConfig> load(std::string_view rows = kThreeRows) {
        table(NameConfig::LOADER, rows);
        return add<NameConfig>();
    }

    static void drawing(std::vector<double> fractions) {
        vexar::GlobalFunction::setRandomSource(
            std::make_shared<platform::ScriptedRandom>(std::move(fractions)));
    }
};

TEST_F(NameConfigTest, EachLanguageReadsItsOwnPartsAndAMissingOneIsEmpty) {
    struct Case {
        const char* language;
        std::vector<std::string> firstRow;
    };
    const std::vector<Case> cases{
        {"cn_s", {"a1", "a2", "a3"}}, {"cn_t", {"ta1", "", ""}}, {"en", {"A1", "A2", "A3"}},
        {"de", {"G1", "", ""}},       {"es", {"", "", "E3"}},
    };
    for (const auto& c : cases) {
        reset();
        setLanguage(c.language);
        const auto names = load();
        ASSERT_EQ(names->rows().size(), 3u) << c.language;
        const auto& row = *names->rows().front();
        EXPECT_EQ((std::vector<std::string>{row.pos1, row.pos2, row.pos3}), c.firstRow) << c.language;
    }
}

TEST_F(NameConfigTest, ANameIsTheFirstSecondAndThirdPartsOfThreeDrawnRows) {
    setLanguage("en");
    const auto names = load();
    // The third part is drawn first, then the first, then the second.
    drawing({0.99, 0.0, 0.5});
    EXPECT_EQ(names->getRandamName(), "A1B2C3");
    drawing({0.25, 0.2499, 0.75});
    EXPECT_EQ(names->getRandamName(), "A1C2B3") << "halves round up";
}

TEST_F(NameConfigTest, TheEndRowsComeUpHalfAsOftenAsTheOthers) {
    const auto names = load();
    std::vector<double> fractions;
    for (int i = 0; i < 1000; ++i) {
        fractions.push_back(i / 1000.0);
    }
    drawing(fractions);
    std::map<std::string, int> thirds;
    for (int i = 0; i < 1000; ++i) {
        ++thirds[names->getRandamName().substr(4)];
    }
    EXPECT_NEAR(thirds["a3"], 250, 10);
    EXPECT_NEAR(thirds["b3"], 500, 10);
    EXPECT_NEAR(thirds["c3"], 250, 10);
}

TEST_F(NameConfigTest, AOneRowTableAlwaysGivesThatRow) {
    const auto names = load(R"(<names><pay pos1="x" pos2="y" pos3="z"/></names>)");
    drawing({0.0, 0.5, 0.999});
    EXPECT_EQ(names->getRandamName(), "xyz");
}

TEST_F(NameConfigTest, StoreReviewReplacesAFranchiseNameInTheThirdPartOnly) {
    const std::string franchise(vexar::GlobalVar::g_arrNameSrc[1]);
    const std::string neutral(vexar::GlobalVar::g_arrNameDst[1]);
    const std::string rows = "<names><pay pos1=\"" + franchise + "\" pos2=\"" + franchise + "\" pos3=\"" +
                             franchise + "\"/></names>";
    setReview(true);
    EXPECT_EQ(load(rows)->getRandamName(), franchise + franchise + neutral);
    reset();
    setReview(false);
    EXPECT_EQ(load(rows)->getRandamName(), franchise + franchise + franchise);
}

TEST_F(NameConfigTest, AnEmptyTableOffersNoNameAndSaysSo) {
    testsupport::LogCapture log;
    const auto names = load("<names/>");
    EXPECT_EQ(names->getRandamName(), "");
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "the name table has no row"));
}

} // namespace
} // namespace configtest
