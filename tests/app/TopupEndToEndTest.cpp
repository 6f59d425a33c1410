// Top-up and VIP end to end: the desktop edition logged in to the sandbox; the city's top-up
// button opening the top-up window with the VIP part, the first-charge gift and the products; a
// product bought through the game server's order, the pushes of what it brought redrawing the
// window; the first-charge gift claimed, its rewards shown and its panel gone; the VIP window from
// the city's VIP badge, browsed, and its way back to the top-up window. Both are drawn off screen.
#include "SandboxClientTest.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "support/Colours.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/vip/TopupWnd.h"
#include "uis/vip/VipWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::TopupWnd;
using vexar::VipWnd;

// Buys a product, claims the first-charge gift and browses the VIP levels by taps, following each
// step in the window, the player's model and the sandbox's log. The window's texts and the model
// are polled separately, because a purchase reaches the model before the test can count on a
// redrawn window. Request counts come from the log and cover the whole test. The order matters:
// the gift is refused before the purchase and granted after it.
class TopupEndToEndTest : public apptest::SandboxClientTest {
protected:
    static bool visibleWindow(const std::shared_ptr<platform::DisplayObject>& window) {
        return window && window->stage() && window->visible();
    }
    // A missing or hidden field gives an empty string, so a wait on an expected text simply goes
    // on until the field is there.
    std::string text(const std::shared_ptr<platform::DisplayObject>& root, std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(apptest::visibleBelow(root, name));
        return field ? field->text() : "";
    }
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
    // Matches on the start of a log line, such as "game <- 4466", so whatever follows the id does
    // not affect the count.
    std::size_t requestsOf(std::string_view id) const {
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    bool alerted(const std::string& text) const { return std::ranges::find(alerts, text) != alerts.end(); }
};

TEST_F(TopupEndToEndTest, BuyGoldClaimTheFirstChargeGiftAndBrowseTheVipLevels) {
    logIn();
    tap(shown("btncharge"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<TopupWnd>()); }));
    runFor(500);
    const auto topup = vexar::cachedWindow<TopupWnd>();
    // 100 of the 300 needed for level 2. The purchase below brings it to 400, which passes 300, so
    // the level becomes 2 and the next goal is 1000.
    EXPECT_EQ(text(topup, "txtmoney"), "100/300") << "VIP 1 toward VIP 2";
    const auto products = apptest::visibleBelow(topup, "btn6");
    ASSERT_TRUE(products);
    const auto shot = screenshot("topup.png");
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->colourCount(), 8u);
    // The area holds 620 x 150 = 93000 pixels, of which more than 40000 must be near the panel's
    // colour.
    EXPECT_GT(testsupport::countNear(*shot, 80, 120, 620, 150, 0x4A235A, 30), 40000) << "the first-charge panel";
    EXPECT_GT(testsupport::countNear(*shot, 160, 72, 400, 28, 0xF4D03F, 40), 100) << "the VIP bar, a third full";

    tap(apptest::visibleBelow(topup, "getfirstgift"));
    ASSERT_TRUE(runUntil([this] { return alerted("No Top-up Record"); })) << "nothing topped up yet";
    runFor(300);

    tap(products);
    ASSERT_TRUE(runUntil([this] { return player()->vipLevel == 2; })) << "the order, then what it brought";
    EXPECT_EQ(requestsOf("4466"), 1u);
    ASSERT_TRUE(runUntil([&] { return text(topup, "txtmoney") == "400/1000"; })) << "VIP 2 toward VIP 3";
    // The purchase makes the gift claimable but does not take its panel away; only the claim does.
    EXPECT_TRUE(topup->firstChargeShown());

    tap(apptest::visibleBelow(topup, "getfirstgift"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<vexar::ViewGiftWnd>()); }))
        << "gift 1's rewards";
    // Exactly one request after two taps on the gift: the refused tap before the purchase sent
    // none.
    EXPECT_EQ(requestsOf("4268"), 1u);
    EXPECT_FALSE(topup->firstChargeShown()) << "the claimed gift's panel is gone";
    EXPECT_EQ(client->find<vexar::SelfModel>()->arrAwardedGift, std::vector<std::int32_t>{1});
    runFor(300);
    ASSERT_TRUE(screenshot("topup-gift.png"));
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([] { return !visibleWindow(vexar::cachedWindow<vexar::ViewGiftWnd>()); }));
    runFor(300);
    const auto claimed = screenshot("topup-claimed.png");
    ASSERT_TRUE(claimed);
    // Same area, colour and tolerance as in the first picture, so the two counts compare directly:
    // over 40000 before, under 1000 now.
    EXPECT_LT(testsupport::countNear(*claimed, 80, 120, 620, 150, 0x4A235A, 30), 1000) << "no panel any more";

    tap(apptest::visibleBelow(topup, "btnclose"));
    ASSERT_TRUE(runUntil([] { return !visibleWindow(vexar::cachedWindow<TopupWnd>()); }));
    ASSERT_TRUE(runUntil([this] { return shown("btnvip") != nullptr; }));
    tap(shown("btnvip"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<VipWnd>()); }));
    runFor(500);
    const auto vip = vexar::cachedWindow<VipWnd>();
    // The window opens on the player's own level, 2, and btnnext moves the browsed level to 3.
    EXPECT_EQ(vip->browsedLevel(), 2);
    EXPECT_EQ(text(vip, "txtmoney"), "400/1000");
    const auto vipShot = screenshot("vip.png");
    ASSERT_TRUE(vipShot);
    EXPECT_GT(vipShot->colourCount(), 8u);
    tap(apptest::visibleBelow(vip, "btnnext"));
    EXPECT_EQ(vip->browsedLevel(), 3);
    // The city's top-up button is also named btncharge, so this one is sought below the VIP
    // window.
    tap(apptest::visibleBelow(vip, "btncharge"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<TopupWnd>()); })) << "on to the top-up";
}

} // namespace
