// The training table: the modes in file order with their hours, effect percentage (the fraction
// cut off) and extra silver rate, named in the client's language; one row per slot sharing the
// one mode list, a later row of an index replacing an earlier one; the sample table's six slots.
#include "TableTest.h"
#include "configs/TrainingConfig.h"
#include "models/vo/TrainingModeVO.h"
#include "support/ContentFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace configtest {
namespace {

using vexar::TrainingConfig;

constexpr std::string_view kTraining = R"(<training>
  <modes>
    <mode id="1" name="初级" twName="初級" enName="Basic" geName="Einfach" esName="Básico" time="1" silver="3" gold="20" addExp="950" exAddRate="500"/>
    <mode id="7" name="顶级" twName="頂級" enName="Master" geName="Meister" esName="Maestro" time="8" silver="0" gold="160" addExp="15099" exAddRate="2500"/>
  </modes>
  <trains>
    <train id="0" level="1" silver="0" gold="0"/>
    <train id="3" level="20" silver="20000" gold="200"/>
    <train id="3" level="25" silver="30000" gold="300"/>
  </trains>
</training>)";

class TrainingConfigTest : public TableTest {
protected:
    std::shared_ptr<TrainingConfig> load() {
        table(TrainingConfig::LOADER, kTraining);
        return add<TrainingConfig>();
    }
};

TEST_F(TrainingConfigTest, ModesKeepFileOrderWithTheirEffectCutAndTheirRateAsAFraction) {
    const auto training = load();
    const auto& modes = training->modes();
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0]->id, 1);
    EXPECT_EQ(modes[0]->time, 1);
    EXPECT_EQ(modes[0]->silver, 3);
    EXPECT_EQ(modes[0]->gold, 20);
    EXPECT_EQ(modes[0]->addExpRate, 9) << "950 / 100, the fraction cut off";
    EXPECT_DOUBLE_EQ(modes[0]->exAddRate, 0.05);
    EXPECT_EQ(modes[1]->id, 7) << "modes are taken by place, whatever their id";
    EXPECT_EQ(modes[1]->addExpRate, 150);
    EXPECT_DOUBLE_EQ(modes[1]->exAddRate, 0.25);
}

TEST_F(TrainingConfigTest, ModeNamesFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* name;
    };
    for (const Case c : {Case{"en", "Basic"}, Case{"de", "Einfach"}, Case{"es", "Básico"}, Case{"cn_t", "初級"},
                         Case{"cn_s", "初级"}, Case{"fr", "初级"}}) {
        reset();
        setLanguage(c.language);
        const auto training = load();
        ASSERT_FALSE(training->modes().empty()) << c.language;
        EXPECT_EQ(training->modes()[0]->name, c.name) << c.language;
    }
}

TEST_F(TrainingConfigTest, SlotRowsShareTheModesAndALaterRowOfAnIndexWins) {
    const auto training = load();
    const auto first = training->getTrainingByIndex(0);
    const auto fourth = training->getTrainingByIndex(3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->reqLevel, 25);
    EXPECT_EQ(fourth->silver, 30000);
    EXPECT_EQ(fourth->gold, 300);
    EXPECT_EQ(first->vecMode, fourth->vecMode) << "one mode list for every row";
    EXPECT_EQ(first->vecMode->size(), 2u);
    EXPECT_EQ(training->getTrainingByIndex(1), nullptr);
    EXPECT_EQ(training->getTrainingByIndex(-1), nullptr);
}

TEST_F(TrainingConfigTest, WithoutItsFileTheTableIsEmpty) {
    const auto training = add<TrainingConfig>();
    EXPECT_TRUE(training->modes().empty());
    EXPECT_EQ(training->getTrainingByIndex(0), nullptr);
}

TEST_F(TrainingConfigTest, TheSampleTableHasSixSlotsOfFourModes) {
    source().putBytes(TrainingConfig::LOADER,
                      testsupport::readBytes(testsupport::generatedContentPath("config") / "trainingconf.bin"));
    const auto training = add<TrainingConfig>();
    ASSERT_GE(training->modes().size(), 4u);
    for (std::int32_t index = 0; index < 6; ++index) {
        const auto row = training->getTrainingByIndex(index);
        ASSERT_NE(row, nullptr) << "slot " << index;
        EXPECT_EQ(row->id, index);
    }
}

} // namespace
} // namespace configtest
