// The formation window end to end: the desktop edition logged in to the sandbox, the window
// opened from the city's formation button, the embattle pane drawn off screen, the member at
// position 5 dragged onto the one at position 8 (the sandbox's answer echoing the troop asked
// for), an empty position filled through the mech picker, and the technology upgraded across a
// stage; every rise of the troop's power shows the power effect.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "uis/common/DragableIcon.h"
#include "uis/formation/FormationWnd.h"
#include "uis/formation/TabEmbattle.h"
#include "uis/formation/TabTech.h"
#include "uis/formation/TechStageView.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;
using vexar::FormationWnd;

// The tests act through taps and touches, then poll the client's own player model with runUntil,
// since a change that waits on the sandbox's answer is not there straight after the tap. Positions
// count from 1 while the troop vectors start at 0.
class FormationEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        // Keeps the number each power effect carries, in order of arrival, so that a test can
        // compare the list before and after an action.
        container.dispatcher().addEventListener(EnumEventType::SHOW_ZHANLIEFFECT.name(), [this](const platform::Event& event) {
            powerEffects.push_back(*event.as(EnumEventType::SHOW_ZHANLIEFFECT));
        });
    }
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
    std::shared_ptr<FormationWnd> window() const { return vexar::cachedWindow<FormationWnd>(); }
    // Position 5 reads slot 4. An empty slot gives 0, which the tests use as "nobody stands here".
    // The position must be at least 1, because 0 would become a huge index in the cast.
    std::uint32_t mainAt(std::int32_t pos) const {
        const auto& slot = player()->troopVec1[static_cast<std::size_t>(pos - 1)];
        return slot ? slot->dbID : 0;
    }
    // A missing object and one that is no text field both give "(hidden)", so a failed comparison
    // prints that word and no null pointer is followed.
    std::string text(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : "(hidden)";
    }
    // Matches the id anywhere in any line logged so far. It does not wait, so the tests call it
    // once the awaited change has reached the player.
    bool sandboxHeard(const std::string& id) const {
        const auto lines = sandboxLog.lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(id) != std::string::npos; });
    }
    void openFormation() {
        logIn();
        // Being logged in is not enough: the window is opened only once the player's six mech and
        // pilot pairs are in the model.
        ASSERT_TRUE(runUntil([this] { return player()->vexarWithPilotVec.size() == 6; }));
        tap(shown("btnformation"));
        ASSERT_TRUE(runUntil([this] { return shown("spr_embattle_en") != nullptr; }));
        runFor(500);
    }
    static std::shared_ptr<platform::TabBar> tabBarBelow(const std::shared_ptr<platform::DisplayObject>& object) {
        return testsupport::firstOfType<platform::TabBar>(object);
    }
    // A finger down on the one cell, moved across and lifted on the other.
    void drag(std::int32_t fromPos, std::int32_t toPos) {
        // Adds half of the pane's cell size to the corner of the icon's bounds. The icon must be
        // on screen, as its pointer is used unchecked.
        const auto centreOf = [this](std::int32_t pos) {
            const auto cell = shown("icon" + std::to_string(pos));
            const platform::Rect bounds = cell->getBounds(nullptr);
            return platform::Point{bounds.x + vexar::TabEmbattle::CELL_WIDTH / 2.0,
                                   bounds.y + vexar::TabEmbattle::CELL_HEIGHT / 2.0};
        };
        // Both centres are measured before the first touch, so nothing that moves during the drag
        // can shift the target.
        const platform::Point from = centreOf(fromPos);
        const platform::Point to = centreOf(toPos);
        platform::Stage* stage = window()->stage();
        ASSERT_NE(stage, nullptr);
        stage->handleTouch(0, platform::TouchPhase::Began, from);
        // A short move of 10 each way gets its own running time, so the client handles the start
        // of the drag before the jump to the target.
        stage->handleTouch(0, platform::TouchPhase::Moved, {from.x + 10, from.y + 10});
        runFor(50);
        stage->handleTouch(0, platform::TouchPhase::Moved, to);
        runFor(50);
        stage->handleTouch(0, platform::TouchPhase::Ended, to);
        runFor(50);
    }

    std::vector<std::int32_t> powerEffects;
};

TEST_F(FormationEndToEndTest, TheEmbattlePaneShowsTheTroopAndADragExchangesTwoMembers) {
    openFormation();
    EXPECT_EQ(text("txtcount"), "4/4") << "level 12 allows four members";
    EXPECT_EQ(text("txtpower"), std::to_string(player()->getTroopPower()));
    EXPECT_EQ(text("txtInfo"), "When commander reaches Lv15, 5 Vexar can join the formation");
    const auto shot = screenshot("formation-embattle.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->colourCount(), 16u);

    // These starting places give the later checks their meaning: 102 must go from 5 to 8, and 103
    // from 8 to 5.
    ASSERT_EQ(mainAt(5), 102u);
    ASSERT_EQ(mainAt(8), 103u);
    drag(5, 8);
    ASSERT_TRUE(runUntil([this] { return mainAt(8) == 102u; })) << "the sandbox echoes the troop asked for";
    EXPECT_EQ(mainAt(5), 103u);
    EXPECT_TRUE(sandboxHeard("4241"));
    // Slot 7 is position 8; the moved member's own record must name its new position too, not the
    // 5 it came from.
    EXPECT_EQ(player()->troopVec1[7]->pos, 8);
}

TEST_F(FormationEndToEndTest, AnEmptyPositionIsFilledThroughThePicker) {
    openFormation();
    ASSERT_EQ(mainAt(7), 0u);
    tap(shown("ms7"));
    ASSERT_TRUE(runUntil([this] { return shown("btnchange1") != nullptr; })) << "the picker";
    runFor(300);
    tap(shown("btnchange1"));
    ASSERT_TRUE(runUntil([this] { return mainAt(7) != 0u; })) << "the picked pair stands on position 7";
    EXPECT_TRUE(sandboxHeard("4241"));
}

TEST_F(FormationEndToEndTest, TheTechnologyUpgradeCrossesIntoTheNextStageAndShowsThePower) {
    openFormation();
    const auto tabs = tabBarBelow(window());
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->numTabs(), 3);
    tap(tabs->tabAt(1));
    ASSERT_TRUE(runUntil([this] { return shown("spr_tech_en") != nullptr; }));
    runFor(300);
    // Counted just before the tap, so effects shown earlier do not matter and the upgrade must add
    // exactly one.
    const std::size_t effectsBefore = powerEffects.size();
    tap(shown("btnupgrade"));
    ASSERT_TRUE(runUntil([this] { return player()->techVO && player()->techVO->id == 13; }));
    EXPECT_TRUE(sandboxHeard("4401"));
    EXPECT_EQ(powerEffects.size(), effectsBefore + 1);
    runFor(800);
    // The pane is reached as the parent of its title sprite; the cast gives null if that parent is
    // of another type.
    const auto tech = std::dynamic_pointer_cast<vexar::TabTech>(shown("spr_tech_en")->parent()->protect());
    ASSERT_TRUE(tech);
    // Technology 13 shows as stage 3 with one light lit.
    EXPECT_EQ(tech->stage().stage(), 3);
    EXPECT_EQ(tech->stage().litCount(), 1);
    const auto shot = screenshot("formation-tech.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->colourCount(), 16u);
}

TEST_F(FormationEndToEndTest, ASupportPositionIsBoughtAtLevelFifty) {
    openFormation();
    // The sandbox's commander is level 12; the client's own checks are what this level passes.
    player()->level = 50;
    // The price is 200, so 300 covers it. This and the active position are set in the client's
    // model before the support tab is opened.
    player()->gold = 300;
    // With 4 as the last active position, buying 5 is the next step, and the wait below looks for
    // exactly that rise.
    player()->troopVec3ActivePos = 4;
    const auto tabs = tabBarBelow(window());
    ASSERT_TRUE(tabs);
    tap(tabs->tabAt(2));
    ASSERT_TRUE(runUntil([this] { return shown("spr_support_en") != nullptr; }));
    runFor(300);
    const auto shot = screenshot("formation-support.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->colourCount(), 16u);

    tap(shown("btnpartner5"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
    // The confirmation's question is recorded among the alerts, so the latest entry holds its text
    // and price.
    EXPECT_EQ(alerts.back(), "You sure to spend 200 to unlock?");
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([this] { return player()->troopVec3ActivePos == 5; }));
    EXPECT_TRUE(sandboxHeard("4478"));
}

} // namespace
