// Strengthening a pilot end to end: the desktop edition logged in to the sandbox, the player
// given three pilots, and the pilot strengthening window opened as the pilot windows open it.
// The player swipes between the pilots, washes one and takes the proposal, and has an operation
// the sandbox refuses change nothing; on the talent pane a pilot learns a talent from a book of
// the bag, upgrades it with two copies, changes it for another book's and copies it into a book.
// Both panes are drawn off screen.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "enums/EnumEventType.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/List.h"
#include "platform/ui/TabBar.h"
#include "support/Colours.h"
#include "uis/common/MessageBox.h"
#include "uis/common/ShowPilotStrengthenParam.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"
#include "uis/pilotstrong/TabTalent.h"
#include "uis/pilotstrong/TabWash.h"
#include "uis/talent/AllTalentWnd.h"
#include "uis/talent/TalentUpgradeWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;

// Fixture for the pilot strengthening window on top of the logged-in sandbox client. Its helpers
// write pilots and books straight into the client's models, open the window through a dispatched
// event and then work it by taps and swipes. The tests compare two sides: the pilot objects in the
// player's roster and the text on show. Logging in comes first, then givePilots, then open,
// because open takes its pilot by index from that roster.
class PilotStrengthenEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }

    // Three pilots of the sample table in place of the roster the login pushes, as a roster push
    // of these three would give them. The login's roster is handled a message a frame after the
    // city opens, so it is waited for first.
    void givePilots() {
        ASSERT_TRUE(runUntil([this] { return !player()->pilotVec.empty(); })) << "the login's roster";
        player()->pilotVec.clear();
        const auto table = client->find<vexar::PilotConfig>();
        // The ids count up in step with the list: pilotVec[0] is row 1001 with dbid 701,
        // pilotVec[1] is row 1205 with 702, pilotVec[2] is row 1101 with 703.
        std::int32_t dbid = 701;
        for (const std::int32_t id : {1001, 1205, 1101}) {
            const auto row = table->getPilotByID(id);
            ASSERT_NE(row, nullptr) << id;
            auto pilot = std::make_shared<vexar::PilotVO>(row.get());
            pilot->dbid = dbid++;
            player()->pilotVec.push_back(pilot);
        }
    }

    // The pilot is an index into pilotVec and is not checked, so the roster must be filled
    // beforehand. Pane "0" is the washing pane and "1" the talent pane.
    void open(std::size_t pilot, const std::string& pane = "0") {
        auto request = std::make_shared<vexar::LoadGroupVO>();
        // The event that shows the window is not dispatched here. It travels inside the load
        // request together with the pane and the pilot it is to open on.
        request->init("pilotgroup", platform::DeferredEvent::of(
                                        EnumEventType::SHOW_PILOTSTRENGTHEN,
                                        vexar::ShowPilotStrengthenParam{pane, player()->pilotVec[pilot]}));
        client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // Each pane is recognised by a control of its own, so the wait proves the right pane is up
        // and not just the window. A pending proposal hides wash1, so opening pane "0" this way
        // needs a pilot without one.
        ASSERT_TRUE(runUntil([this, pane] { return shown(pane == "0" ? "wash1" : "slot1") != nullptr; }));
    }

    // Books of the item table put into the bag, as the bag's push would.
    void giveBooks(std::int32_t id, std::int32_t count) {
        const auto row = client->find<vexar::ItemConfig>()->getItemByID(id);
        ASSERT_NE(row, nullptr) << id;
        auto stack = std::make_shared<vexar::ItemVO>(row.get());
        stack->count = count;
        // The item id doubles as the stack's dbID, which keeps stacks apart as long as each id is
        // given once per test.
        stack->dbID = static_cast<std::uint32_t>(id);
        client->find<vexar::PackModel>()->addItem(stack);
    }

    std::vector<std::int32_t> talentIds(const vexar::PilotVO& pilot) const {
        std::vector<std::int32_t> ids;
        for (const auto& talent : pilot.vecTalent) {
            // An empty position is listed as -1, so comparing with a one-element vector also
            // proves that the pilot has no further positions, filled or empty.
            ids.push_back(talent ? talent->id : -1);
        }
        return ids;
    }

    // The OK of the confirmation on show.
    void confirm() {
        // The existence of the box does not end the wait; its OK button has to be visible as well,
        // since that button is tapped next.
        ASSERT_TRUE(runUntil([] {
            const auto box = vexar::cachedWindow<vexar::MessageBox>();
            return box && apptest::visibleBelow(box, "btnok") != nullptr;
        }));
        tap(apptest::visibleBelow(vexar::cachedWindow<vexar::MessageBox>(), "btnok"));
    }

    // A name that is missing, hidden or not a text field gives "(hidden)", so a comparison fails
    // with a readable value instead of dereferencing null.
    std::string text(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : std::string("(hidden)");
    }
    // Searches below the pilot frame alone, so a field of the same name on a pane cannot be picked
    // up by mistake.
    std::string header(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(
            apptest::visibleBelow(shown("spr_pilot_frame"), name));
        return field ? field->text() : std::string("(hidden)");
    }

    // One finger going down, passing the midpoint and lifting at the same height: from 300 to 60
    // it moves through 180. Moving left turns to the next pilot, moving right to the previous one.
    // The run afterwards lets the page change finish before any text is read.
    void swipe(double fromX, double toX) {
        const auto window = vexar::cachedWindow<vexar::PilotStrengthenWnd>();
        ASSERT_TRUE(window);
        platform::Stage* stage = window->stage();
        ASSERT_NE(stage, nullptr);
        stage->handleTouch(0, platform::TouchPhase::Began, {fromX, 360});
        stage->handleTouch(0, platform::TouchPhase::Moved, {(fromX + toX) / 2, 360});
        stage->handleTouch(0, platform::TouchPhase::Ended, {toX, 360});
        runFor(800);
    }

    std::shared_ptr<vexar::TabWash> washPane() const {
        const auto window = vexar::cachedWindow<vexar::PilotStrengthenWnd>();
        return window ? window->washPane() : nullptr;
    }
};

// Starts on the middle pilot, pages to both ends, then washes the first one. The steps build on
// each other: the refused keep needs the proposal still pending, and the last wash needs it taken.
TEST_F(PilotStrengthenEndToEndTest, APilotIsWashedAndTakesTheProposalWhileARefusedOperationChangesNothing) {
    logIn();
    givePilots();
    open(1);
    // A reference to the live roster, not a copy. It stays valid because the SelfModel goes on
    // holding the player after the temporary pointer is gone.
    const auto& pilots = player()->pilotVec;
    EXPECT_EQ(header("txtname"), pilots[1]->name);
    EXPECT_EQ(header("txtcount"), "2/3");
    EXPECT_EQ(text("txtfight"), std::to_string(pilots[1]->getFight()));
    EXPECT_EQ(text("txtMaxWash"), std::to_string(player()->level * 2));

    swipe(300, 60);
    EXPECT_EQ(header("txtcount"), "3/3");
    swipe(300, 60);
    EXPECT_EQ(header("txtcount"), "3/3") << "no page after the last pilot";
    // From 3/3 two swipes to the right lead over 2/3 to 1/3, which also shows that the swipe
    // beyond the end was not counted.
    swipe(60, 300);
    swipe(60, 300);
    EXPECT_EQ(header("txtcount"), "1/3");
    const auto washed = pilots[0];

    tap(shown("wash1"));
    // The model is waited for first; the short run after it gives the pane time to show the new
    // values.
    ASSERT_TRUE(runUntil([&] { return washed->nprewashfight > 0; })) << "the sandbox proposes new bonuses";
    runFor(100);
    EXPECT_EQ(washed->nprewashfight, 18);
    // A proposal is kept apart from the bonuses in force: 18 is offered while washFight remains 0
    // until the proposal is taken.
    EXPECT_EQ(washed->washFight, 0);
    EXPECT_EQ(text("txtwashfight2"), "+18↑");
    EXPECT_TRUE(shown("keep") && shown("replace"));
    EXPECT_EQ(shown("wash1"), nullptr);
    const auto picture = screenshot("pilotstrengthen.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(42, 300), 0x5DADE2, 40)) << "the card's frame";
    EXPECT_TRUE(testsupport::colourNear(picture->pixel(392, 300), 0x3A6EA5, 40)) << "the wash pane's frame";
    // Text is checked by counting similar pixels over an area, since a single chosen pixel could
    // fall between the strokes of the digits.
    EXPECT_GT(testsupport::countNear(*picture, 790, 170, 140, 150, 0x54FF91, 40), 20)
        << "the rising proposals";

    // The sandbox offers the normal wash only: keeping in the middle mode is refused.
    const auto modes = std::dynamic_pointer_cast<platform::TabBar>(shown("modes"));
    ASSERT_TRUE(modes);
    // Tabs count from 0: 0 is the normal wash, 1 the middle one.
    tap(modes->tabAt(1));
    tap(shown("keep"));
    // This wait relies on no alert having been raised earlier in the test, so the first one to
    // arrive is the refusal.
    ASSERT_TRUE(runUntil([&] { return !alerts.empty(); })) << "the refusal's alert";
    EXPECT_EQ(washed->nprewashfight, 18) << "the refused keep changes nothing";
    EXPECT_TRUE(shown("keep") != nullptr);

    // The mode has to go back to normal before the proposal can be taken, as the sandbox refuses
    // the middle one.
    tap(modes->tabAt(0));
    tap(shown("replace"));
    // Taking the proposal moves its 18 into washFight and empties nprewashfight, and the text
    // changes from "+18↑" to "+18".
    ASSERT_TRUE(runUntil([&] { return washed->washFight == 18; }));
    runFor(100);
    EXPECT_EQ(washed->washShot, 15);
    EXPECT_EQ(washed->washAgile, 12);
    EXPECT_EQ(washed->nprewashfight, 0);
    EXPECT_EQ(text("txtwashfight1"), "+18");
    EXPECT_TRUE(shown("wash1") && shown("wash5") && shown("wash10")) << "no proposal pending";
    EXPECT_EQ(header("txtcount"), "1/3") << "the window stays on the washed pilot";

    tap(modes->tabAt(1));
    tap(shown("wash5"));
    runFor(200);
    // The earlier refusal is still in the list, so the newest alert is the one compared.
    EXPECT_EQ(alerts.back(), "VIP Level too low") << "the middle wash needs a VIP level the player lacks";
    EXPECT_EQ(washed->nprewashfight, 0) << "nothing was sent";
}

// Follows one position through its stages, 4101 learnt, 4102 after the upgrade, 4201 after the
// change, and checks the whole talent list each time so that a talent added instead of replaced
// would fail.
TEST_F(PilotStrengthenEndToEndTest, APilotLearnsUpgradesChangesAndCopiesATalent) {
    logIn();
    givePilots();
    // The sandbox's sample bag holds a talent book of its own; the test's books stand alone.
    waitForTheBag();
    // The bag must have arrived before it is cleared, as a push handled later would bring its own
    // book back and shift the rows of the list.
    client->find<vexar::PackModel>()->clearPack();
    giveBooks(4101, 3);
    giveBooks(4201, 1);
    player()->yueli = 1000;
    const auto pilot = player()->pilotVec[1];
    open(1, "1");
    EXPECT_EQ(shown("copy"), nullptr) << "no talent selected yet";

    tap(shown("slot1"));
    // The second row's button is awaited because it appears once both kinds of book are listed.
    ASSERT_TRUE(runUntil([this] { return shown("btnchange2") != nullptr; }))
        << "the talent list with both books";
    EXPECT_EQ(text("txtname1"), "Brawler");
    tap(shown("btnchange1"));
    // Learning into a free position asks for no confirmation, unlike the later change of a talent
    // the pilot already has.
    ASSERT_TRUE(runUntil([&] { return !pilot->vecTalent.empty(); })) << "learnt at once";
    runFor(100);
    EXPECT_EQ(talentIds(*pilot), std::vector<std::int32_t>{4101});
    EXPECT_TRUE(shown("copy") && shown("upgrade") && shown("change")) << "the new talent is selected";
    EXPECT_EQ(text("txtname1"), "Brawler");
    EXPECT_EQ(text("txtlevel1"), "Lv.1");
    const auto pane = screenshot("talentpane.png");
    ASSERT_TRUE(pane);
    EXPECT_GT(pane->colourCount(), 16u);
    EXPECT_TRUE(testsupport::colourNear(pane->pixel(402, 150), 0xF4D03F, 40))
        << "the selected position's frame";
    EXPECT_TRUE(testsupport::colourNear(pane->pixel(676, 150), 0x4A78A8, 40)) << "a free position's frame";

    tap(shown("upgrade"));
    ASSERT_TRUE(runUntil([] {
        const auto window = vexar::cachedWindow<vexar::TalentUpgradeWnd>();
        return window && window->list().rendererAt(2) != nullptr;
    })) << "three copies of the book";
    const auto upgrade = vexar::cachedWindow<vexar::TalentUpgradeWnd>();
    // Rows count from 0. Choosing the first and third leaves the middle one out, so the selection
    // is shown to work on rows that do not touch.
    tap(upgrade->list().rendererAt(0));
    tap(upgrade->list().rendererAt(2));
    tap(apptest::visibleBelow(upgrade, "btnok"));
    EXPECT_EQ(alerts.back(), "Upgrade will cost 100 Knowledge.");
    confirm();
    ASSERT_TRUE(runUntil([&] { return talentIds(*pilot) == std::vector<std::int32_t>{4102}; }));
    runFor(100);
    // The upgrade window stays open after a success, so it has to be closed before the pane's own
    // buttons are tapped.
    EXPECT_EQ(upgrade->data().talent->id, 4102) << "the window moves on to the level reached";
    tap(apptest::visibleBelow(upgrade, "btnreturn"));
    runFor(100);

    tap(shown("change"));
    ASSERT_TRUE(runUntil([this] { return shown("btnchange2") != nullptr; }));
    tap(shown("btnchange2"));
    confirm();
    ASSERT_TRUE(runUntil([&] { return talentIds(*pilot) == std::vector<std::int32_t>{4201}; }));
    runFor(100);
    EXPECT_EQ(text("txtname1"), "Marksman");

    tap(shown("copy"));
    alerts.clear();
    confirm();
    // A copy changes nothing on the pilot that could be waited for, so a fixed time passes before
    // the list is compared.
    runFor(300);
    EXPECT_EQ(talentIds(*pilot), std::vector<std::int32_t>{4201}) << "the copied talent stays";
}

} // namespace
