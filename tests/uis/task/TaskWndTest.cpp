// The task window in the whole client over the sample task table and layouts, filled by the
// server's task list: its tabs, what each lists and in which order, what a row shows (texts,
// state, badge, button), the claim and the shortcuts with their checks, the tutorial's daily
// tab, closing and returning, and the refresh on a task's change.
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "enums/EnumEquip.h"
#include "global/GlobalVar.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TaskVO.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/List.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/ToggleButton.h"
#include "protocol/task.pb.h"
#include "services/ids/MineIds.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/SwfHelper.h"
#include "uis/task/TabTask.h"
#include "uis/task/TaskListItemRenderer.h"
#include "uis/task/TaskWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tasktest {
namespace {

using vexar::EnumEventType;
using vexar::TaskWnd;
using Bytes = std::vector<std::uint8_t>;

// 2026-12-28 18:10 UTC: the western task hour 13, inside the noon energy's span.
constexpr double AT_NOON_SPAN = 1798416000 + 18 * 3600 + 600;

// Opens the task window in a running client whose clock, player level and task list are fixed
// beforehand, so that tabs, rows and shortcuts give known results. Tests move between tabs, look
// up rows by task id and fire their buttons, then compare the drawn texts or the events noted in
// raised. The log is emptied at the end of each opening, so it holds what the test itself caused.
// Rows are created on demand and redrawn on changes, so a test fetches a row again after each
// change.
class TaskWndTest : public testsupport::GameServerMessages {
protected:
    void SetUp() override {
        // The hook must be in place before the base set-up, because that is what starts the client
        // and hands over the container. Set any later, it would not run for this start.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        // Time and level are fixed before the task list arrives: task hour 13 decides which energy
        // tasks are listed, and level 30 is above the limits of the shortcuts tested below.
        vexar::GlobalVar::g_ServerTime = AT_NOON_SPAN;
        player->level = 30;
        fillTasks();
    }

    // Heard before the commands run, which give pooled records back.
    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            raised.push_back("SHOW_ALERT " + (*event.as(EnumEventType::SHOW_ALERT))->message);
        });
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::LOADGROUP);
            // Notes the group together with the event waiting behind it, so one entry such as
            // "LOADGROUP arenagroup SHOW_ARENA" proves both what is loaded and what opens
            // afterwards.
            raised.push_back("LOADGROUP " + request->groupName + " " + request->evtAfterLoading.type());
        });
        // These events are noted by type alone. The mine request's type is its message number,
        // which is why tests expect the entry "4275".
        for (const auto* name : {EnumEventType::NEXT_GUIDE.name(), vexar::EnumProto::U2CHANEL_NMID_Mine_Req.name(),
                                 EnumEventType::SHOW_STUDIO.name()}) {
            events.addEventListener(name, [this](const platform::Event& event) { raised.push_back(event.type); });
        }
    }
    void fillTasks() {
        protocol::Channel2U_AllTask list;
        // Each entry is id, state, progress. State 2 (5, 6 and 102) is finished and 1 is under
        // way. Daily tasks 1, 4 and 8 are deliberately not sent, yet the window lists them.
        for (const auto& [id, state, progress] : std::vector<std::tuple<int, int, int>>{
                 {201, 1, 0}, {202, 1, 0}, {101, 1, 12}, {102, 2, 5}, {2, 1, 2}, {3, 1, 0}, {5, 2, 3},
                 {6, 2, 1}, {7, 1, 0}, {9, 1, 0}, {10, 1, 0}}) {
            auto* record = list.add_vtasks();
            record->set_ntaskid(id);
            record->set_ntaskstate(state);
            record->set_ntaskparam(progress);
        }
        receive(4224, list);
    }

    // As the city's task button: "pilotgroup" loaded, then the window.
    void open() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("pilotgroup", platform::DeferredEvent(EnumEventType::SHOW_TASK));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage(); }));
        client.runFrame(100);
        // Drops the load request that opened the window, which the listener has noted as well;
        // otherwise every expected list would have to begin with it.
        raised.clear();
    }
    std::shared_ptr<TaskWnd> window() const { return vexar::cachedWindow<TaskWnd>(); }
    void showTab(std::int32_t index) {
        window()->navicatTo(std::to_string(index));
        client.runFrame(100);
    }
    // Returns the ids in the panel's own order, so comparing them checks the sorting as well as
    // the filter. The tab has to exist, since its pointer is used without a check.
    std::vector<std::int32_t> listed(std::int32_t tab) const {
        std::vector<std::int32_t> ids;
        for (const auto& task : window()->tab(tab)->tasks()) {
            ids.push_back(task->id);
        }
        return ids;
    }
    // The row of the shown daily tab that shows the task.
    std::shared_ptr<vexar::TaskListItemRenderer> row(std::int32_t tab, std::int32_t id) {
        const auto& panel = window()->tab(tab);
        const auto& tasks = panel->tasks();
        for (std::size_t at = 0; at < tasks.size(); ++at) {
            if (tasks[at]->id == id) {
                // Rows exist only while in view: scroll the row's place into it.
                const auto index = static_cast<std::int32_t>(at);
                if (!panel->list()->rendererAt(index)) {
                    // A row's place is its index times row height plus gap; the frame that follows
                    // lets the list create the row there. Without it the second lookup would still
                    // find nothing.
                    panel->list()->setVerticalScrollPosition(at * (vexar::TaskListItemRenderer::ROW_HEIGHT +
                                                                   vexar::TabTask::ROW_GAP));
                    client.runFrame();
                }
                return std::dynamic_pointer_cast<vexar::TaskListItemRenderer>(panel->list()->rendererAt(index));
            }
        }
        // A task that the tab does not list gives null, which callers check before they read the
        // row.
        return nullptr;
    }
    // Row texts lie under the row's second child. A missing part returns its own name in brackets,
    // so a failed comparison says which field was absent.
    static std::string text(const std::shared_ptr<vexar::TaskListItemRenderer>& shown, const char* part) {
        const auto field = testsupport::childAs<platform::TextField>(shown->getChildAt(1), part);
        return field ? field->text() : "(no " + std::string(part) + ")";
    }
    static std::string caption(const std::shared_ptr<platform::Button>& button) {
        if (!button) {
            return "(no button)";
        }
        const auto field = testsupport::childAs<platform::TextField>(button->upSkin(), "txtname");
        return field ? field->text() : "(no caption)";
    }
    // Fires the button's signal directly, so the row need not be hit by a pointer. A row without a
    // button fails the assertion here, and the calling test then goes on.
    void press(const std::shared_ptr<vexar::TaskListItemRenderer>& shown) {
        ASSERT_TRUE(shown && shown->button());
        shown->button()->triggered.dispatch(*shown->button());
        client.runFrame();
    }

    std::vector<std::string> raised;
};

TEST_F(TaskWndTest, ThreeTabsListTheirKindsWithTheFinishedFirst) {
    open();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->getCurrTab(), 0);
    EXPECT_EQ(listed(0), (std::vector<std::int32_t>{201, 202}));
    showTab(1);
    // Tasks 5 and 6 are finished, 2, 3, 9 and 10 are under way, and the unsent 1, 4 and 8 come
    // last. Task 7 was sent but is missing, because its listing starts at task hour 14 and the
    // clock gives 13.
    EXPECT_EQ(listed(1), (std::vector<std::int32_t>{5, 6, 2, 3, 9, 10, 1, 4, 8}))
        << "finished first, claimed last; the evening energy not before task hour 14";
    showTab(2);
    // Task 102 was sent after 101 but is finished, so it moves ahead.
    EXPECT_EQ(listed(2), (std::vector<std::int32_t>{102, 101}));
}

TEST_F(TaskWndTest, TheTabsNameTheirKindsInWholeWords) {
    open();
    const auto bar = testsupport::firstOfType<platform::TabBar>(window());
    ASSERT_TRUE(bar);
    std::vector<std::string> captions;
    for (int index = 0; index < bar->numTabs(); ++index) {
        // The caption is part of the tab's skin and not of the tab itself, so it is read from the
        // default skin.
        const auto skin = bar->tabAt(index)->defaultSkin();
        const auto name = testsupport::childAs<platform::TextField>(skin, "txtname");
        captions.push_back(name ? name->text() : "(no caption)");
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Main Storyline", "Daily", "Achievements"}));
}

// Covers one row of each kind. A daily task under way has a button but no state text, and an
// achievement under way is the reverse: "In Progress" and no button. The drill's 2/5 comes from
// the progress of 2 in the sent list.
TEST_F(TaskWndTest, ARowShowsItsProgressStateBadgeAndButton) {
    open();
    showTab(1);
    const auto drill = row(1, 2);
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(text(drill, "_txtName"), "Campaign Drill");
    EXPECT_EQ(text(drill, "_txtProgress"), "Progress: 2/5");
    EXPECT_EQ(text(drill, "_txtTotal"), "5");
    EXPECT_EQ(text(drill, "txtState"), "") << "an active daily task shows no state";
    EXPECT_EQ(caption(drill->button()), "Go to");
    ASSERT_NE(drill->badge(), nullptr);
    EXPECT_EQ(drill->badge()->name(), "spr_silver") << "100 experience and 2000 silver: the silver";
    const auto amount = testsupport::childAs<platform::TextField>(drill->badge(), "txtnum");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "2000");

    const auto arena = row(1, 5);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(caption(arena->button()), "Receive Reward");
    const auto noon = row(1, 6);
    ASSERT_NE(noon, nullptr);
    // Although the server sent this task as finished, its progress text also depends on the clock:
    // 18:10 UTC less five hours is 13:10, inside the span. The next test moves only the clock and
    // gets 0/1.
    EXPECT_EQ(text(noon, "_txtProgress"), "1/1") << "task hour 13 lies in 12 to 14";
    EXPECT_EQ(text(noon, "_txtTotal"), "");

    showTab(2);
    const auto total = row(2, 101);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(text(total, "txtState"), "In Progress");
    EXPECT_EQ(total->button(), nullptr);
    showTab(0);
    const auto story = row(0, 201);
    ASSERT_NE(story, nullptr);
    // The field has to be found before its visibility is checked: it is present in the row but
    // hidden, which a missing field could not show.
    const auto progress = testsupport::childAs<platform::TextField>(story->getChildAt(1), "_txtProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->visible()) << "the storyline shows no progress";
}

TEST_F(TaskWndTest, TheNoonEnergyOutsideItsHoursShowsNotTimeYetAndNoButton) {
    // One hour and forty minutes before 18:10 is 16:30 UTC, task hour 11, one hour short of the
    // span. The clock is set before opening so that the rows are first drawn with it.
    vexar::GlobalVar::g_ServerTime = AT_NOON_SPAN - 100 * 60;
    open();
    showTab(1);
    const auto noon = row(1, 6);
    ASSERT_NE(noon, nullptr);
    EXPECT_EQ(text(noon, "_txtProgress"), "0/1");
    EXPECT_EQ(text(noon, "txtState"), "Not Time Yet");
    EXPECT_EQ(noon->button(), nullptr);
}

TEST_F(TaskWndTest, AClaimSendsTheTasksIdAndItsAnswerRedrawsTheRowAsFinished) {
    open();
    showTab(1);
    // Called only to take away the bytes sent while starting and opening, so that the later call
    // returns the claim alone.
    sentBytes();
    press(row(1, 5));
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0x88, 0x10, 0x08, 0x0A}));
    protocol::Channel2U_TaskAward award;
    award.set_nret(0);
    award.set_ntaskid(5);
    receive(4233, award);
    client.runFrame(100);
    // The row is looked up again because the answer changes the task's state, and claimed tasks
    // sort to the end; the earlier pointer may no longer show task 5.
    const auto arena = row(1, 5);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(text(arena, "txtState"), "Finished");
    EXPECT_EQ(arena->button(), nullptr);
}

// The level is read when the button is pressed, not when the row is drawn: the same window refuses
// at 19 and sends the mine request at 20. The limit is therefore inclusive.
TEST_F(TaskWndTest, TheMineShortcutOpensExactlyFromLevel20) {
    open();
    showTab(1);
    player->level = 19;
    press(row(1, 9));
    EXPECT_EQ(raised, std::vector<std::string>{"SHOW_ALERT Commander reaches Lv20 to activate"});
    raised.clear();
    showTab(1);
    player->level = 20;
    press(row(1, 9));
    EXPECT_EQ(raised, std::vector<std::string>{"4275"});
}

TEST_F(TaskWndTest, TheStrengtheningShortcutWithoutEquipmentSaysSoInTheEditionsLanguage) {
    open();
    showTab(1);
    // Empties the player's list of all equipment so that the shortcut has nothing to strengthen
    // and answers with the alert instead of opening anything.
    player->equipVec[vexar::EnumEquip::ALL].clear();
    press(row(1, 3));
    // The language is global and would carry over into later tests, so it is put back before the
    // results are compared. The open window is not rebuilt in between, which shows that the
    // alert's text is chosen at the moment of the press.
    const std::string saved = vexar::GlobalConfig::g_language;
    vexar::GlobalConfig::g_language = "cn_s";
    press(row(1, 3));
    vexar::GlobalConfig::g_language = saved;
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT You have no equipment to reinforce yet",
                                                "SHOW_ALERT 你还没有可以强化的装备"}));
}

// Levels rise between presses so that each limit is met from the right side. At 11 the mine is
// refused while task 10 still opens its studio; at 12 the campaign opens, and at 20 the mine does.
TEST_F(TaskWndTest, TheArenaShortcutWaitsForLevel12AndTheMinesForLevel20) {
    open();
    showTab(1);
    player->level = 11;
    press(row(1, 9));
    press(row(1, 10));
    player->level = 12;
    press(row(1, 2));
    player->level = 20;
    press(row(1, 9));
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT Commander reaches Lv20 to activate", "SHOW_STUDIO",
                                                "LOADGROUP transcriptgroup SHOW_TRANSCRIPT", "4275"}));
    raised.clear();
    showTab(1);
    // The arena's daily task under way again.
    protocol::Channel2U_TaskInfo info;
    // Task 5 came as finished, so its button would claim the reward. State 1 turns the button back
    // into the arena shortcut, which is what the two presses at levels 11 and 12 need.
    info.mutable_ttask()->set_ntaskid(5);
    info.mutable_ttask()->set_ntaskstate(1);
    info.mutable_ttask()->set_ntaskparam(1);
    receive(4237, info);
    client.runFrame(100);
    raised.clear();
    player->level = 11;
    press(row(1, 5));
    player->level = 12;
    press(row(1, 5));
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT Arena is only available for Lv12 players or above",
                                                "LOADGROUP arenagroup SHOW_ARENA"}));
}

TEST_F(TaskWndTest, TheDailyTabMovesTheTutorialOnOnlyAtItsStep) {
    open();
    player->freshtask = 34;
    showTab(1);
    EXPECT_TRUE(raised.empty());
    player->freshtask = 35;
    // The daily tab is already showing, so this second call also proves that choosing it again is
    // enough to move the tutorial on; no real change of tab is needed.
    showTab(1);
    EXPECT_EQ(raised, std::vector<std::string>{"NEXT_GUIDE"});
}

TEST_F(TaskWndTest, CloseLeadsToTheCityAndReturnKeepsTheWindowForReuse) {
    open();
    // Tab 2 is chosen because a fresh window starts on tab 0, so a rebuilt or reset window could
    // not pass the check after reopening.
    showTab(2);
    const auto shown = window();
    const auto close = testsupport::childAs<platform::Button>(shown, "btnreturn");
    ASSERT_NE(close, nullptr);
    shown->onClick(*close);
    client.runFrame();
    EXPECT_EQ(vexar::cachedWindow<TaskWnd>(), shown) << "kept";
    raised.clear();
    open();
    EXPECT_EQ(window(), shown);
    EXPECT_EQ(window()->getCurrTab(), 2) << "it reopens on the tab it showed";
    const auto closeButton = testsupport::childAs<platform::Button>(window(), "btnclose");
    ASSERT_NE(closeButton, nullptr);
    window()->onClick(*closeButton);
    client.runFrame();
    // The order counts: the tutorial step is raised before the request that loads the city.
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "LOADGROUP citygroup SHOW_CITY"}));
}

class TaskWndAuditTest : public TaskWndTest {
protected:
    // Set in the constructor because the test framework runs it before SetUp, and SetUp starts the
    // client. The flag is thus already in place when the window and its tabs are built.
    TaskWndAuditTest() { client.audit = true; }
};

TEST_F(TaskWndAuditTest, TheStoreReviewHasNoTotalTabAndNeverListsTask8) {
    open();
    EXPECT_NE(window()->tab(1), nullptr);
    EXPECT_EQ(window()->tab(2), nullptr) << "two tabs";
    showTab(1);
    const auto daily = listed(1);
    EXPECT_EQ(std::count(daily.begin(), daily.end(), 8), 0);
    // Task 5 must still be there, or an empty daily tab would pass the check for the missing task
    // 8.
    EXPECT_EQ(std::count(daily.begin(), daily.end(), 5), 1);
}

} // namespace
} // namespace tasktest
