// The player level, VIP and title ladders.
#include "TableTest.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PlayerExpConfig.h"
#include "configs/SkillConfig.h"
#include "configs/TitleConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VipConfig.h"
#include "models/vo/TitleVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VipVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace configtest {
namespace {

using vexar::PlayerExpConfig;
using vexar::TitleConfig;
using vexar::VipConfig;

// The rows run from the highest level down to 1, so a reader that went by row position instead of
// lv would give wrong values. Level n ends at n times 100 experience, which makes 7900 the value
// for level 79.
std::string levelRows(std::int32_t count) {
    std::string rows = "<levels>";
    for (std::int32_t level = count; level >= 1; --level) {
        rows += "<userLv lv=\"" + std::to_string(level) + "\" exp=\"" + std::to_string(level * 100) + "\"/>";
    }
    return rows + "</levels>";
}

// The last two parameters come in the opposite order to their attributes: autoSign is passed
// before invite, but inviteNum is written before autosignvip. All of them are plain integers, so a
// swapped pair would compile.
std::string vipRow(std::int32_t level, std::int32_t trainOpen, std::int32_t washOpen, std::int32_t autoSign,
                   std::int32_t invite) {
    return "<vip level=\"" + std::to_string(level) + "\" trainOpen=\"" + std::to_string(trainOpen) +
           "\" washOpen=\"" + std::to_string(washOpen) + "\" inviteNum=\"" + std::to_string(invite) +
           "\" autosignvip=\"" + std::to_string(autoSign) + "\"/>";
}

class LadderTablesTest : public TableTest {
protected:
    std::shared_ptr<VipConfig> loadVips(const std::string& rows) {
        table("vipconf", "<vips>" + rows + "</vips>");
        return add<VipConfig>();
    }

    // No title table when titles is empty.
    std::shared_ptr<TitleConfig> loadTitles(std::string_view titles) {
        // Mech 101 is the one mech on file, so a title that gives 101 finds a record and one that
        // gives 777 does not. TitleConfig is added last because its titles hold their mechs once
        // it is read.
        table("vexarconf", R"(<vexars><vexar id="101" name="铁卫"/></vexars>)");
        if (!titles.empty()) {
            table("titleconf", titles);
        }
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        add<vexar::VexarConfig>();
        return add<TitleConfig>();
    }

    // Keeps the order of the list it is given, so one comparison checks both which titles are
    // present and how they are sorted.
    static std::vector<std::int32_t> idsOf(const TitleConfig::TitleList& titles) {
        std::vector<std::int32_t> ids;
        for (const auto& title : titles) {
            ids.push_back(title->id);
        }
        return ids;
    }
};

TEST_F(LadderTablesTest, GivesTheExperienceAtWhichALevelEnds) {
    // With 80 rows, level 80 is the top. Its row says 8000, yet the answer is UNREACHABLE, so that
    // no amount of experience ends the last level. Level 95, beyond the ladder, gives the largest
    // 32-bit value, and levels below 1 give 0.
    table("userlvconf", levelRows(80));
    const auto levels = add<PlayerExpConfig>();

    EXPECT_EQ(levels->getMaxExp(1), 100);
    EXPECT_EQ(levels->getMaxExp(79), 7900);
    EXPECT_EQ(levels->getMaxExp(80), PlayerExpConfig::UNREACHABLE);
    EXPECT_EQ(levels->getMaxExp(95), 2147483647);
    EXPECT_EQ(levels->getMaxExp(0), 0);
    EXPECT_EQ(levels->getMaxExp(-3), 0);
}

TEST_F(LadderTablesTest, WithoutTheLevelTableEveryLevelNeedsNothing) {
    // Without rows there is no top level either, so 80 and 1000 give 0 here and not UNREACHABLE.
    const auto levels = add<PlayerExpConfig>();
    for (const std::int32_t level : {0, 1, 80, 1000}) {
        EXPECT_EQ(levels->getMaxExp(level), 0) << level;
    }
}

TEST_F(LadderTablesTest, ALevelNamedTwiceTakesTheLaterRowAndOneOutsideTheLadderIsLeftOut) {
    // The capture has to exist before the reader is added, since the warnings are logged while the
    // rows are read.
    testsupport::LogCapture log;
    // The number of rows sets the length of the ladder, repeats and rejected rows included: six
    // rows allow levels 1 to 6. That is why level 5 is accepted although few levels are named,
    // while 9 and 0 are skipped. Level 2 lies inside the ladder but has no row and reads as 0.
    table("userlvconf", R"(<levels>
        <userLv lv="1" exp="100"/><userLv lv="1" exp="150"/><userLv lv="3" exp="900"/><userLv lv="9" exp="5"/>
        <userLv lv="0" exp="7"/><userLv lv="5" exp="1"/>
    </levels>)");
    const auto levels = add<PlayerExpConfig>();

    EXPECT_EQ(levels->getMaxExp(1), 150);
    EXPECT_EQ(levels->getMaxExp(2), 0);
    EXPECT_EQ(levels->getMaxExp(3), 900);
    EXPECT_EQ(levels->getMaxExp(5), 1);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "level 9 lies outside 1 to 6; skipped"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "level 0 lies outside 1 to 6; skipped"));
}

TEST_F(LadderTablesTest, ReadsAVipLevel) {
    setLanguage("de");
    // German takes the tips from geTxt, not from txt, and the backslash in them becomes a line
    // break. The inviteNum attribute ends up in openRecruit.
    const auto vips = loadVips(R"(<vip level="2" pay="300" trainOpen="3" washOpen="2" inviteNum="2" txt="高级"
        geTxt="Hohes Training\Mittlere Wäsche" pressTime="3" dailyBattleNoCd="1" dailyBattleTimes="5" floorTime="2"/>)");

    const auto vip = vips->getVIPByID(2);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->id, 2);
    EXPECT_EQ(vip->pay, 300);
    EXPECT_EQ(vip->trainOpen, 3);
    EXPECT_EQ(vip->washOpen, 2);
    EXPECT_EQ(vip->openRecruit, 2);
    EXPECT_EQ(vip->tips, "Hohes Training\nMittlere Wäsche");
    EXPECT_EQ(vip->pressTime, 3);
    EXPECT_EQ(vip->dailyBattleNoCd, 1);
    EXPECT_EQ(vip->dailyBattleTimes, 5);
    EXPECT_EQ(vip->floorTime, 2);
    EXPECT_EQ(vips->getVIPByID(3), nullptr);
}

TEST_F(LadderTablesTest, DerivesTheFirstLevelsThatOpenEachMode) {
    // Reading trainOpen down the rows gives 1, 1, 2, 2, 3. The first 2 stands at level 2 and the
    // first 3 at level 4. No row has a 4, so the top training level stays 0.
    const auto vips = loadVips(vipRow(0, 1, 2, 1, 0) + vipRow(1, 1, 1, 0, 1) + vipRow(2, 2, 2, 1, 3) +
                               vipRow(3, 2, 3, 1, 3) + vipRow(4, 3, 3, 0, 5));

    EXPECT_EQ(vips->maxLevel(), 4);
    EXPECT_EQ(vips->middleTrainLevel(), 2);
    EXPECT_EQ(vips->highTrainLevel(), 4);
    EXPECT_EQ(vips->topTrainLevel(), 0);
    // Level 0 opens the middle wash and the sign-up as well, but counts as "not found yet".
    EXPECT_EQ(vips->middleWashLevel(), 2);
    EXPECT_EQ(vips->highWashLevel(), 3);
    EXPECT_EQ(vips->autoSignGuildWarLevel(), 2);
    EXPECT_EQ(vips->dict().size(), 5u);
}

TEST_F(LadderTablesTest, DerivedLevelsFollowTableOrderNotLevelOrder) {
    // Levels 5 and 3 both have trainOpen 4, and 5 wins because its row comes first, not because it
    // is higher. The middle level needs trainOpen to be exactly 2: the rows with 4 do not count
    // towards it, which leaves level 1.
    const auto vips = loadVips(vipRow(5, 4, 0, 0, 0) + vipRow(3, 4, 0, 0, 0) + vipRow(1, 2, 0, 0, 0));

    EXPECT_EQ(vips->topTrainLevel(), 5);
    EXPECT_EQ(vips->maxLevel(), 5);
    EXPECT_EQ(vips->middleTrainLevel(), 1);
}

TEST_F(LadderTablesTest, FindsTheFirstLevelOfARecruitCount) {
    const auto vips = loadVips(vipRow(4, 0, 0, 0, 3) + vipRow(2, 0, 0, 0, 3) + vipRow(1, 0, 0, 0, 1));

    // Levels 4 and 2 both have the count 3. The lower level is returned although its row comes
    // second, unlike the derived levels above, which follow the table. A count that no row has
    // gives 0.
    EXPECT_EQ(vips->findVIPByOpneRecruit(3), 2);
    EXPECT_EQ(vips->findVIPByOpneRecruit(1), 1);
    EXPECT_EQ(vips->findVIPByOpneRecruit(7), 0);
}

TEST_F(LadderTablesTest, WithoutTheVipTableNoLevelOpensAnything) {
    const auto vips = add<VipConfig>();
    // There is no record for level 0, yet the level getters below answer 0. A 0 from them
    // therefore does not prove that a level 0 exists.
    EXPECT_EQ(vips->getVIPByID(0), nullptr);
    EXPECT_EQ(vips->maxLevel(), 0);
    EXPECT_EQ(vips->middleTrainLevel(), 0);
    EXPECT_EQ(vips->autoSignGuildWarLevel(), 0);
    EXPECT_EQ(vips->findVIPByOpneRecruit(0), 0);
}

// The rows are out of id order so that table order and sorted order can be told apart. Titles 3
// and 4 give a mech that is on file, title 1 gives 0 and title 2 gives 777, which has no record.
constexpr std::string_view kTitles = R"(<titles>
    <title id="3" name="上尉" needHonor="2000" salary="500" giveVexar="101" costMoney="200" buff="500" buyNum="2" tax="5"/>
    <title id="1" name="新兵" needHonor="0" giveVexar="0"/>
    <title id="2" name="中士" needHonor="500" giveVexar="777"/>
    <title id="4" name="少校" needHonor="5000" giveVexar="101"/>
</titles>)";

TEST_F(LadderTablesTest, ReadsATitleWithTheMechItGives) {
    const auto titles = loadTitles(kTitles);

    const auto title = titles->getTitle(3);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->name, "上尉");
    EXPECT_EQ(title->needHonor, 2000);
    EXPECT_EQ(title->salary, 500);
    ASSERT_NE(title->availableVexar, nullptr);
    EXPECT_EQ(title->availableVexar->id, 101u);
    EXPECT_EQ(title->cost, 200);
    EXPECT_EQ(title->buff, 500);
    EXPECT_EQ(title->buyNum, 2);
    EXPECT_EQ(title->tax, 5);
    // A giveVexar of 0 and one that names an unknown mech end the same way, in a null mech on a
    // title that is otherwise usable.
    EXPECT_EQ(titles->getTitle(1)->availableVexar, nullptr);
    EXPECT_EQ(titles->getTitle(2)->availableVexar, nullptr);
    EXPECT_EQ(titles->getTitle(5), nullptr);
    // This list keeps the order of the table; getTitles, tested further down, sorts by id instead.
    EXPECT_EQ(idsOf(titles->vecTitles()), (std::vector<std::int32_t>{3, 1, 2, 4}));
}

TEST_F(LadderTablesTest, ARepeatedTitleIsListedOnceAsTheLaterRowTheLookupGives) {
    testsupport::LogCapture log;
    const auto titles = loadTitles(R"(<titles>
        <title id="1" name="新兵" needHonor="0"/>
        <title id="2" name="中士" needHonor="500"/>
        <title id="1" name="列兵" needHonor="100"/>
    </titles>)");

    // The repeated row adds no third entry. It takes over the slot of the first, so title 1 stays
    // ahead of title 2 but now needs 100 honour. The list and the lookup share that one record,
    // which the pointer comparison below checks.
    EXPECT_EQ(idsOf(titles->vecTitles()), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(titles->vecTitles()[0], titles->getTitle(1)) << "the later row, where the first stood";
    EXPECT_EQ(titles->getTitle(1)->needHonor, 100);
    EXPECT_EQ(idsOf(titles->getTitles(false)), idsOf(titles->vecTitles()));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "\"titleconf\" repeats the id 1"));
}

TEST_F(LadderTablesTest, GivesTheTitleAnHonourReaches) {
    const auto titles = loadTitles(kTitles);
    // The pairs lie on both sides of each threshold. A title is reached at exactly its needHonor,
    // so 1999 still gives title 2 and 2000 gives title 3. Beyond the last threshold the highest
    // title stays.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {0, 1}, {499, 1}, {500, 2}, {1999, 2}, {2000, 3}, {4999, 3}, {5000, 4}, {999999, 4}};
    for (const auto& [honor, id] : cases) {
        const auto title = titles->getTitleByHonor(honor);
        ASSERT_NE(title, nullptr) << honor;
        EXPECT_EQ(title->id, id) << honor;
    }
    // Title 1 needs 0 honour, so a negative value reaches no title and callers get null.
    EXPECT_EQ(titles->getTitleByHonor(-1), nullptr);
}

TEST_F(LadderTablesTest, ListsTheTitlesInIdOrderWithOrWithoutTheirMechs) {
    const auto titles = loadTitles(kTitles);

    // Called without an argument, the list leaves out titles whose mech is null. Title 2 is
    // dropped too, since its 777 found no record. What counts is the mech that was found, not the
    // number in the row.
    EXPECT_EQ(idsOf(titles->getTitles()), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(idsOf(titles->getTitles(false)), (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(LadderTablesTest, WithoutTheTitleTableThereAreNoTitles) {
    // The empty string makes loadTitles file no title table. The mech readers are still added, so
    // the empty answers come from the lack of titles alone.
    const auto titles = loadTitles("");
    EXPECT_EQ(titles->getTitle(1), nullptr);
    EXPECT_EQ(titles->getTitleByHonor(100), nullptr);
    EXPECT_TRUE(titles->getTitles(false).empty());
    EXPECT_TRUE(titles->vecTitles().empty());
}

} // namespace
} // namespace configtest
