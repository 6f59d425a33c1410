// The equipment windows end to end: the desktop edition logged in to the sandbox, whose login
// pushes the player's pieces in two parts before the mechs; the all-equipment window from the
// city's equipment button, paged and drawn off screen; and from a mech's weapon slot in the
// detail window, the locked weapon tab listing the mech's attack type only, equipping a piece
// into the slot and taking it off again against the sandbox's answers.
#include "SandboxClientTest.h"
#include "enums/EnumEquip.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/Colours.h"
#include "uis/equip/AllEquipWnd.h"
#include "uis/equip/EquipFirmWnd.h"
#include "uis/equip/TabStrengtn.h"
#include "uis/equip/ViewAutoStrongWnd.h"
#include "uis/equip/TabEquip.h"
#include "uis/rurud/RurudWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::AllEquipWnd;
using vexar::EnumEquip;

// Fixture for the equipment windows. Its getters go back to the client's models and the window
// cache each time; the tests then compare pieces by pointer, because lists, mech slots and windows
// share the same piece objects.
class EquipmentEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::SelfModel> self() const { return client->find<vexar::SelfModel>(); }
    std::shared_ptr<vexar::PlayerVO> player() const { return self()->playerVO; }
    std::shared_ptr<AllEquipWnd> window() const { return vexar::cachedWindow<AllEquipWnd>(); }
    std::string text(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        // A field that is not shown gives a marker with its name, such as "(hidden txtpage)", so a
        // failed comparison tells a missing field from one with the wrong text.
        return field ? field->text() : "(hidden " + std::string(name) + ")";
    }
    bool windowShown() const { return window() && window()->stage() && window()->visible(); }
    bool asked(const std::string& what) const {
        // The lines are held in one local copy so that both iterators of the search belong to the
        // same container.
        const auto lines = sandboxLog.lines();
        // The text may stand anywhere in a line, so this shows that something was logged but not
        // how often or in what order.
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(what) != std::string::npos; });
    }
    void swipeLeft() {
        platform::Stage* stage = window()->stage();
        ASSERT_NE(stage, nullptr);
        // The positions are fixed points on the stage, 400 apart from the first touch to the last,
        // and need the window to be on show.
        stage->handleTouch(0, platform::TouchPhase::Began, {700, 300});
        stage->handleTouch(0, platform::TouchPhase::Moved, {500, 300});
        stage->handleTouch(0, platform::TouchPhase::Ended, {300, 300});
        runFor(800);
    }
    void enterWithPieces() {
        logIn();
        // The pieces are pushed ahead of the mechs, so once the six entries are there the tests
        // can read the piece lists without a wait of their own.
        ASSERT_TRUE(runUntil([this] { return player()->vexarWithPilotVec.size() == 6; }));
    }
    // The hangar from the city, the first card's set button, then the detail window's weapon slot.
    std::shared_ptr<vexar::VexarVO> openWeaponSlot() {
        // This function returns a value, and gtest's ASSERT macros work only in functions
        // returning void. The checks are therefore EXPECTs, which go on after a failure, and the
        // caller asserts the returned mech.
        tap(shown("btnms"));
        EXPECT_TRUE(runUntil([this] { return shown("btnchange1") != nullptr; }));
        tap(shown("btnchange1"));
        EXPECT_TRUE(runUntil([this] { return shown("spr_rurud_frame_en") != nullptr; }));
        runFor(300);
        // Read from the detail window before the slot is tapped, so the test holds the very mech
        // whose slot it is about to fill.
        const auto mech = vexar::cachedWindow<vexar::RurudWnd>()->currVexar();
        tap(shown("btnequip1"));
        // The hangar's card and the list's card both call their button btnchange1. Asking for the
        // equipment window as well makes sure that the one found next belongs to the list.
        EXPECT_TRUE(runUntil([this] { return windowShown() && shown("btnchange1") != nullptr; }));
        runFor(300);
        return mech;
    }
};

TEST_F(EquipmentEndToEndTest, TheLoginPushesThePiecesInTwoPartsBeforeTheMechsWhichLeaveThemUnworn) {
    enterWithPieces();
    const auto& all = player()->equipVec[EnumEquip::ALL];
    // Each piece stands both in the list of all and in the list of its kind: 12 in all, of which 7
    // are weapons and 2 energy pieces, leaving 3 for the other kinds.
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(player()->equipVec[EnumEquip::WEAPON].size(), 7u);
    EXPECT_EQ(player()->equipVec[EnumEquip::ENERGY].size(), 2u);
    // This list holds the unworn pieces only and is kept apart from the player's lists by kind, so
    // the two must be checked separately.
    EXPECT_EQ(self()->lstEquips.length(), 12) << "the mechs' push listed every piece as unworn";
    EXPECT_EQ(all.front()->quality, 5) << "and sorted the lists";
    EXPECT_TRUE(player()->getEquipByDBID(310)->lock);
}

// Seven weapons at four to a page make two pages, the second with three cards. The fourth card's
// name must then be hidden and not left over from the first page.
TEST_F(EquipmentEndToEndTest, TheCitysEquipmentButtonListsEveryWeaponInPagesOfFourCards) {
    enterWithPieces();
    tap(shown("btnequip"));
    ASSERT_TRUE(runUntil([this] { return windowShown() && shown("txtname1") != nullptr; }));
    runFor(300);
    EXPECT_EQ(window()->getCurrTab(), 0);
    EXPECT_TRUE(window()->tabsEnabled());
    EXPECT_EQ(text("txtpage"), "1/2") << "seven weapons";
    EXPECT_EQ(text("txtname1"), "Nova Hammer") << "the best quality first";
    EXPECT_EQ(text("txtlevel1"), "Lv.1");
    EXPECT_EQ(text("txtattr1"), "ATK+70");
    EXPECT_EQ(text("txtprice1"), "Price: 4000");
    const auto cards = screenshot("allequip-weapons.png");
    ASSERT_TRUE(cards);
    EXPECT_GT(cards->colourCount(), 16u);
    // One pixel of the frame is compared with a tolerance of 40, so small differences in drawing
    // do not fail the test while a missing frame does.
    EXPECT_TRUE(testsupport::colourNear(cards->pixel(52, 300), 0x4A78A8, 40)) << "the first card's frame";

    swipeLeft();
    EXPECT_EQ(text("txtpage"), "2/2");
    EXPECT_EQ(shown("txtname4"), nullptr) << "the last page holds three weapons";
    const auto second = screenshot("allequip-page2.png");
    ASSERT_TRUE(second);
    EXPECT_GT(second->colourCount(), 16u);
}

// Equipping touches three places: the mech's slot, the piece's link back to its mech, and the list
// of unworn pieces. The test checks all three in both directions.
TEST_F(EquipmentEndToEndTest, AMechsWeaponSlotEquipsAWeaponOfItsAttackTypeAndUnloadsItAgain) {
    enterWithPieces();
    const auto mech = openWeaponSlot();
    ASSERT_TRUE(mech);
    // The slot must start out empty, or the wait after equipping would not prove that this tap
    // filled it.
    ASSERT_EQ(mech->vecEquip[EnumEquip::WEAPON], nullptr);
    EXPECT_FALSE(window()->tabsEnabled()) << "the tab bar is locked on the slot's kind";
    const auto tab = window()->currentTab();
    ASSERT_TRUE(tab);
    // Without this the loop over an empty list would pass without having compared a single attack
    // type.
    ASSERT_FALSE(tab->shownList().empty());
    for (const auto& piece : tab->shownList()) {
        EXPECT_EQ(piece->attackType, mech->attackType) << piece->name;
    }
    // Keeps a share of the piece itself, since the list it comes from is filled anew when the
    // window opens again. The front of the list is the card with btnchange1.
    const auto chosen = tab->shownList().front();

    tap(shown("btnchange1"));
    ASSERT_TRUE(runUntil([&] { return mech->vecEquip[EnumEquip::WEAPON] == chosen; }));
    runFor(300);
    EXPECT_FALSE(windowShown()) << "the answer hides the list over the detail window";
    EXPECT_EQ(chosen->vexar.lock(), mech);
    EXPECT_EQ(self()->lstEquips.length(), 11);

    // Opens the same slot again; this time the list also offers the weapon the mech is wearing.
    tap(shown("btnequip1"));
    ASSERT_TRUE(runUntil([this] { return windowShown() && shown("btnchange1") != nullptr; }));
    runFor(300);
    const auto& list = window()->currentTab()->shownList();
    // The worn weapon is searched for because its place need not be the one it had when free. The
    // index counts from 0 and the buttons from 1, so a weapon found at index 2 has the button
    // btnchange3.
    const auto at = std::find(list.begin(), list.end(), chosen) - list.begin();
    ASSERT_LT(at, 4) << "the worn weapon is on the first page";
    const auto unload = shown("btnchange" + std::to_string(at + 1));
    ASSERT_TRUE(unload);
    // The same button equips or unloads depending on the piece, so its caption is checked before
    // the tap.
    const auto caption = std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(unload, "txtname"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Unload");
    tap(unload);
    ASSERT_TRUE(runUntil([&] { return mech->vecEquip[EnumEquip::WEAPON] == nullptr; }));
    // The test still holds the mech, so the weak link cannot have run out through the mech's end:
    // it was cleared by the unloading.
    EXPECT_TRUE(chosen->vexar.expired());
    EXPECT_EQ(self()->lstEquips.length(), 12);
    EXPECT_TRUE(asked("4421"));
}

TEST_F(EquipmentEndToEndTest, ACardsPopupSellsAFreePieceOutOfAllItsLists) {
    enterWithPieces();
    tap(shown("btnequip"));
    ASSERT_TRUE(runUntil([this] { return windowShown() && shown("txtname1") != nullptr; }));
    runFor(300);
    // The piece and its id are both kept: the id to see it vanish from the player's data, the
    // pointer to see that the first card is now another one.
    const auto sold = window()->currentTab()->shownList().front();
    const auto dbid = sold->dbID;
    tap(shown("btnview1"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_view_equip") != nullptr; })) << "the detail popup";
    runFor(300);
    EXPECT_EQ(text("txtlevel"), "Lv: 1");
    const auto popup = screenshot("viewequip.png");
    ASSERT_TRUE(popup);
    EXPECT_GT(popup->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(popup->pixel(202, 300), 0x5DADE2, 40)) << "the popup's frame";

    tap(shown("btnleft"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
    tap(shown("btnok"));
    // The lookup by id turns null only once the sale has gone through, which makes it the signal
    // for reading the lists.
    ASSERT_TRUE(runUntil([&] { return player()->getEquipByDBID(dbid) == nullptr; }));
    runFor(300);
    EXPECT_TRUE(asked("4453"));
    // One piece leaves three lists together: 12 becomes 11, the 7 weapons become 6, and the 12
    // unworn become 11.
    EXPECT_EQ(player()->equipVec[EnumEquip::ALL].size(), 11u);
    EXPECT_EQ(player()->equipVec[EnumEquip::WEAPON].size(), 6u);
    EXPECT_EQ(self()->lstEquips.length(), 11);
    EXPECT_NE(window()->currentTab()->shownList().front(), sold) << "the open window shows the refreshed page";
    // Six weapons still need two pages, so the window keeps its page count as well as its place.
    EXPECT_EQ(text("txtpage"), "1/2");
}

TEST_F(EquipmentEndToEndTest, ACardsReinforceOpensTheFirmWhichStrengthensCriticallyAndAutomatically) {
    enterWithPieces();
    tap(shown("btnequip"));
    ASSERT_TRUE(runUntil([this] { return windowShown() && shown("txtname4") != nullptr; }));
    runFor(300);
    const auto sword = player()->getEquipByDBID(300);
    // Index 3 is the fourth card, which is why the test waits for txtname4 and then taps
    // btnchange4.
    ASSERT_EQ(window()->currentTab()->shownList().at(3), sword) << "the beam sword at stored level 4 is fourth";
    tap(shown("btnchange4"));
    // A lambda, because the window does not exist before its first opening: each poll asks the
    // cache again and tests for null first.
    const auto firm = [] { return vexar::cachedWindow<vexar::EquipFirmWnd>(); };
    ASSERT_TRUE(runUntil([&] { return firm() && firm()->stage() && firm()->visible(); })) << "the firm";
    runFor(300);
    EXPECT_EQ(firm()->shownPiece(), sword);
    EXPECT_EQ(text("txtcount"), "4/7") << "the weapons, from the sword";
    EXPECT_EQ(text("txtEquipName"), "Beam Sword");
    EXPECT_EQ(text("txtMaxLevel"), "Lv36");
    EXPECT_EQ(text("txtPrice"), "1200") << "row 5 (600) times the quality-2 magnifier";
    const auto shot = screenshot("equipfirm.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(shot->pixel(32, 300), 0x3A6EA5, 40)) << "the firm's frame";

    tap(shown("strengthen"));
    // A plain success would add one level; the critical one takes the sword from 4 to 6 with a
    // single request.
    ASSERT_TRUE(runUntil([&] { return sword->level == 6; })) << "the sandbox's critical strengthening";
    EXPECT_TRUE(apptest::visibleBelow(firm(), "mc_strong_crit_eff_en")) << "the critical effect plays";
    runFor(300);
    const auto crit = screenshot("equipfirm-crit.png");
    ASSERT_TRUE(crit);
    // The magnifier stays 2, so the price of 2000 stands for a row value of 1000, where it was 600
    // before.
    EXPECT_EQ(text("txtPrice"), "2000") << "priced again at the new level";
    runFor(2000);
    EXPECT_FALSE(apptest::visibleBelow(firm(), "mc_strong_crit_eff_en")) << "played once, then gone";

    tap(shown("auto_strengthen"));
    // The run adds 1 + 2 + 1 to the stored level 6 and ends at 10.
    ASSERT_TRUE(runUntil([&] { return sword->level == 10; })) << "the sandbox's run of 1, 2 and 1 from stored level 6";
    EXPECT_TRUE(asked("4432"));
    const auto result = [] { return vexar::cachedWindow<vexar::ViewAutoStrongWnd>(); };
    ASSERT_TRUE(runUntil([&] { return result() && result()->stage() && result()->visible(); })) << "the run's rows";
    runFor(300);
    EXPECT_TRUE(firm()->visible()) << "the firm stays beneath the result";
    const auto rows = result()->rows();
    // One row for each strengthening of the run. The rows show the stored level plus one: the
    // first step from 6 to 7 reads "7>8", and the critical second one from 7 to 9 reads "8>10".
    ASSERT_EQ(rows.size(), 3u);
    const auto rowText = [&](std::size_t row, const char* name) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(rows[row]->getChildByName(name));
        return field ? field->text() : std::string("(none)");
    };
    EXPECT_EQ(rowText(0, "txtLevel") + ">" + rowText(0, "txtNextLevel"), "7>8");
    EXPECT_EQ(rowText(1, "txtLevel") + ">" + rowText(1, "txtNextLevel"), "8>10");
    EXPECT_EQ(rowText(1, "txtCrit"), "2");
    const auto run = screenshot("autostrong.png");
    ASSERT_TRUE(run);
    EXPECT_GT(run->colourCount(), 16u);

    tap(shown("btnsimbut"));
    // Closing hides the result but keeps it in the cache, so it can still be asked for its
    // visibility.
    ASSERT_TRUE(runUntil([&] { return !result()->visible() && firm()->visible(); })) << "confirm closes it";
    EXPECT_EQ(text("txtcount"), "4/7");
}

} // namespace
