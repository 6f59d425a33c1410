// The daily-battle table as the model reads it: every attribute, the name by the edition's
// language, a later row of the same id winning, and a missing table leaving it empty.
#include "configs/TableTest.h"
#include "models/DailyBattleModel.h"
#include "models/vo/DailyBattleVO.h"

#include <gtest/gtest.h>
#include <string>

namespace modeltest {
namespace {

using vexar::DailyBattleModel;

// Battle 7 leaves out time, addSilver, addSee, tech and title, so it shows what absent attributes
// become. Both rows carry a name and a twName that differ, so a name read from the wrong attribute
// would be noticed.
constexpr const char* kTwoBattles = R"(<battles>
  <battle id="1" type="1" level="25" time="31" day="1,3,5,7" cdtime="600" addSilver="1000" addSee="10"
          tech="2" title="3" name="刀锋之歌" twName="刀鋒之歌"/>
  <battle id="7" type="2" level="30" day="2,4,6,7" cdtime="900" name="枪之魂" twName="槍之魂"/>
</battles>)";

class DailyBattleModelTest : public configtest::TableTest {
protected:
    // Builds a new model from the given rows. The language and the table must be set before the
    // model is added, because the model comes back from add with its rows already read.
    std::shared_ptr<DailyBattleModel> read(const std::string& language, const std::string& rows) {
        // A test may call read several times, so what the previous call set up is cleared first.
        reset();
        setLanguage(language);
        table(DailyBattleModel::LOADER, rows);
        return add<DailyBattleModel>();
    }
};

TEST_F(DailyBattleModelTest, ReadsEveryAttributeOfABattle) {
    const auto model = read("cn_s", kTwoBattles);
    ASSERT_EQ(model->dict().size(), 2u);
    const auto battle = model->getBattleByID(1);
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->id, 1);
    EXPECT_EQ(battle->type, 1);
    EXPECT_EQ(battle->level, 25);
    EXPECT_EQ(battle->time, 31);
    EXPECT_EQ(battle->day, "1,3,5,7");
    EXPECT_EQ(battle->cdtime, 600);
    EXPECT_EQ(battle->addSilver, 1000);
    EXPECT_EQ(battle->addSee, 10);
    EXPECT_EQ(battle->tech, 2);
    EXPECT_EQ(battle->title, 3);
    const auto sparse = model->getBattleByID(7);
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->time, 0) << "a missing attribute reads as 0";
    EXPECT_EQ(sparse->addSilver, 0);
    // An unknown id gives a null pointer, so callers have to check before using the battle.
    EXPECT_FALSE(model->getBattleByID(2)) << "no such battle";
}

TEST_F(DailyBattleModelTest, OnlyTheChineseEditionsReadAName) {
    const struct {
        const char* language;
        const char* name;
    } cases[] = {{"cn_s", "刀锋之歌"}, {"cn_t", "刀鋒之歌"}, {"en", ""}, {"de", ""}, {"es", ""}};
    // The table is read anew for each language, since the name is chosen while reading. The same
    // row gives the name attribute for cn_s, twName for cn_t, and an empty name for the other
    // three although both attributes are present.
    for (const auto& c : cases) {
        const auto battle = read(c.language, kTwoBattles)->getBattleByID(1);
        ASSERT_TRUE(battle) << c.language;
        EXPECT_EQ(battle->name, c.name) << c.language;
    }
}

TEST_F(DailyBattleModelTest, ALaterRowReplacesAnEarlierOneOfTheSameId) {
    // Both rows have id 3: the dictionary ends with one entry, whose level is 40 and not 25.
    const auto model = read("en", R"(<battles><battle id="3" level="25"/><battle id="3" level="40"/></battles>)");
    ASSERT_EQ(model->dict().size(), 1u);
    EXPECT_EQ(model->getBattleByID(3)->level, 40);
}

TEST_F(DailyBattleModelTest, AMissingTableLeavesTheModelEmptyWithItsCounters) {
    reset();
    // No table is given between the reset and this line, so the model is added with nothing to
    // read.
    const auto model = add<DailyBattleModel>();
    EXPECT_TRUE(model->dict().empty());
    EXPECT_FALSE(model->dailyBattleData[0]);
    EXPECT_FALSE(model->dailyBattleData[1]);
}

} // namespace
} // namespace modeltest
