// The sample mech experience ladder against the mechs the sandbox hands out: every level they
// hold has a next threshold, and each mech's total experience lies within its level.
#include "TableTest.h"
#include "configs/VexarExpConfig.h"
#include "models/vo/VexarExpVO.h"
#include "models/vo/VexarVO.h"
#include "support/ContentFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace configtest {
namespace {

using vexar::VexarExpConfig;

// The highest level a sample mech or rank row names.
constexpr std::int32_t HIGHEST_SAMPLE_LEVEL = 60;

struct SampleMech {
    std::int32_t quality = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::string where;
};

// The mechs of a sandbox script, as the lines that hand them out spell them.
std::vector<SampleMech> mechsOf(const std::string& script) {
    std::ifstream in(testsupport::contentPath("sandbox/game") / script);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // A value may stand behind the tally it sets ("nlevel: $TALLY.level1=12").
    static const std::regex mech(
        R"(ndbid: (\S+) nid: \S+ equality: (?:\$TALLY\.\w+=)?(\d+) nlevel: (?:\$TALLY\.\w+=)?(\d+) nexp: (?:\$TALLY\.\w+=)?(\d+))");
    std::vector<SampleMech> mechs;
    for (auto it = std::sregex_iterator(all.begin(), all.end(), mech); it != std::sregex_iterator(); ++it) {
        const auto& match = *it;
        mechs.push_back({std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4]), script + " mech " + match[1].str()});
    }
    return mechs;
}

class SampleMechLadderTest : public TableTest {
protected:
    std::shared_ptr<VexarExpConfig> loadSampleLadder() {
        source().putBytes(VexarExpConfig::LOADER,
                          testsupport::readBytes(testsupport::generatedContentPath("config/vexarexpconf.bin")));
        return add<VexarExpConfig>();
    }
};

TEST_F(SampleMechLadderTest, EveryLevelUpToTheHighestSampleLevelHasARisingNextThreshold) {
    const auto ladder = loadSampleLadder();
    for (std::int32_t level = 1; level <= HIGHEST_SAMPLE_LEVEL; ++level) {
        const auto reached = ladder->getMaxExp(level - 1);
        const auto next = ladder->getMaxExp(level);
        ASSERT_TRUE(reached && next);
        EXPECT_EQ(reached->level, level);
        EXPECT_EQ(next->level, level + 1) << "level " << level << " is not the last row";
        for (std::size_t column = 0; column < vexar::VexarExpVO::QUALITY_COUNT; ++column) {
            EXPECT_LT(reached->vecExp[column], next->vecExp[column]) << "level " << level << ", quality " << column + 1;
        }
    }
}

TEST_F(SampleMechLadderTest, TheSandboxMechsShowTheirExperienceWithinTheirLevel) {
    const auto ladder = loadSampleLadder();
    std::vector<SampleMech> mechs;
    // The absorb answers with the mech's own record, so it hands out no mech of its own.
    for (const auto* script : {"4102.txt", "4459.txt"}) {
        const auto found = mechsOf(script);
        mechs.insert(mechs.end(), found.begin(), found.end());
    }
    ASSERT_GE(mechs.size(), 11u) << "the login's ten mechs and the composed one";
    for (const auto& sample : mechs) {
        vexar::VexarVO mech;
        mech.quality = static_cast<std::uint32_t>(sample.quality);
        mech.level = sample.level;
        mech.allLevelExp = sample.exp;
        ASSERT_TRUE(mech.updateLevelExp(*ladder)) << sample.where;
        EXPECT_GT(mech.maxExp, 0) << sample.where << " would read " << mech.exp << "/0";
        EXPECT_GE(mech.exp, 0) << sample.where;
        EXPECT_LT(mech.exp, mech.maxExp) << sample.where;
        EXPECT_EQ(ladder->getMaxLevel(sample.exp, sample.quality), sample.level) << sample.where;
    }
}

TEST_F(SampleMechLadderTest, AMechReadsItsExperienceOfTheLevelItHolds) {
    const auto ladder = loadSampleLadder();
    struct Case {
        std::int32_t level;
        std::int32_t quality;
        std::int32_t exp;
        std::int32_t maxExp;
    };
    // Level 12 of quality A is reached at 9900 and level 13 at 11700; quality SS at 60, level 61
    // at 457500 after 442500.
    const Case cases[] = {
        {1, 1, 55, 100}, {12, 3, 600, 1800}, {10, 4, 800, 2000}, {8, 5, 600, 2000}, {60, 5, 0, 15000}, {60, 1, 0, 6000},
    };
    for (const auto& c : cases) {
        vexar::VexarVO mech;
        mech.quality = static_cast<std::uint32_t>(c.quality);
        mech.level = c.level;
        mech.allLevelExp = ladder->getMaxExp(c.level - 1)->vecExp[static_cast<std::size_t>(c.quality - 1)] + c.exp;
        ASSERT_TRUE(mech.updateLevelExp(*ladder));
        EXPECT_EQ(mech.exp, c.exp) << "level " << c.level << ", quality " << c.quality;
        EXPECT_EQ(mech.maxExp, c.maxExp) << "level " << c.level << ", quality " << c.quality;
    }
}

} // namespace
} // namespace configtest
