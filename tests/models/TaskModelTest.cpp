// The task model: no list before the first full one, retiring a daily task in place and any
// other out of the list, the badge that type 12 never lights, and quitting that drops the list.
#include "models/TaskModel.h"

#include "global/NewLoginHooks.h"
#include "models/vo/TaskVO.h"

#include <gtest/gtest.h>

namespace modeltest {
namespace {

using vexar::TaskModel;
using vexar::TaskVO;

// In these tests dailyOrTotal 1 is a daily task and 2 is not; state 2 is finished and 3 is
// awarded.
std::shared_ptr<TaskVO> task(std::int32_t id, std::int32_t dailyOrTotal, std::int32_t type, std::int32_t state) {
    auto made = std::make_shared<TaskVO>();
    made->id = id;
    made->dailyOrTotal = dailyOrTotal;
    made->type = type;
    made->state = state;
    return made;
}

// No list is null rather than an empty list, and removing a task must not create one.
TEST(TaskModelTest, BeforeTheFirstListThereIsNoListAndNoFinishedTask) {
    TaskModel model;
    EXPECT_EQ(model.getCurrentTask(), nullptr);
    EXPECT_FALSE(model.hasEndTask());
    EXPECT_EQ(model.getTask(1), nullptr);
    model.removeTask(1);
    EXPECT_EQ(model.getCurrentTask(), nullptr);
}

// Daily task 5 stays in the list and goes from state 2 to 3, so the size remains 4. Of the two
// tasks with id 101 the first is taken out and the one in state 1 remains. An unknown id changes
// nothing.
TEST(TaskModelTest, RetiringKeepsADailyTaskAwardedAndTakesOutAnyOtherFirstMatchOnly) {
    TaskModel model;
    model.init({task(5, 1, 7, 2), task(101, 2, 103, 2), task(101, 2, 103, 1), task(6, 1, 12, 1)});
    model.removeTask(5);
    ASSERT_EQ(model.getCurrentTask()->size(), 4u);
    EXPECT_EQ(model.getTask(5)->state, 3);
    model.removeTask(101);
    ASSERT_EQ(model.getCurrentTask()->size(), 3u);
    EXPECT_EQ(model.getTask(101)->state, 1) << "only the first of the id leaves";
    EXPECT_EQ((*model.getCurrentTask())[0]->id, 5) << "the others keep their order";
    EXPECT_EQ((*model.getCurrentTask())[2]->id, 6);
    model.removeTask(77);
    EXPECT_EQ(model.getCurrentTask()->size(), 3u);
}

// Both tasks with state 2 are finished; only the type differs, so the badge lights with task 8 and
// not with task 6.
TEST(TaskModelTest, AFinishedTaskOfType12NeverLightsTheBadge) {
    TaskModel model;
    model.init({task(6, 1, 12, 2), task(5, 1, 7, 1)});
    EXPECT_FALSE(model.hasEndTask());
    model.addTask(task(8, 1, 7, 2));
    EXPECT_TRUE(model.hasEndTask());
}

TEST(TaskModelTest, AddingBeforeTheFirstListStartsOne) {
    TaskModel model;
    model.addTask(task(101, 2, 103, 1));
    ASSERT_NE(model.getCurrentTask(), nullptr);
    EXPECT_EQ(model.getCurrentTask()->size(), 1u);
}

TEST(TaskModelTest, QuittingTheGameDropsTheList) {
    TaskModel model;
    model.init({task(5, 1, 7, 2)});
    // The model is not called directly: it must have registered itself with the hooks for its list
    // to be dropped here.
    vexar::NewLoginHooks::runAll();
    EXPECT_EQ(model.getCurrentTask(), nullptr) << "a new account's badge shows none of the old tasks";
    EXPECT_FALSE(model.hasEndTask());
}

} // namespace
} // namespace modeltest
