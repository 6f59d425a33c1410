// The window's alerts: put to the player in a dialog on the next frame and answered with the
// player's choice; where no dialog can be shown, drawn as the game's own box in the window, which
// waits for a tap on one of its buttons (the back key takes the last, the cancel) and shows alerts
// raised meanwhile one after the other; nothing asked once the window is gone.
#include "app/AlertDialog.h"
#include "app/WindowAlertBox.h"
#include "app/WindowShell.h"
#include "platform/app/Application.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "support/ChildPath.h"
#include "soak/StageTouch.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace vexar {
namespace {

// Answers every alert with the button given, or with nothing (no dialog could be shown).
struct DialogStandIn final : AlertDialog {
    // The alert is recorded before the answer is returned, so a refusal still shows up in asked.
    std::optional<std::int32_t> ask(const platform::NativeAlert& alert) override {
        asked.push_back(alert);
        return answer;
    }
    // Empty until a test sets it. A test that leaves it unset therefore sends every alert on to
    // the window's own box.
    std::optional<std::int32_t> answer;
    std::vector<platform::NativeAlert> asked;
};

class WindowShellTest : public testing::Test {
protected:
    void showQuitQuestion(WindowShell& shell) {
        shell.showAlert({"Vexar", "Confirm to quit the game?", {"OK", "Cancel"}},
                        [this](std::int32_t button) { answers.push_back(button); });
    }

    // Builds the child's name from the box name and the button's position in the alert, so index 1
    // looks for the name ending in ".btn1". The result is null when the box has no such button,
    // which the tests use to check how many there are.
    std::shared_ptr<platform::Button> boxButton(std::int32_t index) {
        return testsupport::childAs<platform::Button>(box.stage().shared_from_this(),
                                                      std::string(WindowAlertBox::BOX_NAME) + ".btn" +
                                                          std::to_string(index));
    }

    platform::ManualClock clock;
    platform::Application app{clock};
    DialogStandIn dialog;
    // The stage last handed over by the box: its own stage while an alert shows, null once the
    // last one is answered. It is declared before the box because the box's callback writes to it.
    platform::Stage* presented = nullptr;
    WindowAlertBox box{{960, 640}, [this](platform::Stage* stage) { presented = stage; }};
    std::vector<std::int32_t> answers;
};

TEST_F(WindowShellTest, TheQuitQuestionWaitsForThePlayersChoice) {
    // The shell is local, so it goes before the application, dialog and box it was given.
    WindowShell shell(app, dialog, box);
    for (const std::int32_t chosen : {1, 0}) {
        answers.clear();
        dialog.answer = chosen;
        showQuitQuestion(shell);
        EXPECT_TRUE(answers.empty()) << "never answered inside the call";
        app.runFrame();
        EXPECT_EQ(answers, std::vector<std::int32_t>{chosen});
    }
    // The record is not cleared between the two rounds, so one question per round makes two.
    ASSERT_EQ(dialog.asked.size(), 2u);
    EXPECT_EQ(dialog.asked[0].title, "Vexar");
    EXPECT_EQ(dialog.asked[0].text, "Confirm to quit the game?");
    EXPECT_EQ(dialog.asked[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(WindowShellTest, AnAlertNoDialogCanShowIsDrawnInTheWindowAndWaitsForThePlayersTap) {
    WindowShell shell(app, dialog, box);
    showQuitQuestion(shell);
    // The dialog has already refused by the first frame; the further frames show that waiting
    // alone does not produce an answer.
    for (int frame = 0; frame < 10; ++frame) {
        app.runFrame();
    }
    EXPECT_TRUE(answers.empty()) << "the quit question is never answered for the player";
    ASSERT_EQ(presented, &box.stage()) << "the box is drawn in the window";
    const auto quit = boxButton(0);
    const auto cancel = boxButton(1);
    ASSERT_TRUE(quit && cancel);
    EXPECT_LT(quit->x(), cancel->x()) << "the buttons in the alert's order";
    ASSERT_TRUE(vexar::soak::touchCentre(*cancel));
    // Button 1 is Cancel, counted from zero in the order the alert lists them.
    EXPECT_EQ(answers, std::vector<std::int32_t>{1});
    EXPECT_EQ(presented, nullptr) << "the answered box goes";
    EXPECT_FALSE(box.showing());
}

TEST_F(WindowShellTest, TheBackKeyOverTheWindowsBoxTakesItsLastButton) {
    WindowShell shell(app, dialog, box);
    showQuitQuestion(shell);
    app.runFrame();
    ASSERT_TRUE(box.showing());
    box.answerWithLastButton();
    EXPECT_EQ(answers, std::vector<std::int32_t>{1}) << "Cancel, as Escape on the system's dialog";
    // With no alert left, a second press must not call the first alert's callback again.
    box.answerWithLastButton();
    EXPECT_EQ(answers, std::vector<std::int32_t>{1}) << "nothing left to answer";
}

TEST_F(WindowShellTest, AlertsRaisedWhileTheWindowsBoxShowsWaitTheirTurn) {
    WindowShell shell(app, dialog, box);
    showQuitQuestion(shell);
    // The offset tells the two callbacks apart: button 0 of this alert is noted as 10, while the
    // quit question notes plain 0 or 1.
    shell.showAlert({"Error", "Network unavailable", {"OK"}}, [this](std::int32_t button) {
        answers.push_back(10 + button);
    });
    app.runFrame();
    ASSERT_TRUE(boxButton(1)) << "the first alert shows first";
    ASSERT_TRUE(vexar::soak::touchCentre(*boxButton(1)));
    EXPECT_EQ(answers, std::vector<std::int32_t>{1});
    // The test runs no frame after the tap, so the next alert has to be put up while the first is
    // being answered.
    ASSERT_EQ(presented, &box.stage()) << "the second alert follows";
    EXPECT_FALSE(boxButton(1)) << "with its one button";
    ASSERT_TRUE(boxButton(0));
    ASSERT_TRUE(vexar::soak::touchCentre(*boxButton(0)));
    EXPECT_EQ(answers, (std::vector<std::int32_t>{1, 10}));
    EXPECT_EQ(presented, nullptr);
}

TEST_F(WindowShellTest, AnAlertNotYetAskedWhenTheWindowGoesIsNeverAsked) {
    // Held by pointer so that the shell can be destroyed while its alert is still waiting for the
    // next frame.
    auto shell = std::make_unique<WindowShell>(app, dialog, box);
    // With an answer ready, an alert that was asked after all would show in both lists below.
    dialog.answer = 1;
    showQuitQuestion(*shell);
    shell.reset();
    app.runFrame();
    EXPECT_TRUE(dialog.asked.empty());
    EXPECT_TRUE(answers.empty());
}

} // namespace
} // namespace vexar
