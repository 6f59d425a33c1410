// The window's alerts: put to the player in a dialog on the next frame and answered with the
// player's choice, the first button only where no dialog can be shown, and nothing asked once the
// window is gone.
#include "app/AlertDialog.h"
#include "app/WindowShell.h"
#include "platform/app/Application.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace vexar {
namespace {

// Answers every alert with the button given, or with nothing (no dialog could be shown).
struct DialogStandIn final : AlertDialog {
    std::optional<std::int32_t> ask(const platform::NativeAlert& alert) override {
        asked.push_back(alert);
        return answer;
    }
    std::optional<std::int32_t> answer;
    std::vector<platform::NativeAlert> asked;
};

class WindowShellTest : public testing::Test {
protected:
    void showQuitQuestion(WindowShell& shell) {
        shell.showAlert({"Vexar", "Confirm to quit the game?", {"OK", "Cancel"}},
                        [this](std::int32_t button) { answers.push_back(button); });
    }

    platform::ManualClock clock;
    platform::Application app{clock};
    DialogStandIn dialog;
    std::vector<std::int32_t> answers;
};

TEST_F(WindowShellTest, TheQuitQuestionWaitsForThePlayersChoice) {
    WindowShell shell(app, dialog);
    for (const std::int32_t chosen : {1, 0}) {
        answers.clear();
        dialog.answer = chosen;
        showQuitQuestion(shell);
        EXPECT_TRUE(answers.empty()) << "never answered inside the call";
        app.runFrame();
        EXPECT_EQ(answers, std::vector<std::int32_t>{chosen});
    }
    ASSERT_EQ(dialog.asked.size(), 2u);
    EXPECT_EQ(dialog.asked[0].title, "Vexar");
    EXPECT_EQ(dialog.asked[0].text, "Confirm to quit the game?");
    EXPECT_EQ(dialog.asked[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(WindowShellTest, AnAlertNoDialogCanShowIsAnsweredWithItsFirstButton) {
    WindowShell shell(app, dialog);
    showQuitQuestion(shell);
    app.runFrame();
    EXPECT_EQ(answers, std::vector<std::int32_t>{0});
}

TEST_F(WindowShellTest, AnAlertNotYetAskedWhenTheWindowGoesIsNeverAsked) {
    auto shell = std::make_unique<WindowShell>(app, dialog);
    dialog.answer = 1;
    showQuitQuestion(*shell);
    shell.reset();
    app.runFrame();
    EXPECT_TRUE(dialog.asked.empty());
    EXPECT_TRUE(answers.empty());
}

} // namespace
} // namespace vexar
