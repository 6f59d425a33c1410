// The evolution chamber end to end: the desktop edition logged in to the sandbox, whose login
// pushes the training slots after the troops; the chamber opened from the city's building and its
// training pane drawn off screen; a pair trained, its end asked for once when the clock passes
// it, trained again and cleared for gold; the next slot unlocked; the charge pane opened; free
// pieces smelted and a mech reset, both panes drawn off screen; a charge upgraded with a mech of
// the hangar and fragments.
#include "SandboxClientTest.h"
#include "models/PingModel.h"
#include "enums/EnumEquip.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "uis/evolution/ChargeUpgradeWnd.h"
#include "uis/evolution/EvolutionChamberWnd.h"
#include "platform/ui/List.h"
#include "platform/ui/ListItemRenderer.h"
#include "uis/evolution/TabCharge.h"
#include "uis/evolution/TabReset.h"
#include "uis/evolution/TabSmelt.h"
#include "uis/evolution/TabTraining.h"
#include "uis/evolution/TrainingItem.h"
#include "uis/evolution/Trainings.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EvolutionChamberWnd;

// Fixture for the evolution chamber. Cards, panes and mechs are fetched again on each call, since
// a pane is built when its tab is first opened and its content follows the server's answers.
class EvolutionEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<EvolutionChamberWnd> chamber() const { return vexar::cachedWindow<EvolutionChamberWnd>(); }
    std::shared_ptr<vexar::TabTraining> training() const {
        // Finds the pane by its type anywhere below the chamber; null as long as there is no
        // chamber or the pane is not in it.
        return chamber() ? testsupport::firstOfType<vexar::TabTraining>(chamber()) : nullptr;
    }
    vexar::TrainingItem* card(std::size_t k) const {
        const auto tab = training();
        const auto page = tab ? tab->currentCards() : nullptr;
        // The page owns its cards, so the pointer is only borrowed: use it at once and ask again
        // after anything that may rebuild the page. Card k shows training slot k, both counted
        // from 0.
        return page ? &page->card(k) : nullptr;
    }
    std::string caption(std::size_t k) const {
        const auto* item = card(k);
        const auto field = item ? testsupport::childAs<platform::TextField>(item->btnFunc()->upSkin(), "txtname") : nullptr;
        return field ? field->text() : "<none>";
    }
    std::size_t requestsOf(std::string_view id) const {
        // In the log "game <- " marks a request that reached the game server and "game -> " a
        // message it sent, so the direction is part of the prefix.
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    std::ptrdiff_t lineOf(std::string_view start) const {
        const auto lines = sandboxLog.lines();
        const auto found = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); });
        // The place of the first line with this start, or -1 if there is none. Only comparing two
        // places has a meaning.
        return found == lines.end() ? -1 : found - lines.begin();
    }
    std::shared_ptr<vexar::TrainingVO> slot(std::size_t index) const {
        // The index is not checked, so it must lie inside the list. The entry itself can be null
        // until the login's push has filled it.
        return client->find<vexar::SelfModel>()->vecTraining[index];
    }
    void openChamber() {
        tap(shown("btnevolution"));
        ASSERT_TRUE(runUntil([this] { return card(0) && caption(0) != "<none>"; }));
        runFor(500);
    }
    // A finger drawn leftwards over the charge pane's mech.
    void swipeLeft() {
        platform::Stage* stage = chamber()->stage();
        ASSERT_NE(stage, nullptr);
        stage->handleTouch(0, platform::TouchPhase::Began, {300, 300});
        stage->handleTouch(0, platform::TouchPhase::Moved, {100, 300});
        stage->handleTouch(0, platform::TouchPhase::Ended, {100, 300});
        runFor(1000);
    }
    void confirm() {
        // The dialog may come up some frames after the tap that asked for it, so its button is
        // awaited first.
        ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; }));
        tap(shown("btnok"));
    }
    // Panes count from 0 in the order of the tab bar: training, smelting, reset, charge.
    void showPane(int pane) {
        const auto bar = testsupport::firstOfType<platform::TabBar>(chamber());
        ASSERT_NE(bar, nullptr);
        tap(bar->tabAt(pane));
        runFor(500);
    }
    vexar::PlayerVO& player() const { return *client->find<vexar::SelfModel>()->playerVO; }
    std::string textOf(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) const {
        const auto field = testsupport::childAs<platform::TextField>(root, path);
        return field ? field->text() : "<none>";
    }
    // Taps the cell of the upgrade window's list on show.
    void pickCell(const char* list, int cell) {
        const auto window = vexar::cachedWindow<vexar::ChargeUpgradeWnd>();
        const auto pane = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(window->getChildByName(list));
        ASSERT_NE(pane, nullptr);
        ASSERT_GT(pane->numChildren(), 0);
        // The last child is the one drawn on top, which is the page on show; looking for the cell
        // in it avoids a cell of the same name on another page.
        const auto page = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(pane->getChildAt(pane->numChildren() - 1));
        // The cell number counts from 0 and is the place of the entry in the window's own list, so
        // callers can pass the index they found there.
        const auto button = page ? testsupport::firstBelow(page, "btnCell" + std::to_string(cell)) : nullptr;
        ASSERT_NE(button, nullptr);
        tap(button);
        runFor(100);
    }
};

TEST_F(EvolutionEndToEndTest, APairTrainsEndsOnceAtItsTimeIsClearedForGoldAndTheNextSlotUnlocks) {
    logIn();
    // Both places are read from the log after the login. If the slots' message were absent, its -1
    // would fail the comparison with the troops too.
    const std::ptrdiff_t troops = lineOf("game -> 4109");
    const std::ptrdiff_t slots = lineOf("game -> 4172");
    ASSERT_GE(troops, 0);
    EXPECT_GT(slots, troops) << "the slots come after the troops they name";
    ASSERT_TRUE(runUntil([this] { return slot(0) != nullptr; }));
    // A slot names its pair by id, and the client can turn that into an object only if it already
    // knows the troops. A pointer that is set is thus the effect of the right order.
    ASSERT_NE(slot(0)->vexarWithPilot, nullptr);
    EXPECT_EQ(slot(0)->vexarWithPilot->dbID, 106u);

    openChamber();
    EXPECT_EQ(caption(0), "Start");
    EXPECT_EQ(caption(1), "Unlock");
    tap(card(0)->btnFunc());
    ASSERT_TRUE(runUntil([this] { return caption(0) == "Clear CD"; }));
    EXPECT_EQ(requestsOf("4151"), 1u);
    runFor(300);
    const auto picture = screenshot("evolution-training.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 8u);
    // Counts the pixels near a colour within a rectangle given by its corner and size: 130 by 46
    // are 5980 pixels, of which more than 4000 must match. The slack leaves room for the caption
    // and the edges.
    EXPECT_GT(testsupport::countNear(*picture, 95, 274, 130, 46, 0x2E86C1, 20), 4000) << "the selected mode";
    EXPECT_GT(testsupport::countNear(*picture, 95, 458, 130, 46, 0x6E2C00, 20), 4000) << "the last mode's tab";
    EXPECT_GT(testsupport::countNear(*picture, 650, 290, 80, 80, 0x7B241C, 20), 3000) << "the second card's lock";
    EXPECT_GT(testsupport::countNear(*picture, 165, 15, 150, 40, 0x7F8C8D, 60), 1000) << "the tabs";

    const auto ping = client->find<vexar::PingModel>();
    // Moves the client's idea of the server's time to just past the end instead of waiting for the
    // training to run out.
    ping->serverTime(slot(0)->endTime + 1);
    ASSERT_TRUE(runUntil([this] { return caption(0) == "Start"; }));
    // Keeps running after the end so that a request repeated frame by frame would have time to
    // reach the log before the count is checked.
    runFor(2000);
    EXPECT_EQ(requestsOf("4177"), 1u) << "one end at the end time";

    tap(card(0)->btnFunc());
    ASSERT_TRUE(runUntil([this] { return caption(0) == "Clear CD"; }));
    // While a training runs the same button clears it instead of starting one, and asks for
    // confirmation as it costs gold.
    tap(card(0)->btnFunc());
    confirm();
    ASSERT_TRUE(runUntil([this] { return caption(0) == "Start"; }));
    // An end by the clock and an end bought with gold send the same request, so the count goes on
    // from one to two.
    EXPECT_EQ(requestsOf("4177"), 2u);

    tap(card(1)->btnFunc());
    ASSERT_TRUE(runUntil([this] { return slot(1)->bOpen; }));
    EXPECT_EQ(requestsOf("4149"), 1u);
    // The model opens first and the card follows, so the caption has a wait of its own.
    ASSERT_TRUE(runUntil([this] { return caption(1) == "Start"; }));

    const auto bar = testsupport::firstOfType<platform::TabBar>(chamber());
    ASSERT_NE(bar, nullptr);
    tap(bar->tabAt(3));
    ASSERT_TRUE(runUntil([this] { return testsupport::firstOfType<vexar::TabCharge>(chamber()) != nullptr; }))
        << "a sandbox mech is advanced";
    const auto boost = testsupport::firstOfType<vexar::TabCharge>(chamber());
    ASSERT_TRUE(runUntil([&] { return boost->currentMech() != nullptr; }));
    // The hangar has one mech with a charge in position 0 and one without, and the test does not
    // rely on which comes first. If the charged one is on show, one swipe brings the other.
    if (boost->currentMech()->dictCharge.contains(0)) {
        swipeLeft();
    }
    const auto mech = boost->currentMech();
    ASSERT_FALSE(mech->dictCharge.contains(0)) << "the advanced mech without charges";
    // With position 0 empty this button asks for a first charge, request 4520. Once a charge is
    // there the same button opens the upgrade window, as the second tap below shows.
    tap(shown("btnupgrade"));
    confirm();
    ASSERT_TRUE(runUntil([&] { return mech->dictCharge.contains(0); }));
    EXPECT_EQ(requestsOf("4520"), 1u);
    EXPECT_EQ(mech->dictCharge.at(0)->effectType, 104) << "the sandbox's HP charge";
    runFor(300);
    EXPECT_TRUE(shown("mc_charge_item1_en")) << "drawn in its art";
    const auto boosted = screenshot("evolution-charge.png");
    ASSERT_TRUE(boosted);
    EXPECT_GT(testsupport::countNear(*boosted, 450, 150, 80, 80, 0xC0392B, 20), 2000) << "the HP art on the first position";

    tap(shown("btnupgrade"));
    ASSERT_TRUE(runUntil([] {
        const auto window = vexar::cachedWindow<vexar::ChargeUpgradeWnd>();
        return window && window->stage() != nullptr;
    })) << "a charge below its maximum level opens the upgrade window";
    runFor(300);
    // Read afresh from what is on show, because the field exists only in the upgrade window.
    // Nothing has been chosen yet, so the count starts at 0.
    const auto count = std::dynamic_pointer_cast<platform::TextField>(shown("txtCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "0/120") << "the HP charge's first level needs 120";
    const auto upgrade = screenshot("evolution-charge-upgrade.png");
    ASSERT_TRUE(upgrade);
    // Half of the 40 by 40 pixels must have the marker's colour, which holds only while it stands
    // at the very start of the track.
    EXPECT_GT(testsupport::countNear(*upgrade, 30, 348, 40, 40, 0xF39C12, 20), 800) << "the energy marker at the start of its track";
    tap(shown("btnreturn"));
    ASSERT_TRUE(runUntil([this] { return chamber()->stage() != nullptr && shown("btnupgrade") != nullptr; }))
        << "the return goes back to the chamber";
}

TEST_F(EvolutionEndToEndTest, FreePiecesAreSmeltedAndAGradeSMechIsReset) {
    logIn();
    openChamber();
    showPane(1);
    const auto smelt = testsupport::firstOfType<vexar::TabSmelt>(chamber());
    ASSERT_NE(smelt, nullptr);
    // The base for the count after smelting. Three pieces are needed because the test fills three
    // source slots.
    const auto freePieces = client->find<vexar::SelfModel>()->lstEquips.length();
    ASSERT_GE(freePieces, 3) << "the sample's unworn pieces";
    for (int row = 0; row < 3; ++row) {
        const auto renderer = smelt->list()->rendererAt(row);
        ASSERT_NE(renderer, nullptr);
        tap(renderer);
    }
    // The chosen pieces are kept in the model and not only in the pane, so the choice can be
    // checked there before anything is sent.
    ASSERT_EQ(client->find<vexar::SelfModel>()->vecSmeltSrc.size(), 3u);
    runFor(500);
    const auto chosen = screenshot("evolution-smelt.png");
    ASSERT_TRUE(chosen);
    EXPECT_GT(chosen->colourCount(), 8u);
    EXPECT_GT(testsupport::countNear(*chosen, 530, 136, 360, 200, 0x7E5109, 20), 3000) << "the chosen rows";
    EXPECT_GT(testsupport::countNear(*chosen, 396, 165, 100, 100, 0x2C1E12, 20), 5000) << "the empty fourth source slot";

    tap(shown("btnsmelt"));
    confirm();
    // The request leaves only when the smelting animation has played, so it is awaited; a check
    // right after the confirmation would still count zero.
    ASSERT_TRUE(runUntil([this] { return requestsOf("4446") == 1; })) << "after the animation";
    ASSERT_TRUE(runUntil([this] { return client->find<vexar::SelfModel>()->vecSmeltSrc.empty(); }));
    // Three pieces go and one comes: from 12 free pieces, for example, 10 remain.
    ASSERT_TRUE(runUntil([&] { return client->find<vexar::SelfModel>()->lstEquips.length() == freePieces - 2; }))
        << "three consumed, one new";
    EXPECT_EQ(player().smeltCount, 14);
    // Only the start of the alert is compared, since more text can follow the name of the new
    // piece.
    EXPECT_NE(std::find_if(alerts.begin(), alerts.end(),
                           [](const std::string& text) { return text.starts_with("Smelt Successfully! Congrats to obtain [Rail Cannon]"); }),
              alerts.end());
    runFor(1200);
    EXPECT_TRUE(testsupport::childAt(smelt->frame(), "txttime")->visible()) << "the next use is on its way back";
    EXPECT_TRUE(textOf(smelt->frame(), "txttime").starts_with("00:")) << textOf(smelt->frame(), "txttime");

    showPane(2);
    const auto reset = testsupport::firstOfType<vexar::TabReset>(chamber());
    ASSERT_NE(reset, nullptr);
    ASSERT_TRUE(runUntil([&] { return reset->currentMech() != nullptr; }));
    const auto mech = reset->currentMech();
    // A mech already at level 1 would meet the wait for level 1 at once and the reset would prove
    // nothing.
    ASSERT_GT(mech->level, 1);
    runFor(500);
    // A silver figure other than zero shows that the pane has worked out what the reset gives
    // back.
    EXPECT_NE(textOf(reset->frame(), "spr_silver.txtnum"), "0");
    const auto before = screenshot("evolution-reset.png");
    ASSERT_TRUE(before);
    EXPECT_GT(before->colourCount(), 8u);
    EXPECT_GT(testsupport::countNear(*before, 560, 345, 240, 110, 0x102A22, 20), 2000) << "the return slots";

    tap(shown("btnreset"));
    confirm();
    ASSERT_TRUE(runUntil([this] { return requestsOf("4448") == 1; })) << "after the animation";
    // The same mech object is changed in place, so the pointer taken before the reset can be asked
    // for its new level.
    ASSERT_TRUE(runUntil([&] { return mech->level == 1; }));
    EXPECT_EQ(mech->plusLv, 0);
    EXPECT_NE(std::find(alerts.begin(), alerts.end(), "Reset Vexar Successfully!"), alerts.end());
    ASSERT_TRUE(runUntil([&] { return reset->currentMech() != mech; })) << "the pane shows the next mech";
    // A mech that has been reset is no longer offered, so it must be gone from the pane's list and
    // not merely scrolled past.
    EXPECT_EQ(std::ranges::count(reset->mechs(), mech), 0);
}

TEST_F(EvolutionEndToEndTest, AChargeIsUpgradedWithAMechOfTheHangarAndFragments) {
    logIn();
    // The upgrade takes two of the sample bag's three Falcon fragments.
    waitForTheBag();
    const auto& bagFragments = client->find<vexar::PackModel>()->fragments();
    // The bag can hold empty places, so each entry is tested for null before its id is read.
    const auto falcon = std::ranges::find_if(bagFragments, [](const auto& held) { return held && held->id == 6102; });
    ASSERT_NE(falcon, bagFragments.end()) << "the sample bag's Falcon fragments";
    // Copies the shared pointer out of the list: the iterator would not survive a change of the
    // bag, while the stack is looked at again at the end.
    const auto stack = *falcon;
    ASSERT_EQ(stack->count, 3);
    // The sample's mechs wear nothing: the material mech is given a free piece, which the
    // upgrade frees again.
    auto& self = *client->find<vexar::SelfModel>();
    // Looks in the hangar at each call, so the same lambda first finds the mech and later shows,
    // by returning null, that it has been used up.
    const auto materialOf = [&]() -> std::shared_ptr<vexar::VexarVO> {
        for (const auto& owned : player().vexarVec) {
            if (owned->dbID == 10) {
                return owned;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return materialOf() != nullptr && self.lstEquips.length() > 0; }))
        << "the sample's free grade S mech and free pieces";
    const auto material = materialOf();
    // The pointer is copied before the entry is removed from the list, so the piece stays alive
    // and can be put on the mech.
    const auto piece = *self.lstEquips.itemAs<std::shared_ptr<vexar::EquipVO>>(0);
    self.lstEquips.removeItemAt(0);
    // Wearing a piece means the mech's slot, the piece's link back and its absence from the free
    // list all agree. They are set by hand on the client alone; the type of the piece is also the
    // index of its slot.
    material->vecEquip[static_cast<std::size_t>(piece->type)] = piece;
    piece->vexar = material;

    openChamber();
    showPane(3);
    const auto boost = testsupport::firstOfType<vexar::TabCharge>(chamber());
    ASSERT_NE(boost, nullptr);
    ASSERT_TRUE(runUntil([&] { return boost->currentMech() != nullptr; }));
    // The opposite choice to the first test: here the mech that already has a charge is wanted, so
    // a swipe follows if the other one is on show.
    if (!boost->currentMech()->dictCharge.contains(0)) {
        swipeLeft();
    }
    const auto target = boost->currentMech();
    ASSERT_TRUE(target->dictCharge.contains(0)) << "the sample's boosted mech";
    // Fixes the starting point, since both the 200 energy expected below and the wait for level 3
    // depend on it.
    ASSERT_EQ(target->dictCharge.at(0)->level, 2);
    tap(shown("btnupgrade"));
    ASSERT_TRUE(runUntil([] {
        const auto window = vexar::cachedWindow<vexar::ChargeUpgradeWnd>();
        return window && window->stage() != nullptr;
    }));
    runFor(300);
    const auto window = vexar::cachedWindow<vexar::ChargeUpgradeWnd>();
    const auto offered = window->mechs();
    const auto at = std::ranges::find_if(offered, [&](const vexar::ChargeMaterial& entry) { return entry.vexar == material; });
    ASSERT_NE(at, offered.end()) << "a free mech the table gives energy";
    pickCell(vexar::ChargeUpgradeWnd::MECH_LIST, static_cast<int>(at - offered.begin()));
    // Gives the cell of the Falcon fragments, or -1 if they are not offered. It is worked out anew
    // for each use, so a list built again after a tap or the upgrade is read correctly.
    const auto falconCell = [&] {
        const auto& parts = window->fragments();
        const auto cell = std::ranges::find_if(parts, [](const vexar::ChargeMaterial& entry) { return entry.item->id == 6102; });
        return cell == parts.end() ? -1 : static_cast<int>(cell - parts.begin());
    };
    ASSERT_EQ(window->fragments().size(), 2u) << "the sample bag's fragments the table gives energy";
    ASSERT_GE(falconCell(), 0);
    // Each tap adds one fragment of the stack, so the same cell is tapped twice.
    pickCell(vexar::ChargeUpgradeWnd::FRAGMENT_LIST, falconCell());
    pickCell(vexar::ChargeUpgradeWnd::FRAGMENT_LIST, falconCell());
    const auto count = std::dynamic_pointer_cast<platform::TextField>(shown("txtCount"));
    ASSERT_NE(count, nullptr);
    // 80 + 60 + 60 = 200 fills the need of level 2 exactly, which one fragment less would not.
    EXPECT_EQ(count->text(), "200/200") << "80 for the mech, 60 for each piece";

    tap(shown("btnupgrade"));
    confirm();
    ASSERT_TRUE(runUntil([&] { return target->dictCharge.at(0)->level == 3; }));
    EXPECT_EQ(requestsOf("4516"), 1u);
    EXPECT_EQ(materialOf(), nullptr) << "the mech left the hangar";
    // The test itself still holds the used mech, so the link back can be empty only because the
    // upgrade cleared it.
    EXPECT_TRUE(piece->vexar.expired());
    // Searches the whole free list by identity, as the place where the piece returns is not fixed.
    bool freed = false;
    for (std::int32_t index = 0; index < self.lstEquips.length(); ++index) {
        freed = freed || *self.lstEquips.itemAs<std::shared_ptr<vexar::EquipVO>>(index) == piece;
    }
    EXPECT_TRUE(freed) << "its piece is free again";
    // The window is still open after the upgrade and its list must still offer both kinds of
    // fragment.
    ASSERT_EQ(window->fragments().size(), 2u);
    ASSERT_GE(falconCell(), 0);
    // The client leaves the bag alone and waits to be told the new count: lowering it here as well
    // would take the two fragments off twice.
    EXPECT_EQ(window->fragments()[static_cast<std::size_t>(falconCell())].item->count, 3)
        << "the bag's count until the server's push lowers it";
    EXPECT_EQ(stack->count, 3) << "the client does not lower it itself";
}

} // namespace
