// The fight's head-up display: the sides with their powers or levels, the round and units of each
// step, the battle name that starts the first attack unless skipped, and the speed label.
#include "global/GlobalVar.h"
#include "models/vo/BattleVO.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/LogCapture.h"
#include "support/WindowHarness.h"
#include "uis/common/SwfHelper.h"
#include "uis/fight/FightWnd.h"
#include "views/fight/FightHarness.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

class FightWndTest : public testing::Test {
protected:
    std::string text(std::string_view path) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(
            SwfHelper::getInstance().getChildByName(hud, std::string("spr_fight_en.") + std::string(path)));
        return field ? field->text() : "<none>";
    }
    // Reads the caption from the up skin alone, so it says nothing about the texts of the button's
    // other states.
    static std::string caption(const std::shared_ptr<platform::Button>& button) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(
            SwfHelper::getInstance().getChildByName(button->upSkin(), "txtname"));
        return field ? field->text() : "<none>";
    }

    fighttest::FightHarness harness;
    // Members are built in the order of their declaration and destroyed in reverse, so the harness
    // stands before the window is made and is still there when the fixture lets go of it.
    std::shared_ptr<FightWnd> hud = std::make_shared<FightWnd>();
    PlayerVO self;
    PlayerVO enemy;
};

TEST_F(FightWndTest, SidesShowLevelsAgainstAnOpponentWithoutPowerAndPowersOtherwise) {
    self.name = "Commander";
    self.level = 12;
    self.power = 900;
    enemy.name = "Raider";
    enemy.level = 3;
    // The own power is 900 here, yet both sides show levels: a missing power on the enemy's side
    // decides the form for both.
    hud->setData(self, enemy);
    EXPECT_EQ(text("txtself"), "Commander");
    EXPECT_EQ(text("txtselfpower"), "Lv.12");
    EXPECT_EQ(text("txtenemypower"), "Lv.3");
    EXPECT_EQ(text("txtround"), "1/15");
    // This one field switches both labels to powers, and the second call on the same window
    // replaces the texts of the first.
    enemy.power = 450;
    hud->setData(self, enemy);
    EXPECT_EQ(text("txtselfpower"), "B.Power: 900");
    EXPECT_EQ(text("txtenemypower"), "B.Power: 450");
}

TEST_F(FightWndTest, EachStepShowsItsRoundAndTheUnitsOnTheirSides) {
    // The flag false makes this an enemy attack, so the attacker's name belongs in the enemy's
    // field and the first target's in the own field.
    auto step = fighttest::FightHarness::step(fighttest::FightHarness::unit(101, 2), false,
                                              {fighttest::FightHarness::unit(102, 5)});
    step->attacker->vexar->name = "Iron Guard";
    step->vecAttackResult[0]->defender->vexar->name = "Falcon";
    step->round = 17;
    hud->updateRound(*step);
    EXPECT_EQ(text("txtround"), "17/15") << "no limit of its own";
    EXPECT_EQ(text("txtenemyms"), "Iron Guard") << "an enemy attack";
    EXPECT_EQ(text("txtselfms"), "Falcon");
}

TEST_F(FightWndTest, TheBattleNameEndsWithItsSignalUnlessSkipped) {
    // A count instead of a flag, so that a signal sent twice also fails.
    int finished = 0;
    hud->addSignalListener(FightWnd::BATTLENAME_FINISH, [&](const std::any&) { ++finished; });
    BattleVO stage;
    stage.name = "Halden Gate 1";
    hud->showBattleName(&stage);
    EXPECT_TRUE(hud->battleName()->visible());
    harness.advance(1000);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(hud->battleName()->visible());
    // Long enough for the fallback deadline of a clip that does not report its end; the count must
    // stay at 1.
    harness.advance(2000);
    EXPECT_EQ(finished, 1) << "a clip that ends passes no deadline";

    // No stage is a valid argument. The skip is set after the clip has started, so it has to be
    // looked at when the clip ends: the clip still hides, but the count stays at the 1 from the
    // first showing.
    hud->showBattleName(nullptr);
    hud->bSkip = true;
    harness.advance(1000);
    EXPECT_EQ(finished, 1) << "a skipped fight starts no attack";
    EXPECT_FALSE(hud->battleName()->visible());
}

// Uses a plain window harness in place of the fixture. With no clip to send its end, the signal
// has to come from a deadline, which falls between 300 and 600 ms after the call and leaves a
// warning in the log.
TEST(FightWndWithoutItsLayoutTest, AMissingBattleNameClipStillStartsTheFirstAttack) {
    testsupport::WindowHarness windows;
    // Declared before the window, so the capture is already running while the window is built.
    const testsupport::LogCapture log;
    const auto bare = std::make_shared<FightWnd>();
    int finished = 0;
    bare->addSignalListener(FightWnd::BATTLENAME_FINISH, [&](const std::any&) { ++finished; });
    bare->showBattleName(nullptr);
    windows.advance(300);
    EXPECT_EQ(finished, 0);
    windows.advance(300);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(bare->battleName()->visible());
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "the end of the battle-name clip"));
    windows.advance(2000);
    EXPECT_EQ(finished, 1);
}

TEST_F(FightWndTest, TheSpeedLabelFollowsTheSpeedFactor) {
    EXPECT_EQ(caption(hud->speedButton()), "x1");
    // The factor is global, and a window made afterwards takes its label from it at once, without
    // a press of the button.
    GlobalVar::g_speedFactor = 2;
    EXPECT_EQ(caption(std::make_shared<FightWnd>()->speedButton()), "x2") << "kept from the last fight";
    EXPECT_EQ(caption(hud->skipButton()), "Skip");
}

TEST_F(FightWndTest, TheSkipAndSpeedButtonsStandInsideTheScreen) {
    for (const auto& button : {hud->skipButton(), hud->speedButton()}) {
        // Measured in the window's own coordinates, so offsets of the parents in between are
        // included in the comparison with the 960 by 640 screen.
        const auto bounds = button->getBounds(hud.get());
        // Without this check a button with empty bounds could pass the four position checks below.
        EXPECT_GT(bounds.width, 0) << button->name();
        EXPECT_GE(bounds.x, 0) << button->name();
        EXPECT_GE(bounds.y, 0) << button->name();
        EXPECT_LE(bounds.x + bounds.width, 960) << button->name();
        EXPECT_LE(bounds.y + bounds.height, 640) << button->name();
    }
}

TEST_F(FightWndTest, TheSkipCaptionKeepsToThePartOfItsButtonThatTheSpeedButtonLeavesShown) {
    const auto skip = hud->skipButton();
    const auto field = std::dynamic_pointer_cast<platform::TextField>(
        SwfHelper::getInstance().getChildByName(skip->upSkin(), "txtname"));
    ASSERT_TRUE(field);
    // Both bounds are taken relative to the window, as the caption and the speed button have
    // different parents and their own x values could not be compared.
    EXPECT_LE(field->getBounds(hud.get()).right(), hud->speedButton()->getBounds(hud.get()).x)
        << "the speed button covers the skip button's right end";
}

TEST_F(FightWndTest, EachSidesUnitNameStandsClearOfItsPicture) {
    // The unit's small picture is 80 wide, and the names are as long as "Iron Guard".
    constexpr double PICTURE_WIDTH = 80;
    const auto part = [this](std::string_view name) {
        return SwfHelper::getInstance().getChildByName(hud, std::string("spr_fight_en.") + std::string(name));
    };
    // Stops the test before the lines below use a part that was not found.
    ASSERT_TRUE(part("selfms") && part("txtselfms") && part("enemyms") && part("txtenemyms"));
    // Both x values count from the same parent. A picture at x 10 would need its name to begin at
    // 90 or further right; the enemy's side is the reverse, with the name ending before the
    // picture begins.
    EXPECT_GE(part("txtselfms")->x(), part("selfms")->x() + PICTURE_WIDTH) << "the picture covered the I of Iron Guard";
    EXPECT_LE(part("txtenemyms")->getBounds(hud.get()).right(), part("enemyms")->x());
}

} // namespace
} // namespace vexar
