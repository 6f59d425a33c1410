// The eggs end to end: the desktop edition logged in to the sandbox, whose login pushes the
// free-egg state and the reward board; the city's egg button opening the egg window, an A egg
// shaken, confirmed and hatched, "again", ten SS eggs paged through to the tenth and viewed, the
// mech limit, and the reward board where the own row is claimed and another's refused. The tabs
// and the dialogs are drawn off screen.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "uis/common/SwfHelper.h"
#include "uis/egg/EggResultWnd.h"
#include "uis/egg/EggSelectWnd.h"
#include "uis/egg/EggWnd.h"
#include "uis/egg/TabEgg.h"
#include "uis/egg/TabEggReward.h"
#include "uis/mechpicker/ViewMSWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EggResultWnd;
using vexar::EggSelectWnd;
using vexar::EggWnd;

// Fixture for the egg windows. The windows are looked up in the window cache at each call instead
// of being stored, because they come into being only when first opened; until then the getters can
// return null.
class EggsEndToEndTest : public apptest::SandboxClientTest {
protected:
    // A closed window can stay in the cache, so a pointer alone does not show that it is open: it
    // must also be on the stage and visible.
    static bool visibleWindow(const std::shared_ptr<platform::DisplayObject>& window) {
        return window && window->stage() && window->visible();
    }
    // A missing path, or a child that is no text field, gives an empty string. Compare with a text
    // that is not empty, or a wrong path would pass unnoticed.
    static std::string textOf(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(
            vexar::SwfHelper::getInstance().getChildByName(root, path));
        return field ? field->text() : "";
    }
    // The caption lives inside the button's up skin and not below the button itself, so the skin
    // is the root of the search.
    static std::string captionOf(const std::shared_ptr<platform::DisplayObject>& button) {
        const auto skin = std::dynamic_pointer_cast<platform::Button>(button);
        return skin ? textOf(skin->upSkin(), "txtname") : "";
    }
    // The whole alert must match. Earlier alerts are not cleared here, so a text that has appeared
    // once keeps this true for the rest of the test.
    bool alerted(std::string_view text) const { return std::ranges::find(alerts, text) != alerts.end(); }
    std::size_t requestsOf(std::string_view id) const {
        // Counts by the start of the line, so "4425" finds each line beginning with "game <-
        // 4425", which is how the sandbox logs a request it received. The total runs from the
        // login on; compare it with an earlier count.
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    std::shared_ptr<EggWnd> eggWindow() const { return vexar::cachedWindow<EggWnd>(); }
    std::shared_ptr<EggResultWnd> result() const { return vexar::cachedWindow<EggResultWnd>(); }
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
    std::shared_ptr<platform::DisplayObject> eggButton(int k) const {
        return apptest::visibleBelow(eggWindow()->eggTab(), "btnegg" + std::to_string(k));
    }
    // Waits until the result window has grown into place.
    bool resultShown() const {
        // Reports only the present state and is meant to be polled by runUntil. While the window
        // is still growing it is already on the stage, so the touch flag and the full scale are
        // what tell that taps will land.
        const auto window = result();
        return visibleWindow(window) && window->touchable() && window->scaleX() == 1;
    }
    // A finger across the big picture from right to left: the next mech.
    void swipeLeft() {
        const auto area = apptest::visibleBelow(result(), "swipearea");
        // A failed assertion leaves only this helper, not the test, which is why the caller wraps
        // the swipe in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(area);
        const platform::Rect bounds = area->getBounds(nullptr);
        const double y = bounds.y + bounds.height / 2;
        auto* stage = result()->stage();
        // The three phases carry the same touch id, which makes them one finger. For an area 300
        // wide starting at x = 100 it goes down at 380 and lifts at 140, a drag of 240 to the left
        // that stays inside the area.
        stage->handleTouch(7, platform::TouchPhase::Began, {bounds.right() - 20, y});
        stage->handleTouch(7, platform::TouchPhase::Moved, {bounds.x + 40, y});
        stage->handleTouch(7, platform::TouchPhase::Ended, {bounds.x + 40, y});
        // Lets the page turn finish, so that the next swipe starts on a settled page.
        runFor(600);
    }
    void openEggs() {
        // The egg button can be folded away in the city's menu, in which case the menu is opened
        // first.
        if (!shown("btnegg")) {
            tap(shown("btnmenu"));
        }
        ASSERT_TRUE(runUntil([this] { return shown("btnegg") != nullptr; }));
        tap(shown("btnegg"));
        // The tab is awaited along with the window because the test dereferences it directly after
        // this helper.
        ASSERT_TRUE(runUntil([this] { return visibleWindow(eggWindow()) && eggWindow()->eggTab(); }));
        runFor(300);
    }
};

// One login serves the whole walk, so the steps depend on their order: the request counts add up,
// and each window is closed before the next egg is tapped.
TEST_F(EggsEndToEndTest, HatchFromTheEggsAndClaimTheBoard) {
    logIn();
    openEggs();
    const auto tab = eggWindow()->eggTab();
    // Only the end of the label is compared, since the part before "later" tells the time left and
    // changes. The A and SS eggs are free at once and have a fixed text.
    ASSERT_TRUE(runUntil([&] { return textOf(tab, "spr_egg_en.txts").ends_with("later, you can free recruit"); }));
    EXPECT_EQ(textOf(tab, "spr_egg_en.txta"), "This Time Free");
    EXPECT_EQ(textOf(tab, "spr_egg_en.txtss"), "This Time Free");
    const auto eggShot = screenshot("eggs-tab.png");
    ASSERT_TRUE(eggShot);
    EXPECT_GT(eggShot->colourCount(), 8u);

    // An A egg: the shake, the confirmation, the hatched mech.
    tap(eggButton(1));
    ASSERT_TRUE(runUntil([this] { return alerted("Sure to twist Capsule?") && shown("btnok"); }));
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([this] { return resultShown(); })) << "the A egg's mech";
    EXPECT_EQ(textOf(result(), "spr_eggresult_en.txtname"), "Bastion");
    EXPECT_EQ(captionOf(apptest::visibleBelow(result(), "btnright")), "Twist Again");
    // One confirmed egg sends exactly one request, which is also the base for the count of two
    // after "again".
    EXPECT_EQ(requestsOf("4425"), 1u);
    runFor(300);
    ASSERT_TRUE(screenshot("eggs-result.png"));

    tap(apptest::visibleBelow(result(), "btnright"));
    // The result window is still up from the first egg, so its being shown would be true at once.
    // The second request in the log proves that the tap did something.
    ASSERT_TRUE(runUntil([this] { return requestsOf("4425") == 2 && resultShown(); })) << "again, straight away";
    tap(apptest::visibleBelow(result(), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return !visibleWindow(result()); }));

    // Ten SS eggs: the choice, the shake, ten pages.
    tap(eggButton(3));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<EggSelectWnd>()); }));
    runFor(300);
    ASSERT_TRUE(screenshot("eggs-select.png"));
    // Read before the purchase, because the price is checked as a difference: with 1000 before,
    // the wait below is for 550.
    const auto diamonds = player()->gold;
    tap(apptest::visibleBelow(vexar::cachedWindow<EggSelectWnd>(), "btnten"));
    // The page text is part of the condition because the cached window last showed a single mech.
    ASSERT_TRUE(runUntil([this] { return resultShown() && textOf(result(), "spr_eggresult_en.txtpage") == "1/10"; }))
        << "ten mechs";
    EXPECT_EQ(captionOf(apptest::visibleBelow(result(), "btnright")), "Twist 10 Times");
    // The balance is awaited on its own, as it reaches the player's data through a push and not
    // with the hatched mechs.
    ASSERT_TRUE(runUntil([&] { return player()->gold == diamonds - 450; })) << "the ten eggs' price pushed back";
    // Nine swipes lead from page 1 to page 10; the loop variable names the page each swipe should
    // reach.
    for (int page = 2; page <= 10; ++page) {
        ASSERT_NO_FATAL_FAILURE(swipeLeft());
    }
    EXPECT_EQ(textOf(result(), "spr_eggresult_en.txtpage"), "10/10");
    runFor(300);
    ASSERT_TRUE(screenshot("eggs-result-ten.png"));
    tap(apptest::visibleBelow(result(), "btnleft"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<vexar::ViewMSWnd>()); }))
        << "the tenth mech's detail over the result";
    EXPECT_TRUE(visibleWindow(result()));
    tap(apptest::visibleBelow(vexar::cachedWindow<vexar::ViewMSWnd>(), "btnclose"));
    ASSERT_TRUE(runUntil([] { return !visibleWindow(vexar::cachedWindow<vexar::ViewMSWnd>()); }));
    tap(apptest::visibleBelow(result(), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return !visibleWindow(result()); }));

    // At the mech limit no egg opens.
    const std::size_t opened = requestsOf("4425");
    // A reference to the player's own list: the blank mechs added here are what the client counts.
    // The sandbox knows nothing of them, so the refusal comes from the client.
    auto& mechs = player()->vexarVec;
    while (mechs.size() < 200) {
        mechs.push_back(std::make_shared<vexar::VexarVO>());
    }
    tap(eggButton(3));
    ASSERT_TRUE(runUntil([this] { return alerted("Your Vexar has reached Max, can't twist anymore."); }));
    EXPECT_EQ(requestsOf("4425"), opened);
    // Brings the list well below the limit of 200 again for the rest of the test.
    mechs.resize(20);

    // The reward board: the own row claimed, another's refused.
    const auto tabs = apptest::visibleBelow(eggWindow(), "spr_tabbtn_normal");
    ASSERT_TRUE(tabs) << "the reward tab's button";
    tap(tabs);
    // The reward tab is created late and then put on the stage, so both are awaited before its
    // rows are read.
    ASSERT_TRUE(runUntil([this] { return eggWindow()->rewardTab() && eggWindow()->rewardTab()->stage(); }));
    const auto reward = eggWindow()->rewardTab();
    EXPECT_EQ(reward->rows()[0].name->text(), "Commander");
    EXPECT_EQ(reward->rows()[1].name->text(), "Valkyrie");
    EXPECT_EQ(captionOf(reward->rows()[1].button), "Already Received");
    runFor(4000);
    ASSERT_TRUE(screenshot("eggs-reward.png"));
    // The foreign row goes first: the count of zero then shows that the client refuses by itself,
    // and the single request at the end can belong only to the own row.
    tap(reward->rows()[2].button);
    ASSERT_TRUE(runUntil([this] { return alerted("Currently not qualified to claim any award"); }));
    EXPECT_EQ(requestsOf("4440"), 0u);
    tap(reward->rows()[0].button);
    // The rows are read again at each poll, so the new caption is found even if the row's button
    // has been replaced.
    ASSERT_TRUE(runUntil([&] { return captionOf(reward->rows()[0].button) == "Already Received"; }));
    EXPECT_FALSE(reward->rows()[0].button->enabled());
    EXPECT_EQ(requestsOf("4440"), 1u);
}

} // namespace
