// The mech detail window end to end: the desktop edition logged in to the sandbox, the hangar
// opened from the city, a card's set button opening the detail window, swiped to a mech of the
// main troop, each tab drawn off screen, and that mech advanced against the sandbox's scripted
// answer after the confirmation; with a script that refuses, the advance changes nothing.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "support/ContentFiles.h"
#include "uis/rurud/RurudWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using vexar::RurudWnd;

// The sandbox's mech of the main troop that its advance table lets advance (quality 5, level 8).
constexpr std::uint32_t ADVANCING = 3;

// Fixture for the mech detail window, reached as a player would reach it: login, hangar, the first
// card's set button. Its helpers read text by path in the header or by name on the current tab,
// and turn pages by touches on the stage. The window is looked up anew on each call, so it must be
// open before a helper uses it. Tests then compare the window with the player's mechs and the
// sandbox's log.
class RurudEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
    std::shared_ptr<RurudWnd> window() const { return vexar::cachedWindow<RurudWnd>(); }
    // The text at the path below the window ("spr_rurud_frame_en.txtname").
    std::string textAt(const std::string& path) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(testsupport::childAt(window(), path));
        // When the field is missing the path itself is returned, so a failed comparison names what
        // was not found.
        return field ? field->text() : "(no " + path + ")";
    }
    std::string headerText(const std::string& name) const { return textAt("spr_rurud_frame_en." + name); }
    // The text of that name on the tab on show (no other part of the window has its names).
    std::string tabText(const std::string& name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : "(hidden " + name + ")";
    }
    static std::shared_ptr<platform::TabBar> tabBarBelow(const std::shared_ptr<platform::DisplayObject>& object) {
        return testsupport::firstOfType<platform::TabBar>(object);
    }
    // A finger drawn from 380 to 120 brings the next mech. The run afterwards lets the page
    // settle, so that swipes can follow one another.
    void swipeLeft() {
        platform::Stage* stage = window()->stage();
        ASSERT_NE(stage, nullptr);
        stage->handleTouch(0, platform::TouchPhase::Began, {380, 300});
        stage->handleTouch(0, platform::TouchPhase::Moved, {200, 300});
        stage->handleTouch(0, platform::TouchPhase::Ended, {120, 300});
        runFor(800);
    }
    // Into the game, the hangar from the city's mech button, then the first card's set button.
    void openDetailFromHangar() {
        logIn();
        // The hangar is opened once all six pairs of mech and pilot have arrived.
        ASSERT_TRUE(runUntil([this] { return player()->vexarWithPilotVec.size() == 6; }));
        tap(shown("btnms"));
        ASSERT_TRUE(runUntil([this] { return shown("btnchange1") != nullptr; }));
        tap(shown("btnchange1"));
        ASSERT_TRUE(runUntil([this] { return shown("spr_rurud_frame_en") != nullptr; }));
        runFor(300);
    }
    // Swipes on to the mech that can advance.
    void showAdvancingMech() {
        const auto& mechs = player()->vexarVec;
        const auto at = std::find_if(mechs.begin(), mechs.end(), [](const auto& mech) { return mech->dbID == ADVANCING; });
        ASSERT_NE(at, mechs.end());
        // One swipe for each place in vexarVec: a mech at index 2 takes two. The window pages
        // through fewer mechs than the list holds, so this fits as long as none of those left out
        // stands before the wanted one; the check after the loop confirms where it ended.
        for (auto steps = at - mechs.begin(); steps > 0; --steps) {
            swipeLeft();
        }
        ASSERT_EQ(window()->currVexar()->dbID, ADVANCING);
    }
    // Tabs count from 0: the stats, the advance, the combos and the absorbing. The count is
    // checked first so that a changed tab bar fails here and not on a wrong tab.
    void tapTab(int index) {
        const auto tabs = tabBarBelow(window());
        ASSERT_TRUE(tabs);
        ASSERT_EQ(tabs->numTabs(), 4);
        tap(tabs->tabAt(index));
        runFor(200);
    }
    void advanceAndConfirm() {
        tap(shown("btnadvanced"));
        ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
        tap(shown("btnok"));
    }
    // 4423 is the advance request, the number under which the sandbox keeps its script for it.
    // Finding it in the log proves that the request reached the server.
    bool advanceAsked() const {
        const auto lines = sandboxLog.lines();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.find("4423") != std::string::npos; });
    }
};

// Looks at the first mech with its skill and potential previews, then moves on to the one that can
// advance. Each preview is closed and seen to be gone before the next step, so the following taps
// reach the window itself.
TEST_F(RurudEndToEndTest, TheHangarsSetButtonOpensTheDetailWhoseMechAdvances) {
    openDetailFromHangar();
    const auto first = player()->vexarVec.front();
    EXPECT_EQ(window()->currVexar(), first);
    EXPECT_EQ(headerText("txtname"), first->name);
    // Ten mechs less the two that are left out make the 8 in "1/8".
    EXPECT_EQ(headerText("txtcount"), "1/8") << "the sandbox's ten mechs hold an experience and a silver mech";
    const auto stats = screenshot("rurud-stats.png");
    ASSERT_TRUE(stats);
    EXPECT_GT(stats->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(stats->pixel(32, 300), 0x3A6EA5, 40)) << "the header's frame";
    EXPECT_TRUE(testsupport::colourNear(stats->pixel(433, 300), 0x2C5A86, 40)) << "the tab's panel";
    EXPECT_TRUE(testsupport::colourNear(stats->pixel(449, 500), 0x48C9B0, 40)) << "the first equipment slot";

    tap(shown("btnskill"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_skill_dlg_en") != nullptr; })) << "the skill preview";
    runFor(300);
    // Searched below the dialog, so a field of the same name in the window behind it is not read
    // instead.
    const auto state = std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(shown("spr_skill_dlg_en"), "txtlevel"));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->text(), "Activated") << "the first mech stands at +2";
    const auto skill = screenshot("rurud-skill.png");
    ASSERT_TRUE(skill);
    EXPECT_GT(skill->colourCount(), 16u);
    tap(apptest::visibleBelow(shown("spr_skill_dlg_en"), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_skill_dlg_en") == nullptr; }));

    tapTab(1);
    tap(shown("btnpotential"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_advance_dlg") != nullptr; })) << "the advance preview";
    runFor(300);
    const auto potentials = screenshot("rurud-potentials.png");
    ASSERT_TRUE(potentials);
    EXPECT_GT(potentials->colourCount(), 16u);
    EXPECT_GT(testsupport::countNear(*potentials, 290, 230, 380, 120, 0x00FFFF, 40), 20)
        << "the potentials' names in cyan";
    tap(apptest::visibleBelow(shown("spr_advance_dlg"), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_advance_dlg") == nullptr; }));

    showAdvancingMech();
    tapTab(2);
    const auto combo = screenshot("rurud-combo.png");
    ASSERT_TRUE(combo);
    // Either of two colours is accepted for the row, so the check proves that a row is drawn there
    // without fixing which of the two it has.
    EXPECT_TRUE(testsupport::colourNear(combo->pixel(446, 120), 0x3B4A63, 40) ||
                testsupport::colourNear(combo->pixel(446, 120), 0x58D68D, 40))
        << "the first combo row of the mech";

    tapTab(1);
    const auto advance = screenshot("rurud-advance.png");
    ASSERT_TRUE(advance);
    EXPECT_TRUE(testsupport::colourNear(advance->pixel(662, 200), 0xF5B041, 40)) << "the arrow between the columns";
    EXPECT_EQ(tabText("txtSiler"), "6000");

    advanceAndConfirm();
    // The level goes from 0 to 1 in the player's own data; the header and the tab are read after a
    // short run that lets them follow.
    ASSERT_TRUE(runUntil([this] { return player()->getVexarByDBID(ADVANCING)->plusLv == 1; }));
    runFor(200);
    // Shows that the new level came after a request to the server and was not just set on the
    // client.
    EXPECT_TRUE(advanceAsked());
    EXPECT_EQ(window()->currVexar()->dbID, ADVANCING);
    EXPECT_EQ(headerText("txtplus"), "+1");
    EXPECT_EQ(tabText("txtLevel"), "+1");
    EXPECT_EQ(tabText("txtInfo"), "The Vexar can advance to Max Lv") << "the sample table ends at +1 for quality 5";
}

// Lets the tab choose the materials itself, absorbs them, and checks that exactly the chosen mechs
// are gone and the slots are free again.
TEST_F(RurudEndToEndTest, TheAbsorbTabFillsItselfAndAbsorbsAgainstTheSandbox) {
    openDetailFromHangar();
    const auto target = window()->currVexar();
    // Taken before the absorbing, as the end is recognised by the list being shorter by the two
    // chosen mechs.
    const auto count = player()->vexarVec.size();
    tapTab(3);
    // More than one part of the window has a field of this name. The parent tells which of them is
    // visible now.
    EXPECT_EQ(shown("txtExpP")->parent()->name(), "spr_absorb_en") << "the header's experience gives way to the tab's";
    tap(shown("auto_add"));
    runFor(300);
    EXPECT_EQ(tabText("txtName_1"), player()->getVexarByDBID(4)->name) << "the sandbox's experience mech first";
    EXPECT_EQ(tabText("txtName_2"), player()->getVexarByDBID(9)->name) << "then its idle mech of quality 3";
    // Two materials were found, so the third slot still shows its invitation to add one.
    EXPECT_EQ(tabText("txtName_3"), "Add Vexar");
    const auto absorb = screenshot("rurud-absorb.png");
    ASSERT_TRUE(absorb);
    EXPECT_TRUE(testsupport::colourNear(absorb->pixel(449, 130), 0xC39BD3, 40)) << "the first slot's frame";

    tap(shown("absorb"));
    ASSERT_TRUE(runUntil([&] { return player()->vexarVec.size() == count - 2; }));
    runFor(200);
    EXPECT_EQ(player()->getVexarByDBID(4), nullptr);
    EXPECT_EQ(player()->getVexarByDBID(9), nullptr);
    // Compares the object itself, not just its id: the mech that absorbs is updated in place and
    // the window keeps holding it.
    EXPECT_EQ(window()->currVexar(), target) << "the window keeps the mech that absorbed";
    EXPECT_EQ(target->level, 12);
    EXPECT_EQ(tabText("txtName_1"), "Add Vexar") << "the slots are empty again";
}

// Replaces two replies and leaves the rest of the scripts as they are, so login and hangar work as
// usual and just the advance and the absorb end differently.
class RefusedAdvanceTest : public RurudEndToEndTest {
protected:
    // The sandbox's own scripts, but an advance and an absorb are refused.
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        const auto scripts = folders.path() / "scripts";
        const auto own = testsupport::contentPath("sandbox");
        // The parent folder has to exist before the two script folders can be copied into it.
        std::filesystem::create_directories(scripts);
        std::filesystem::copy(own / "login", scripts / "login", std::filesystem::copy_options::recursive);
        std::filesystem::copy(own / "game", scripts / "game", std::filesystem::copy_options::recursive);
        // The refusal still carries norganpluslv 1, so a client that applied the reply without
        // looking at nret would raise the mech to +1 and fail the test.
        std::ofstream(scripts / "game" / "4423.txt", std::ios::trunc)
            << "reply 4424 { nret: 5 norgandbid: $REQUEST.norgandbid norganpluslv: 1 nmeterialorgan: 0 }\n";
        // Here the materials are sent back along with the error, so a client that ignored nret
        // would have what it needs to remove them.
        std::ofstream(scripts / "game" / "4140.txt", std::ios::trunc)
            << "reply 4141 { nret: 5 ntargetorgandb: $REQUEST.ntargetorgandb vmeterials: $REQUEST.vmeterials }\n";
        settings.scriptFolder = scripts;
    }
};

TEST_F(RefusedAdvanceTest, ARefusedAdvanceLeavesTheMechAsItWas) {
    openDetailFromHangar();
    showAdvancingMech();
    tapTab(1);
    const auto mechCount = player()->vexarVec.size();
    alerts.clear();
    advanceAndConfirm();
    // Two things are awaited: the request in the sandbox's log and an alert. An alert alone would
    // not show that the server had been asked.
    ASSERT_TRUE(runUntil([this] { return advanceAsked() && !alerts.empty(); })) << "the error's alert";
    runFor(200);
    EXPECT_EQ(player()->getVexarByDBID(ADVANCING)->plusLv, 0);
    EXPECT_EQ(player()->vexarVec.size(), mechCount);
    // At level 0 the header shows no plus at all, while the tab goes on offering "+1" as the next
    // level.
    EXPECT_EQ(headerText("txtplus"), "");
    EXPECT_EQ(tabText("txtLevelNew"), "+1");
}

TEST_F(RefusedAdvanceTest, ARefusedAbsorbKeepsEveryMechAndTheChoice) {
    openDetailFromHangar();
    tapTab(3);
    tap(shown("auto_add"));
    runFor(300);
    // Counted after the slots are filled, since choosing materials must not remove them yet; the
    // same number has to remain after the refusal.
    const auto count = player()->vexarVec.size();
    alerts.clear();
    tap(shown("absorb"));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the error's alert";
    runFor(200);
    EXPECT_EQ(player()->vexarVec.size(), count);
    EXPECT_NE(player()->getVexarByDBID(9), nullptr);
    // The second slot still names mech 9, so the player can try again without choosing anew.
    EXPECT_EQ(tabText("txtName_2"), player()->getVexarByDBID(9)->name) << "the choice stays";
}

} // namespace
