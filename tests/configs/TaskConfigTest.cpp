// The task table: a parameter pair split into param1 and param2 after the description took 0 for
// "$1", the texts of the current language, the line breaks, the store review's stage names, the
// award and icon, and an empty table without the file.
#include "configs/TaskConfig.h"

#include "TableTest.h"
#include "models/vo/TaskBaseVO.h"

#include <gtest/gtest.h>
#include <string>

namespace configtest {
namespace {

using vexar::TaskConfig;

constexpr std::string_view kTasks = R"(<tasks>
  <task id="6" preid="0" dailyOrTotal="1" type2="12" level="1" param1="18,20" addEnergy="30"
        name="晚间" enName="Evening" geName="Abend" desc="第$1次" enDesc="Take $1" geDesc="$1 nehmen"/>
  <task id="2" preid="4" dailyOrTotal="1" type2="2" level="3" param1="5" addExp="100" addSilver="2000"
        name="战役" enName="Drill" desc="进行$1场\每日" enDesc="Fight $1\Daily"/>
  <task id="9" dailyOrTotal="2" type2="103" param1="1,2,3"/>
  <task id="202" dailyOrTotal="2" type2="202" level="10" param1="12" desc="通关精英关卡2-4" enDesc="Clear elite 2-4"/>
  <task id="203" dailyOrTotal="2" type2="203" param1="7" desc="通关传奇"/>
  <task id="11" dailyOrTotal="1" type2="1" param1="3" desc="登录-今天"/>
</tasks>)";

class TaskConfigTest : public TableTest {
protected:
    std::shared_ptr<TaskConfig> load() {
        table(TaskConfig::LOADER, kTasks);
        return add<TaskConfig>();
    }
};

TEST_F(TaskConfigTest, APairSplitsIntoBothParametersAndTheDescriptionTookNoneOfIt) {
    const auto tasks = load();
    const auto evening = tasks->getTaskByID(6);
    ASSERT_NE(evening, nullptr);
    EXPECT_EQ(evening->param1, 18);
    EXPECT_EQ(evening->param2, 20);
    EXPECT_EQ(evening->desc, "第0次") << "the pair reads as no number for $1";
    const auto drill = tasks->getTaskByID(2);
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->param1, 5);
    EXPECT_EQ(drill->param2, 0);
    EXPECT_EQ(drill->desc, "进行5场\n每日") << "$1 filled, the backslash a line break";
    const auto three = tasks->getTaskByID(9);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->param1, 0) << "three numbers are no pair";
    EXPECT_EQ(three->param2, 0);
}

TEST_F(TaskConfigTest, EveryFieldOfARowIsRead) {
    const auto drill = load()->getTaskByID(2);
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->id, 2);
    EXPECT_EQ(drill->preid, 4);
    EXPECT_EQ(drill->dailyOrTotal, 1);
    EXPECT_EQ(drill->type, 2);
    EXPECT_EQ(drill->level, 3);
    EXPECT_EQ(drill->name, "战役");
    EXPECT_EQ(drill->addExp, 100);
    EXPECT_EQ(drill->addSilver, 2000);
    EXPECT_EQ(drill->addGold, 0);
    EXPECT_EQ(drill->addEnergy, 0);
    EXPECT_EQ(drill->url, url("res/task/task2.png")) << "tasks of one type share their icon";
}

TEST_F(TaskConfigTest, TheTextsFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* name;
        const char* desc;
    };
    for (const Case& c : {Case{"cn_s", "晚间", "第0次"}, Case{"en", "Evening", "Take 0"}, Case{"de", "Abend", "0 nehmen"},
                          Case{"es", "", ""}}) {
        reset();
        setLanguage(c.language);
        const auto evening = load()->getTaskByID(6);
        ASSERT_NE(evening, nullptr) << c.language;
        EXPECT_EQ(evening->name, c.name) << c.language;
        EXPECT_EQ(evening->desc, c.desc) << c.language << ": a missing text is empty, never another language's";
    }
}

TEST_F(TaskConfigTest, TheStoreReviewNamesAStorylineStageByItsNumber) {
    setReview(true);
    const auto tasks = load();
    EXPECT_EQ(tasks->getTaskByID(202)->desc, "通关精英关卡2-关卡12");
    EXPECT_EQ(tasks->getTaskByID(203)->desc, "关卡7") << "no hyphen: nothing of the text is kept";
    EXPECT_EQ(tasks->getTaskByID(11)->desc, "登录-今天") << "a daily task keeps its text";
}

TEST_F(TaskConfigTest, WithoutTheFileTheTableIsEmpty) {
    const auto tasks = add<TaskConfig>();
    EXPECT_TRUE(tasks->dict.empty());
    EXPECT_EQ(tasks->getTaskByID(2), nullptr);
}

} // namespace
} // namespace configtest
