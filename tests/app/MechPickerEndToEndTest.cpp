// The mech picker and the preview end to end: the desktop edition logged in to the sandbox, the
// picker opened in drive mode as the pilot roster opens it, drawn off screen, a card's preview
// drawn too, and its drive button seating the pilot through the sandbox's game server, or
// changing nothing when the server refuses.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "support/Colours.h"
#include "support/ChildPath.h"
#include "support/ContentFiles.h"
#include "tqfw/util/ObjectPool.h"
#include "global/GlobalString.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/mechpicker/AllMSForAbsorbWnd.h"
#include "uis/mechpicker/ViewMSWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;

// The pilot the roster asks to seat.
constexpr std::uint32_t PILOT = 7;

// Drives the picker as the roster would, by an event instead of taps through the roster, then
// compares what the cards show with the player's own vectors. The outcome is read from the pilot
// and mech pairs, which change only when the server's answer has been handled.
class MechPickerEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }

    void logInWithMechs() {
        logIn();
        // The cards are compared with the player's mechs, so the login's six pairs have to be in
        // before the picker opens.
        ASSERT_TRUE(runUntil([this] { return player()->vexarWithPilotVec.size() == 6; }));
    }
    // As the pilot roster's mech button: the mech layouts loaded, then the picker.
    void openDrivePicker() {
        // The request says what the picker is for: the drive button on each card, the drive mode
        // and the pilot who is to get the mech.
        vexar::ShowAllMSParam request;
        request.btn = vexar::GlobalString::BTNNAME_DRIVE;
        request.mode = vexar::ShowAllMSParam::Mode::Drive;
        request.pilot = PILOT;
        auto load = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        // The event that shows the picker travels inside the load request. Dispatching SHOW_ALLMS
        // directly would ask for the picker without first asking for the layouts it is built from.
        load->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLMS, request));
        client->dispatcher().dispatch(EnumEventType::LOADGROUP, load);
        ASSERT_TRUE(runUntil([this] { return shown("btnview1") != nullptr; }));
        runFor(300);
    }
    // Cards count from 1 while the mech vector counts from 0, so card 2 shows mechs[1]. A card
    // without a visible name gives "(hidden)", which cannot pass for an empty name.
    std::string cardName(int k) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown("txtname" + std::to_string(k)));
        return field ? field->text() : "(hidden)";
    }
    // The pair the seat's pilot flies, if any.
    std::shared_ptr<vexar::VexarWithPilotVO> seated() const {
        // Null means the pilot sits in no pair, which is the state both tests begin from and the
        // refusal has to keep.
        for (const auto& pair : player()->vexarWithPilotVec) {
            if (pair->pilotDBID == PILOT) {
                return pair;
            }
        }
        return nullptr;
    }
};

TEST_F(MechPickerEndToEndTest, APilotIsSeatedFromThePreviewOfAPickedMech) {
    logInWithMechs();
    openDrivePicker();
    // A copy of the vector whose elements are still the player's own objects, so later comparisons
    // with mechs[1] test identity and not equal names.
    const auto mechs = player()->vexarVec;
    EXPECT_EQ(cardName(1), mechs[0]->name);
    EXPECT_EQ(cardName(2), mechs[1]->name);
    const auto picker = screenshot("picker.png");
    ASSERT_TRUE(picker);
    EXPECT_GT(picker->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(picker->pixel(52, 300), 0x4A78A8, 40)) << "the first card's frame";
    EXPECT_GT(testsupport::countNear(*picker, 50, 100, 880, 420, 0xFFFFFF, 30), 100) << "names and digits";

    tap(shown("btnview2"));
    ASSERT_TRUE(runUntil([this] { return shown("btnmiddle") != nullptr; }));
    runFor(300);
    const auto preview = screenshot("preview.png");
    ASSERT_TRUE(preview);
    EXPECT_TRUE(testsupport::colourNear(preview->pixel(184, 300), 0x5499C7, 40)) << "the preview's frame";
    EXPECT_TRUE(testsupport::colourNear(preview->pixel(450, 190), 0x141C26, 40)) << "the first stat's box";
    const auto popup = vexar::cachedWindow<vexar::ViewMSWnd>();
    EXPECT_EQ(testsupport::childAs<platform::TextField>(popup, "spr_ms_dlg_en.txtname")->text(), mechs[1]->name);

    // Copied before the tap, since the answer may change the player's vector and the size has to
    // be compared with the old one.
    const auto pairsBefore = player()->vexarWithPilotVec;
    const auto ownPair = std::find_if(pairsBefore.begin(), pairsBefore.end(),
                                      [&](const auto& pair) { return pair->vexar == mechs[1]; });
    tap(shown("btnmiddle"));
    ASSERT_TRUE(runUntil([this] { return seated() != nullptr; })) << "the sandbox's answer";
    EXPECT_EQ(seated()->vexar, mechs[1]);
    // Either outcome is right, depending on the sample data. A mech that already has a pair takes
    // the pilot into it and the count stays at 6; a mech without one gets a pair of its own and
    // the count becomes 7.
    if (ownPair != pairsBefore.end()) {
        EXPECT_EQ(seated(), *ownPair) << "the pilot is seated in the mech's own pair";
        EXPECT_EQ(player()->vexarWithPilotVec.size(), pairsBefore.size());
    } else {
        EXPECT_EQ(player()->vexarWithPilotVec.size(), pairsBefore.size() + 1) << "a new pair for the mech";
    }
    runFor(300);
    // The windows stay cached after closing, so it is their visibility that tells, not whether
    // they exist.
    EXPECT_FALSE(vexar::cachedWindow<vexar::AllMSForAbsorbWnd>()->visible()) << "seating closes the picker";
    EXPECT_FALSE(vexar::cachedWindow<vexar::ViewMSWnd>()->visible());
}

// The same player and picker against a server whose scripts differ in a single answer, the one to
// the seating request.
class RefusedSeatingTest : public MechPickerEndToEndTest {
protected:
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        const auto scripts = folders.path() / "scripts";
        // The whole script folder is copied into the test's own folder first, so the login and all
        // other answers stay as they were and the shared content is not touched. The order
        // matters: the copy creates the game folder, and it would fail on a 4124.txt already
        // there.
        std::filesystem::copy(testsupport::contentPath() / "sandbox", scripts, std::filesystem::copy_options::recursive);
        // Replaces the script for request 4124 with a refusal. The stream is a temporary, so the
        // file is written and closed by the end of this statement.
        std::ofstream(scripts / "game" / "4124.txt") << "reply 4125 { nret: 12 }\n";
        settings.scriptFolder = scripts;
    }
};

TEST_F(RefusedSeatingTest, ARefusedSeatingShowsTheErrorAndChangesNoPair) {
    logInWithMechs();
    const auto pairs = player()->vexarWithPilotVec;
    openDrivePicker();
    // Drops whatever the login announced, so the wait below can only end on an alert raised after
    // the tap.
    alerts.clear();
    tap(shown("btnchange1"));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the error text of the refusal";
    // The vectors hold pointers, so this proves that the same pairs stand in the same order but
    // not that their contents are unchanged. The check on the seat below covers a pilot written
    // into an existing pair.
    EXPECT_EQ(player()->vexarWithPilotVec, pairs);
    EXPECT_EQ(seated(), nullptr);
}

} // namespace
