// The task messages in the whole client over the sample task table: the full list that puts the
// reported tasks first and every daily task behind them, new tasks, a task's progress, and the
// claim with its frame, its award from the table and its refusal.
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "models/TaskModel.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/TaskVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/task.pb.h"
#include "services/ids/TaskIds.h"
#include "support/LogCapture.h"
#include "support/client/GameServerMessages.h"
#include "uis/common/ViewGiftParam.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace tasktest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;
// Id, state, progress.
using Report = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

// One record layout serves the full list, the new tasks and the progress message, so the three
// builders below share this.
void fill(protocol::msgTask& record, const Report& report) {
    record.set_ntaskid(std::get<0>(report));
    record.set_ntaskstate(std::get<1>(report));
    record.set_ntaskparam(std::get<2>(report));
}

// The reports keep their order, and repeated ids aren't merged, which lets a test send the same
// task twice.
protocol::Channel2U_AllTask allOf(std::initializer_list<Report> reports) {
    protocol::Channel2U_AllTask list;
    for (const auto& report : reports) {
        fill(*list.add_vtasks(), report);
    }
    return list;
}

// The first argument names a task to be retired, with 0 for none; the reports are the tasks to
// add.
protocol::Channel2U_NewTasks newOf(std::int32_t finished, std::initializer_list<Report> reports) {
    protocol::Channel2U_NewTasks tasks;
    tasks.set_nfinishtaskid(finished);
    for (const auto& report : reports) {
        fill(*tasks.add_vtasks(), report);
    }
    return tasks;
}

protocol::Channel2U_TaskInfo infoOf(const Report& report) {
    protocol::Channel2U_TaskInfo info;
    fill(*info.mutable_ttask(), report);
    return info;
}

// The answer carries a result and a task id but no rewards, which is why the client must take them
// from its table.
protocol::Channel2U_TaskAward awardOf(std::int32_t result, std::int32_t task) {
    protocol::Channel2U_TaskAward award;
    award.set_nret(result);
    award.set_ntaskid(task);
    return award;
}

// Besides the event names, the values of UPDATE_TASK and SHOW_VIEWGIFT are kept: which task record
// an update carries and which rewards are shown can't be read from the names.
class TaskMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_WAIT.name(),   EnumEventType::REMOVE_WAIT.name(),
                EnumEventType::ERROR_CODE.name(),  EnumEventType::UPDATE_TASK.name(),
                EnumEventType::TASK_FINISH.name(), EnumEventType::SHOW_VIEWGIFT.name()};
    }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        tasks = client.container()->find<vexar::TaskModel>();
        ASSERT_NE(tasks, nullptr);
        dispatcher().addEventListener(EnumEventType::UPDATE_TASK.name(), [this](const platform::Event& event) {
            // The outer pointer belongs to the event, the stored one is the shared task record,
            // and that may be null when a task has left the list.
            updated.push_back(*event.as(EnumEventType::UPDATE_TASK));
        });
        dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            gifts.push_back(*event.as(EnumEventType::SHOW_VIEWGIFT));
        });
    }

    // Needs a list: getCurrentTask is null after quitting, so a test that may have none checks
    // that first.
    std::vector<std::int32_t> ids() {
        std::vector<std::int32_t> listed;
        for (const auto& task : *tasks->getCurrentTask()) {
            listed.push_back(task->id);
        }
        return listed;
    }

    std::shared_ptr<vexar::TaskModel> tasks;
    std::vector<std::shared_ptr<vexar::TaskVO>> updated;
    std::vector<vexar::ViewGiftParam> gifts;
};

// The sample table's daily tasks in id order.
const std::vector<std::int32_t> kDaily = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST_F(TaskMessagesTest, TheFullListPutsTheReportedTasksFirstAndEveryDailyTaskBehindThem) {
    testsupport::LogCapture log;
    // Task 5 is reported twice, task 999 isn't in the table, and the daily tasks other than 5
    // aren't mentioned.
    receive(4224, allOf({{201, 1, 0}, {5, 1, 2}, {999, 2, 0}, {102, 1, 3}, {5, 2, 3}}));
    // The reported daily task 5 doesn't move to the front; it keeps its place among the daily
    // ones. The list is therefore 201 and 102 in reported order, followed by 1 to 10, twelve
    // entries in all.
    std::vector<std::int32_t> expected = {201, 102};
    expected.insert(expected.end(), kDaily.begin(), kDaily.end());
    EXPECT_EQ(ids(), expected) << "an id the table lacks is skipped";
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "task 999"));
    const auto arena = tasks->getTask(5);
    EXPECT_EQ(arena->state, 2) << "the later report of the same task holds";
    EXPECT_EQ(arena->taskParam, 3);
    // Task 2 wasn't reported, so its state and progress are filled in by the client.
    const auto drill = tasks->getTask(2);
    EXPECT_EQ(drill->state, 3) << "a daily task left out counts as claimed";
    EXPECT_EQ(drill->taskParam, 5) << "with a full progress";
    EXPECT_EQ(events(), std::vector<std::string>{"TASK_FINISH"}) << "a task waits for its award; no update";
}

TEST_F(TaskMessagesTest, AListWhoseOnlyFinishedTaskIsOfType12RaisesNothing) {
    // Task 7 has state 2, which for task 5 in the test above raised TASK_FINISH; here the type of
    // the task prevents it. Task 101 is still in state 1.
    receive(4224, allOf({{7, 2, 1}, {101, 1, 0}}));
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(tasks->hasEndTask());
}

TEST_F(TaskMessagesTest, NewTasksAppendAndRaiseOneUpdateARetirementAloneRaisesNothing) {
    receive(4224, allOf({{101, 2, 50}}));
    // Reads and discards the events of the full list, so the next comparison sees the new tasks
    // alone.
    events();
    receive(4231, newOf(0, {{102, 1, 0}, {103, 1, 4}}));
    EXPECT_EQ(ids().back(), 103);
    // Task 101 and the ten daily tasks make 11, and the two new ones bring it to 13.
    EXPECT_EQ(ids().size(), 13u);
    EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_TASK"});
    // The message retires 101 and brings nothing new, so the list shrinks without an event.
    receive(4231, newOf(101, {}));
    EXPECT_EQ(tasks->getTask(101), nullptr) << "a total task leaves";
    EXPECT_TRUE(events().empty());
}

TEST_F(TaskMessagesTest, NewTasksBeforeTheFullListStartAList) {
    // No full list has come yet. The new task makes a list of its own, and the daily tasks aren't
    // added to it.
    receive(4231, newOf(0, {{101, 1, 2}}));
    ASSERT_NE(tasks->getCurrentTask(), nullptr);
    EXPECT_EQ(ids(), std::vector<std::int32_t>{101});
}

TEST_F(TaskMessagesTest, ATaskFinishingRaisesItsUpdateAndThenTheFinish) {
    receive(4224, allOf({{5, 1, 2}}));
    events();
    // Moves task 5 from state 1 with progress 2 to state 2 with progress 3, which is the step that
    // counts as finishing.
    receive(4237, infoOf({5, 2, 3}));
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_TASK", "TASK_FINISH"}));
    ASSERT_EQ(updated.size(), 1u);
    // The event carries the very record that is in the list, not a copy, so a receiver sees later
    // changes to it as well.
    EXPECT_EQ(updated[0], tasks->getTask(5));
    EXPECT_EQ(updated[0]->taskParam, 3);
    EXPECT_TRUE(tasks->hasEndTask());
    receive(4237, infoOf({777, 2, 1}));
    EXPECT_TRUE(events().empty()) << "a task not in the list is ignored";
}

TEST_F(TaskMessagesTest, AClaimLeavesAsItsFrameBehindTheWaitWindow) {
    raise(EnumProto::U2CHANEL_NMID_GetTaskAward, 5);
    // The length 4 is 2 bytes of id and 2 of body. 0x88 0x10 is 0x1088 = 4232, low byte first;
    // 0x08 is the tag of field 1, and 0x0A = 10 is the zigzag form of 5.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0x88, 0x10, 0x08, 0x0A}));
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_WAIT"});
}

TEST_F(TaskMessagesTest, AGrantedClaimShowsTheTablesAwardAndKeepsADailyTaskAwarded) {
    receive(4224, allOf({{5, 2, 3}, {101, 2, 50}}));
    events();
    // Empties the recorded updates along with the events, so the sizes below count from the claim.
    updated.clear();
    // The claim takes task 5 from state 2 to 3, and the update is raised before the gift window is
    // asked for. The task is a daily one, so it stays in the list.
    receive(4233, awardOf(0, 5));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_TASK", "SHOW_VIEWGIFT"}));
    ASSERT_EQ(updated.size(), 1u);
    ASSERT_NE(updated[0], nullptr);
    EXPECT_EQ(updated[0]->state, 3);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].title, "Receive Item");
    const auto& rewards = gifts[0].gift->vecGift;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->type, vexar::EnumGiftType::ENERGY);
    EXPECT_EQ(rewards[0]->count, 20);
    EXPECT_EQ(rewards[1]->type, vexar::EnumGiftType::SILVER);
    EXPECT_EQ(rewards[1]->count, 500);

    // Task 101 isn't among the daily tasks, so the claim removes it.
    receive(4233, awardOf(0, 101));
    EXPECT_EQ(tasks->getTask(101), nullptr) << "a total task leaves the list";
    ASSERT_EQ(updated.size(), 2u);
    // With the task gone there is no record to pass on, so the update carries null and a receiver
    // has to allow for that.
    EXPECT_EQ(updated[1], nullptr);
}

TEST_F(TaskMessagesTest, ARefusedClaimShowsItsCodeAndChangesNoTask) {
    receive(4224, allOf({{5, 2, 3}}));
    events();
    // Task 5 is finished and could be claimed, so the result 11 alone stops it: the state stays 2
    // and no award is shown.
    receive(4233, awardOf(11, 5));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(tasks->getTask(5)->state, 2);
}

TEST_F(TaskMessagesTest, QuittingDropsTheListSoTheNextAccountStartsWithoutOne) {
    receive(4224, allOf({{5, 2, 3}}));
    raise(EnumEventType::QUIT_GAME, false);
    // The list is gone, not just empty, as it was before the first message of a login.
    EXPECT_EQ(tasks->getCurrentTask(), nullptr);
    // The question for finished tasks has to work without a list, too.
    EXPECT_FALSE(tasks->hasEndTask());
}

} // namespace
} // namespace tasktest
