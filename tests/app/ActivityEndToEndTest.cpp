// The activity window end to end: the desktop edition logged in to the sandbox, whose player of
// level 12 has signed in on no day yet. The city's activity button opens the window on the timed
// top-up; the sign-in button shows the calendar, whose first day the sandbox grants; the level
// gifts take the level-3 gift first; the VIP 1 player takes the day's VIP gift; a casino bet wins
// the sandbox's 807; the windows are drawn off screen; closing goes back to the
// city.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "uis/activity/ActivityEleven.h"
#include "uis/activity/ActivityList.h"
#include "uis/activity/ActivityNine.h"
#include "uis/activity/ActivitySeven.h"
#include "uis/activity/ActivityThree.h"
#include "uis/activity/ActivityThreeItemes.h"
#include "uis/activity/ActivityTwo.h"
#include "uis/activity/ActivityTwoItemes.h"
#include "uis/activity/ActivityWnd.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vexar::ActivityWnd;
using vexar::EnumEventType;

class ActivityEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            std::string shown;
            for (const auto& reward : (*event.as(EnumEventType::SHOW_VIEWGIFT)).gift->vecGift) {
                shown += (shown.empty() ? "" : " ") + std::to_string(reward->type) + ":" + std::to_string(reward->count);
            }
            gifts.push_back(shown);
        });
    }

    static std::shared_ptr<ActivityWnd> window() { return vexar::cachedWindow<ActivityWnd>(); }
    static bool onSlot(std::int32_t slot) {
        const auto shown = window();
        return shown && shown->stage() && shown->visible() && shown->currentSlot() == slot;
    }
    // The button row's button of the slot at that place among the shown ones.
    void tapSlot(std::size_t place) {
        const auto button = apptest::visibleBelow(window()->buttonRow(), std::to_string(place));
        ASSERT_TRUE(button) << place;
        tap(button);
    }
    void closeRewards() {
        runFor(300);
        tap(shown("btnok"));
        ASSERT_TRUE(runUntil([] {
            const auto popup = vexar::cachedWindow<vexar::ViewGiftWnd>();
            return !popup || !popup->stage() || !popup->visible();
        })) << "the rewards' OK closes them";
    }

    std::vector<std::string> gifts;
};

TEST_F(ActivityEndToEndTest, SignInTakeTheLevelThreeGiftAndGoBackToTheCity) {
    logIn();
    waitForTheBag();
    ASSERT_TRUE(runUntil([this] { return shown("btnactivity") != nullptr; }));
    tap(shown("btnactivity"));
    ASSERT_TRUE(runUntil([] { return onSlot(0); })) << "the timed top-up first";
    runFor(500);
    const auto opened = screenshot("activity-window.png");
    ASSERT_TRUE(opened);
    EXPECT_GT(opened->colourCount(), 8u);

    tapSlot(1);
    ASSERT_TRUE(runUntil([] { return onSlot(1); }));
    const auto signIn = std::dynamic_pointer_cast<vexar::ActivityTwo>(window()->panel(1));
    ASSERT_TRUE(signIn && signIn->page());
    runFor(500);
    const auto calendar = screenshot("activity-signin.png");
    ASSERT_TRUE(calendar);
    EXPECT_GT(calendar->colourCount(), 8u);
    tap(apptest::visibleBelow(signIn->page(), "btnIcon1"));
    ASSERT_TRUE(runUntil([this] { return !gifts.empty(); })) << "day 1 granted";
    EXPECT_EQ(gifts.front(), "1:500") << "the sample day 1: 500 silver";
    const auto& player = *client->find<vexar::SelfModel>()->playerVO;
    EXPECT_TRUE(player.bsignup);
    EXPECT_EQ(player.signupday, 2);
    EXPECT_TRUE(signIn->page()->takenShown(0));
    closeRewards();

    tapSlot(2);
    ASSERT_TRUE(runUntil([] { return onSlot(2); }));
    const auto levelGifts = std::dynamic_pointer_cast<vexar::ActivityThree>(window()->panel(2));
    ASSERT_TRUE(levelGifts && levelGifts->page());
    runFor(500);
    const auto ladder = screenshot("activity-levelgifts.png");
    ASSERT_TRUE(ladder);
    EXPECT_GT(ladder->colourCount(), 8u);
    gifts.clear();
    tap(apptest::visibleBelow(levelGifts->page(), "btn1"));
    ASSERT_TRUE(runUntil([this] { return !gifts.empty(); })) << "the level-3 gift granted";
    EXPECT_EQ(gifts.front().rfind("0:50 1:5000", 0), 0u) << gifts.front();
    ASSERT_TRUE(runUntil([&] { return levelGifts->page()->markShown(0); })) << "the claimed gift's mark";
    closeRewards();

    tapSlot(3);
    ASSERT_TRUE(runUntil([] { return onSlot(3); }));
    const auto vip = std::dynamic_pointer_cast<vexar::ActivitySeven>(window()->panel(3));
    ASSERT_TRUE(vip && vip->claimShown()) << "the sample VIP 1 has not taken today's gift";
    runFor(500);
    const auto vipGift = screenshot("activity-vip.png");
    ASSERT_TRUE(vipGift);
    EXPECT_GT(vipGift->colourCount(), 8u);
    gifts.clear();
    tap(apptest::visibleBelow(vip, "btngetaward"));
    ASSERT_TRUE(runUntil([this] { return !gifts.empty(); })) << "the VIP gift granted";
    EXPECT_EQ(gifts.front().rfind("0:10 1:5000", 0), 0u) << "the sample step of VIP 1: " << gifts.front();
    EXPECT_TRUE(vip->takenShown());
    closeRewards();

    tapSlot(4);
    ASSERT_TRUE(runUntil([] { return onSlot(7); })) << "the red packet, inside the sample's dates";
    const auto packet = std::dynamic_pointer_cast<vexar::ActivityNine>(window()->panel(7));
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->currentTier(), nullptr) << "nothing topped up today";
    runFor(500);
    const auto redPacket = screenshot("activity-redpacket.png");
    ASSERT_TRUE(redPacket);
    EXPECT_GT(redPacket->colourCount(), 8u);

    tap(apptest::visibleBelow(window()->buttonRow(), "btnnext"));
    runFor(100);
    tapSlot(7);
    ASSERT_TRUE(runUntil([] { return onSlot(10); })) << "the casino, on the row's second page";
    const auto casino = std::dynamic_pointer_cast<vexar::ActivityEleven>(window()->panel(10));
    ASSERT_TRUE(casino);
    tap(apptest::visibleBelow(casino, "btninvest"));
    ASSERT_TRUE(runUntil([&] { return casino->figures()[2] == "8"; })) << "the sandbox's win of 807";
    EXPECT_EQ(casino->figures(), (std::array<std::string, 5>{"0", "0", "8", "0", "7"}));
    runFor(500);
    const auto casinoShot = screenshot("activity-casino.png");
    ASSERT_TRUE(casinoShot);
    EXPECT_GT(casinoShot->colourCount(), 8u);

    tap(apptest::visibleBelow(window(), "btnclose"));
    ASSERT_TRUE(runUntil([this] { return shown("btnactivity") != nullptr; })) << "back in the city";
}

} // namespace
