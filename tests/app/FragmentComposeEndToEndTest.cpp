// Composing a mech end to end: the desktop edition logged in to the sandbox, the sample bag's
// fragments listed in the hangar's fragment tab, drawn off screen, and the Iron Guard composed by
// tapping the tab and its card's assemble button; the new mech comes by its own push and the bag's
// push lowers the fragments' count, which the tab shows and the next tap finds too few.
#include "SandboxClientTest.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "uis/common/BaseWnd.h"
#include "uis/hangar/FragmentItem.h"
#include "uis/hangar/Fragments.h"
#include "uis/hangar/HangarWnd.h"
#include "uis/hangar/TabFragment.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// Works the hangar's fragment tab by taps on its controls and reads the result back from the
// models, the texts on the cards and the sandbox's log of requests. One fixture method brings the
// client as far as the tab; the other helpers look their object up afresh at each call, so they
// follow the client as pushes change it. The test's order is fixed, because the refused second tap
// only makes sense once the first has used up 30 of the 35 fragments.
constexpr std::int32_t IRON_GUARD_FRAGMENT = 6101;
// The sandbox's record of the Iron Guard it hands out for the composing.
constexpr std::uint32_t COMPOSED_MECH = 11;

class FragmentComposeEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
    std::shared_ptr<vexar::TabFragment> tab() const {
        return testsupport::firstOfType<vexar::TabFragment>(vexar::cachedWindow<vexar::HangarWnd>());
    }
    // A missing field gives a text such as "(no txtcount1)", so a failed comparison names the
    // field that was not found. The tab itself is not checked, so it must be open already.
    std::string cardText(const std::string& name) const {
        const auto field = testsupport::childAs<platform::TextField>(
            tab()->currentCards(), vexar::BaseWnd::getResName("spr_fragment_grid") + "." + name);
        return field ? field->text() : "(no " + name + ")";
    }
    // The place (from 1) of the card that names the fragment, or 0.
    int placeOf(const std::string& fragment) const {
        // Cards are counted from 0 and their field names from 1, so k = 2 reads card(1) and
        // "txtname2". Hidden cards are passed over, whatever text they hold.
        for (int k = 1; k <= 4; ++k) {
            if (tab()->currentCards()->card(static_cast<std::size_t>(k - 1)).visible() &&
                cardText("txtname" + std::to_string(k)) == fragment) {
                return k;
            }
        }
        return 0;
    }
    // Gives the pack's own shared record, not a snapshot: the test keeps the pointer and later
    // waits for its count to fall, which works only while the bag's push updates that record in
    // place.
    std::shared_ptr<vexar::ItemVO> heldFragment(std::int32_t id) const {
        const auto& fragments = client->find<vexar::PackModel>()->fragments();
        const auto found = std::ranges::find_if(fragments, [id](const auto& held) { return held && held->id == id; });
        return found == fragments.end() ? nullptr : *found;
    }
    bool owns(std::uint32_t dbID) const {
        return std::ranges::any_of(player()->vexarVec, [dbID](const auto& mech) { return mech->dbID == dbID; });
    }
    // Counts the lines of the sandbox's log that start with, for example, "game <- 4459"; an
    // unchanged total after a tap shows that the client sent nothing more.
    std::size_t requestsOf(std::string_view id) const {
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    void openFragmentTab() {
        logIn();
        waitForTheBag();
        ASSERT_TRUE(runUntil([this] { return player()->vexarVec.size() == 10; })) << "the sample's mechs";
        tap(shown("btnms"));
        ASSERT_TRUE(runUntil([this] { return shown("spr_all_ms") != nullptr; }));
        const auto tabs = testsupport::firstOfType<platform::TabBar>(vexar::cachedWindow<vexar::HangarWnd>());
        ASSERT_TRUE(tabs);
        tap(tabs->tabAt(1));
        // The order of the conditions matters: placeOf goes through the tab and its cards without
        // checking them, so both must be known to exist first.
        ASSERT_TRUE(runUntil([this] { return tab() && tab()->currentCards() && placeOf("Iron Guard Fragment") > 0; }));
        runFor(300);
    }
};

TEST_F(FragmentComposeEndToEndTest, TheSampleBagsFragmentsComposeTheIronGuardFromTheFragmentTab) {
    openFragmentTab();
    const auto held = heldFragment(IRON_GUARD_FRAGMENT);
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->count, 35);
    const int ironGuard = placeOf("Iron Guard Fragment");
    const std::string k = std::to_string(ironGuard);
    EXPECT_EQ(cardText("txtinfo" + k), "Can assemble with 30 parts");
    EXPECT_EQ(cardText("txtcount" + k), "Owned: 35");
    const int falcon = placeOf("Falcon Fragment");
    ASSERT_GT(falcon, 0) << "the sample's other fragments";
    EXPECT_EQ(cardText("txtcount" + std::to_string(falcon)), "Owned: 3");
    EXPECT_EQ(tab()->pageCount(), 1);

    const auto picture = screenshot("hangar-fragments.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 16u);
    EXPECT_GT(testsupport::countNear(*picture, 50, 100, 880, 420, 0xFFFFFF, 30), 100) << "names and counts";

    const auto button = tab()->currentCards()->card(static_cast<std::size_t>(ironGuard - 1)).btnChange();
    ASSERT_TRUE(button && button->visible());
    tap(button);
    ASSERT_TRUE(runUntil([this] {
        return std::ranges::find(alerts, "Assemble successfully, congrats to obtain [Iron Guard]") != alerts.end();
    }));
    EXPECT_EQ(requestsOf("4459"), 1u);
    ASSERT_TRUE(runUntil([this] { return owns(COMPOSED_MECH); })) << "the new mech by its own push";
    ASSERT_TRUE(runUntil([&] { return held->count == 5; })) << "the bag's push lowers the count";
    ASSERT_TRUE(runUntil([&] { return cardText("txtcount" + k) == "Owned: 5"; })) << "the tab redrawn";

    // 35 held less the 30 used leaves 5, too few for another mech. The old messages go first, so
    // that only this tap's answer is searched.
    alerts.clear();
    tap(tab()->currentCards()->card(static_cast<std::size_t>(ironGuard - 1)).btnChange());
    // A fixed run instead of a wait, since a request that must not be sent gives nothing to wait
    // for.
    runFor(200);
    EXPECT_NE(std::ranges::find(alerts, "Parts Not Enough, can't assemble"), alerts.end());
    EXPECT_EQ(requestsOf("4459"), 1u) << "too few fragments ask nothing";
}

} // namespace
