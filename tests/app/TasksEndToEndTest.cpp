// The tasks, the new-server activities and the gift codes end to end: the desktop edition logged
// in to the sandbox, whose login pushes the player's tasks and the activities' quotas. The city's
// task badge lights for the finished tasks; its task button opens the task window, whose daily
// tab lists the finished ones first; a claim shows the table's award and moves the row to the end;
// the window is drawn off screen (the shortcuts are TaskWndTest's). The new-server button opens
// its window on the first activity, reached at the player's level, and shows a quota's remainder
// on a goal not reached yet; the reached activity's claim shows its rewards, and the new gift
// lists turn it to "Already Received". The settings' redeem button takes a gift code to the
// server, which grants the sample code and refuses another with its error text.
#include "SandboxClientTest.h"
#include "support/ChildPath.h"
#include "enums/EnumEventType.h"
#include "models/TaskModel.h"
#include "models/vo/NewServerActVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/TaskVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "uis/arena/ArenaWnd.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/task/ExchangeCodeWnd.h"
#include "uis/task/NewServerActWnd.h"
#include "uis/task/TabTask.h"
#include "uis/task/TaskListItemRenderer.h"
#include "uis/task/TaskWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using vexar::EnumEventType;
using vexar::TaskWnd;

// Drives the task window, the new-server window and the code dialog by taps on the logged-in
// client, then checks the screen and the task model. The helpers look windows, rows and captions
// up afresh on each call and answer null, false or "(none)" while something is not up, so a
// runUntil condition can poll them. The listener turns each award event into a line of gifts,
// which is cleared before later claims so that an old award cannot end a new wait. Steps within a
// test build on each other: a window is closed before the city's next button is looked for.
// RedeemCodeLanguagesTest reuses the helpers with the language as its parameter.
class TasksEndToEndTest : public apptest::SandboxClientTest {
protected:
    // Flattens an award into type:count pairs in the vector's order, so that a test compares it as
    // one string: type 2 with count 20, then type 1 with count 500, gives "2:20 1:500".
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            std::string shown;
            for (const auto& reward : (*event.as(EnumEventType::SHOW_VIEWGIFT)).gift->vecGift) {
                shown += (shown.empty() ? "" : " ") + std::to_string(reward->type) + ":" + std::to_string(reward->count);
            }
            // An award with no rewards still adds an entry, an empty string, so a filled gifts
            // tells that an event came and not what it held.
            gifts.push_back(shown);
        });
    }

    // A null pointer, a window off the stage and a hidden one all count as not visible, so the
    // negated check can wait for a window to close whichever way it goes.
    static bool visibleWindow(const std::shared_ptr<platform::DisplayObject>& window) {
        return window && window->stage() && window->visible();
    }
    // The badge is part of the button's up skin, so the search starts there. Null means either no
    // badge or no button on view; a wait for the badge to go out has to ask for the button as
    // well.
    std::shared_ptr<platform::DisplayObject> taskBadge() const {
        const auto button = std::dynamic_pointer_cast<platform::Button>(shown("btntask"));
        return button ? apptest::visibleBelow(button->upSkin(), "notify") : nullptr;
    }
    std::shared_ptr<vexar::TabTask> dailyTab() const {
        const auto window = vexar::cachedWindow<TaskWnd>();
        return window ? window->tab(1) : nullptr;
    }
    // The row is looked up anew each time because a claim reorders the list; a row held from
    // before could show another task.
    std::shared_ptr<vexar::TaskListItemRenderer> firstDailyRow() const {
        const auto tab = dailyTab();
        return tab ? std::dynamic_pointer_cast<vexar::TaskListItemRenderer>(tab->list()->rendererAt(0)) : nullptr;
    }
    std::string firstDailyState() const {
        const auto row = firstDailyRow();
        const auto field = row ? std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(row, "txtState"))
                               : nullptr;
        return field ? field->text() : "(none)";
    }

    // The button has to be visible to be found, so a matching caption also proves that the button
    // is on view. The words are read from its up skin.
    static std::string caption(const std::shared_ptr<platform::DisplayObject>& window, std::string_view name) {
        const auto button = std::dynamic_pointer_cast<platform::Button>(apptest::visibleBelow(window, name));
        const auto field = button ? testsupport::childAs<platform::TextField>(button->upSkin(), "txtname") : nullptr;
        return field ? field->text() : "(none)";
    }

    static std::string text(const std::shared_ptr<platform::DisplayObject>& window, std::string_view name) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(window, name));
        return field ? field->text() : "(none)";
    }

    // The index is the one the tab bar uses too: claimFirstOf taps tabAt(tabIndex) and reads the
    // row of the same index.
    std::shared_ptr<vexar::TaskListItemRenderer> firstRowOf(std::int32_t tabIndex) const {
        const auto window = vexar::cachedWindow<TaskWnd>();
        const auto tab = window ? window->tab(tabIndex) : nullptr;
        return tab ? std::dynamic_pointer_cast<vexar::TaskListItemRenderer>(tab->list()->rendererAt(0)) : nullptr;
    }
    // Claims the finished task at the top of a tab and closes its rewards.
    void claimFirstOf(std::int32_t tabIndex, std::int32_t taskId) {
        // The task window must already be open. A failed ASSERT here leaves only this helper,
        // which is why its callers wrap it in ASSERT_NO_FATAL_FAILURE.
        const auto bar = testsupport::firstOfType<platform::TabBar>(vexar::cachedWindow<TaskWnd>());
        ASSERT_TRUE(bar);
        tap(bar->tabAt(tabIndex));
        // A row can be there before it has a task, and the next line reads the task's id, so both
        // are waited for.
        ASSERT_TRUE(runUntil([&] { return firstRowOf(tabIndex) && firstRowOf(tabIndex)->task(); }));
        // Checked before the tap, since a different task at the top would be claimed in its place
        // and spoil the later steps.
        ASSERT_EQ(firstRowOf(tabIndex)->task()->id, taskId);
        // On a second call gifts still holds the first award, which would end the wait below
        // before the new one arrives.
        gifts.clear();
        tap(firstRowOf(tabIndex)->button());
        ASSERT_TRUE(runUntil([this] { return !gifts.empty(); })) << "task " << taskId << "'s award";
        runFor(300);
        tap(shown("btnok"));
        ASSERT_TRUE(runUntil([] { return !visibleWindow(vexar::cachedWindow<vexar::ViewGiftWnd>()); }));
    }

    // One entry for each award event since the last clear, in order of arrival, so front() is the
    // first award after the clear.
    std::vector<std::string> gifts;
};

// One login carries three parts in order: a daily task's claim, the new-server activities and two
// gift codes. Each later part starts from the city or from the window the part before left open.
TEST_F(TasksEndToEndTest, ClaimATaskFollowItsShortcutAndSeeTheNewServerActivities) {
    logIn();
    waitForTheBag();
    ASSERT_TRUE(runUntil([this] { return taskBadge() != nullptr; })) << "finished tasks wait for their awards";
    tap(shown("btntask"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<TaskWnd>()); }));
    const auto bar = testsupport::firstOfType<platform::TabBar>(vexar::cachedWindow<TaskWnd>());
    ASSERT_TRUE(bar);
    // Three tabs make index 1, tapped next, a valid one.
    ASSERT_EQ(bar->numTabs(), 3);
    tap(bar->tabAt(1));
    ASSERT_TRUE(runUntil([this] { return firstDailyRow() && firstDailyRow()->task(); }));
    EXPECT_EQ(firstDailyRow()->task()->id, 5) << "the finished arena task first";
    runFor(500);
    const auto picture = screenshot("tasks-daily.png");
    ASSERT_TRUE(picture);
    // More than eight colours tells a drawn window from a blank picture; it says nothing about the
    // layout.
    EXPECT_GT(picture->colourCount(), 8u);

    tap(firstDailyRow()->button());
    ASSERT_TRUE(runUntil([this] { return !gifts.empty(); }));
    EXPECT_EQ(gifts.front(), "2:20 1:500") << "energy 20, then silver 500";
    // The list changes after the award event, so this polls. Row and task are both tested for null
    // before the id is read, as either may be missing for a moment.
    ASSERT_TRUE(runUntil([this] { return firstDailyRow() && firstDailyRow()->task() && firstDailyRow()->task()->id != 5; }))
        << "the claimed task moves to the end";

    runFor(300);
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([] { return !visibleWindow(vexar::cachedWindow<vexar::ViewGiftWnd>()); }))
        << "the rewards' OK closes them";
    // Several windows name their close button btnclose, so the search starts from the window that
    // is meant.
    tap(apptest::visibleBelow(vexar::cachedWindow<TaskWnd>(), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return shown("btnnewserver") != nullptr; })) << "back in the city";

    tap(shown("btnnewserver"));
    const auto activities = [] { return vexar::cachedWindow<vexar::NewServerActWnd>(); };
    ASSERT_TRUE(runUntil([&] { return visibleWindow(activities()); }));
    EXPECT_EQ(activities()->selected()->id, 70u) << "the first activity";
    // Two buttons share this role: btnaward shows while the reward can be claimed, and btndisable
    // replaces it with the reason as its caption. One being visible goes with the other being
    // absent.
    EXPECT_EQ(caption(activities(), "btnaward"), "Receive Reward") << "level 10 reached at level 12, not claimed";
    EXPECT_EQ(apptest::visibleBelow(activities(), "btndisable"), nullptr);
    const auto list = activities()->list();
    ASSERT_TRUE(runUntil([&] { return list->rendererAt(1) != nullptr; }));
    tap(list->rendererAt(1));
    ASSERT_TRUE(runUntil([&] { return activities()->selected()->id == 71u; }));
    // The field shows what is left over the total: 100 less the 40 given out is 60.
    EXPECT_EQ(text(activities(), "txtcount"), "60/100") << "40 of the first hundred given out";
    EXPECT_EQ(caption(activities(), "btndisable"), "Terms Not Meet") << "level 20 not reached";
    runFor(500);
    const auto newServer = screenshot("newserver.png");
    ASSERT_TRUE(newServer);
    EXPECT_GT(newServer->colourCount(), 8u);

    // The claim applies to the selected activity, and 71 offers none, so the selection goes back
    // to 70 first.
    tap(list->rendererAt(0));
    ASSERT_TRUE(runUntil([&] { return activities()->selected()->id == 70u; }));
    // The daily task's "2:20 1:500" is still the front entry and would be compared in place of the
    // activity's award.
    gifts.clear();
    tap(apptest::visibleBelow(activities(), "btnaward"));
    ASSERT_TRUE(runUntil([this] { return !gifts.empty(); })) << "the claim's rewards";
    EXPECT_EQ(gifts.front(), "0:100 1:5000 9:5") << "gold, silver and five items";
    // The caption follows the gift lists and not the award event, so it gets its own wait and no
    // order between the two is assumed.
    ASSERT_TRUE(runUntil([&] { return caption(activities(), "btndisable") == "Already Received"; }))
        << "the gift lists name the activity as claimed";
    EXPECT_EQ(apptest::visibleBelow(activities(), "btnaward"), nullptr);
    runFor(300);
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([] { return !visibleWindow(vexar::cachedWindow<vexar::ViewGiftWnd>()); }));
    // Read again once the rewards are closed, to show that the received state outlasts them.
    EXPECT_EQ(caption(activities(), "btndisable"), "Already Received");
    runFor(300);
    ASSERT_TRUE(screenshot("newserver-received.png"));
    tap(apptest::visibleBelow(activities(), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return shown("btnset") != nullptr; }));

    tap(shown("btnset"));
    ASSERT_TRUE(runUntil([this] { return shown("btn1") != nullptr; }));
    tap(shown("btn1"));
    const auto codeWindow = [] { return vexar::cachedWindow<vexar::ExchangeCodeWnd>(); };
    ASSERT_TRUE(runUntil([&] { return visibleWindow(codeWindow()); }));
    gifts.clear();
    type(apptest::visibleBelow(codeWindow(), "txtname"), "AB12cd34EF");
    tap(apptest::visibleBelow(vexar::cachedWindow<vexar::ExchangeCodeWnd>(), "btnok"));
    ASSERT_TRUE(runUntil([this] { return !gifts.empty(); })) << "the sample code's rewards";
    // rfind with position 0 can match only at the start, so this is a prefix test: 50 of type 0
    // and 10000 of type 1 must lead, and further rewards may follow. Without a match the result is
    // npos, and the whole award is printed.
    EXPECT_EQ(gifts.front().rfind("0:50 1:10000", 0), 0u) << gifts.front();

    runFor(300);
    // The code dialog has a btnok too, and it is still open underneath, so the button is sought
    // below the rewards window.
    tap(apptest::visibleBelow(vexar::cachedWindow<vexar::ViewGiftWnd>(), "btnok"));
    ASSERT_TRUE(runUntil([] { return !visibleWindow(vexar::cachedWindow<vexar::ViewGiftWnd>()); }));
    // Both lists are emptied so that the alert and the absence of an award can come only from the
    // second code.
    alerts.clear();
    gifts.clear();
    const auto input = std::dynamic_pointer_cast<platform::TextInput>(apptest::visibleBelow(codeWindow(), "txtname"));
    ASSERT_TRUE(input);
    // Emptied first, so that the second code does not depend on what the first one left in the
    // field.
    input->setText("");
    type(input, "ZZ99yy88XX");
    tap(apptest::visibleBelow(codeWindow(), "btnok"));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "a code never handed out";
    EXPECT_EQ(alerts.front(), "The action failed.") << "the refusal's error text";
    EXPECT_TRUE(gifts.empty());
}

// The task list's change push: with the two finished tasks claimed the badge goes out; the
// sandbox then tells the day's fighting task as finished (4237), which lights it again, and the
// task window lists that task first with its claim.
TEST_F(TasksEndToEndTest, ATaskTheServerTellsAsFinishedLightsTheBadgeAgain) {
    logIn();
    waitForTheBag();
    ASSERT_TRUE(runUntil([this] { return taskBadge() != nullptr; }));
    tap(shown("btntask"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<TaskWnd>()); }));
    // The two finished tasks sit on different tabs, 5 on tab 1 and 102 on tab 2; both must be
    // claimed before the badge can go out.
    ASSERT_NO_FATAL_FAILURE(claimFirstOf(1, 5));
    ASSERT_NO_FATAL_FAILURE(claimFirstOf(2, 102));
    tap(apptest::visibleBelow(vexar::cachedWindow<TaskWnd>(), "btnclose"));
    // The button is asked for as well, because taskBadge() is also null while the button itself is
    // not shown.
    ASSERT_TRUE(runUntil([this] { return shown("btntask") && !taskBadge(); })) << "nothing finished is left to claim";
    EXPECT_FALSE(client->find<vexar::TaskModel>()->hasEndTask());

    // No tap leads to this; the client just runs until the push arrives. It has to follow the wait
    // for the dark badge, or the old badge would satisfy it.
    ASSERT_TRUE(runUntil([this] { return taskBadge() != nullptr; })) << "the pushed finished task lights the badge";
    const auto fighting = client->find<vexar::TaskModel>()->getTask(2);
    ASSERT_TRUE(fighting);
    // State 2 goes with a task whose award can be claimed, as the caption at the end of the test
    // confirms.
    EXPECT_EQ(fighting->state, 2);
    EXPECT_EQ(fighting->taskParam, 5);
    tap(shown("btntask"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<TaskWnd>()); }));
    const auto bar = testsupport::firstOfType<platform::TabBar>(vexar::cachedWindow<TaskWnd>());
    ASSERT_TRUE(bar);
    tap(bar->tabAt(1));
    ASSERT_TRUE(runUntil([this] { return firstRowOf(1) && firstRowOf(1)->task() && firstRowOf(1)->task()->id == 2; }))
        << "the newly finished task heads the daily tab";
    EXPECT_EQ(caption(firstRowOf(1), "btn_pink2"), "Receive Reward");
}

// The redeem dialog in each edition's language: it opens whole on the 960x640 stage, over the
// middle of the settings, with its title in the language and its close button on the stage.
class RedeemCodeLanguagesTest : public TasksEndToEndTest, public testing::WithParamInterface<std::string> {
protected:
    // Tests written with TEST_F for the base fixture are not repeated here; only the TEST_P below
    // runs once per language.
    std::string language() const override { return GetParam(); }
};

TEST_P(RedeemCodeLanguagesTest, TheDialogOpensWholeOnTheStageWithItsTitleInTheLanguage) {
    logIn();
    ASSERT_TRUE(runUntil([this] { return shown("btnset") != nullptr; }));
    tap(shown("btnset"));
    ASSERT_TRUE(runUntil([this] { return shown("btn1") != nullptr; }));
    tap(shown("btn1"));
    const auto dialog = [] { return vexar::cachedWindow<vexar::ExchangeCodeWnd>(); };
    ASSERT_TRUE(runUntil([&] { return visibleWindow(dialog()); }));
    runFor(300);

    const platform::Rect whole = dialog()->getBounds(nullptr);
    // A dialog left unplaced at the origin would still lie within the stage, so the right and
    // bottom limits alone would not notice it.
    EXPECT_GT(whole.x, 100.0) << "not in the top-left corner";
    EXPECT_GT(whole.y, 100.0) << "not in the top-left corner";
    EXPECT_LE(whole.x + whole.width, 960.0);
    EXPECT_LE(whole.y + whole.height, 640.0);
    const auto close = apptest::visibleBelow(dialog(), "btnclose");
    ASSERT_TRUE(close);
    const platform::Rect closeBounds = close->getBounds(nullptr);
    EXPECT_GE(closeBounds.x, 0.0);
    EXPECT_GE(closeBounds.y, 0.0);
    EXPECT_LE(closeBounds.x + closeBounds.width, 960.0);
    const std::map<std::string, std::string> titles{{"en", "Redeem Code"}, {"de", "Code einlösen"}, {"es", "Canjear código"}};
    // at() throws for a language without an entry, so a language added to the suite's values needs
    // its title in this map.
    EXPECT_EQ(text(dialog(), "txttitle"), titles.at(GetParam()));
    const auto shot = screenshot("redeem-code-" + GetParam() + ".png");
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->colourCount(), 8u);
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, RedeemCodeLanguagesTest, testing::Values("en", "de", "es"));

} // namespace
