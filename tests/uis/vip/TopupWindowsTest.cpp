// The top-up and VIP windows in the whole client over the sample tables and layouts: the products
// with their prices and bonus texts, the month card's days and when it may be bought again, the
// payment's road, the first-charge gift's claim and its panel, the VIP progress, and the VIP
// window's browsing and its way to the top-up window.
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "mediators/vip/TopupWndMediator.h"
#include "models/PingModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "platform/ui/ScrollContainer.h"
#include "support/ChildPath.h"
#include "protocol/gift.pb.h"
#include "protocol/pay.pb.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/vip/TopupWnd.h"
#include "uis/vip/VipWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace viptest {
namespace {

using vexar::EnumEventType;
using vexar::GlobalString;
using vexar::TopupWnd;
using vexar::VipWnd;

// In seconds, as serverTime and monthCardDays take it. The card's end in PlayerVO is in
// milliseconds, which is why the tests multiply by 1000 there, while the push of bought products
// carries seconds.
constexpr double kNow = 1700000000;
constexpr double kDayMs = 86400000;

// Depth-first search that tests the object itself before its children, so where a name occurs
// twice the first in display order wins. A null object gives null, which lets text chain calls
// without checking each step.
std::shared_ptr<platform::DisplayObject> find(const std::shared_ptr<platform::DisplayObject>& object,
                                              const std::string& name) {
    if (!object) {
        return nullptr;
    }
    if (object->name() == name) {
        return object;
    }
    if (const auto* container = object->asContainer()) {
        for (const auto& child : container->children()) {
            if (auto found = find(child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// SetUp hooks the alerts, starts the client and gives it a clock and a player; open then brings a
// window on stage and throws away what the opening raised and sent. The tests after that tap and
// push, and count only what they caused themselves.
class VipWindowsTest : public testsupport::GameServerMessages {
protected:
    // SHOW_VIEWITEM has to be in this list for the picture test, which takes an empty events() as
    // proof that no item preview was asked for.
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::OPEN_URL.name(), EnumEventType::SHOW_VIEWITEM.name()};
    }

    void SetUp() override {
        // Must be set before the base SetUp, which starts the client. The text of each alert is
        // kept in order, and the last request is kept whole because one test also looks at what
        // its OK button would raise.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                const auto& alert = *event.as(EnumEventType::SHOW_ALERT);
                alerts.push_back(alert->message);
                lastAlert = alert;
            });
        };
        // A failed ASSERT leaves only the function it stands in. The wrapper ends this SetUp too,
        // so the lines below do not go on to use a client that never started.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        self = client.container()->find<vexar::SelfModel>();
        // The card ends pushed later are offsets from this time, so the days left can be written
        // down as exact numbers.
        client.container()->find<vexar::PingModel>()->serverTime(kNow);
        player->vipLevel = 1;
        player->totalpay = 100;
    }

    // As the city's button: the layouts of "vipgroup" loaded, then the window.
    template <typename Window> void open(const platform::EventKey<platform::NoData>& key) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent(key));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // The layouts load over several frames, so the window may not exist at first. A cached
        // window alone is not enough either: it must be on the stage and visible before it can be
        // tapped.
        ASSERT_TRUE(client.runUntil([] {
            const auto window = vexar::cachedWindow<Window>();
            return window && window->stage() && window->visible();
        }));
        client.runFrame(100);
        // Both calls are made to empty the records, and their results are dropped. Without them
        // the traffic of the opening would be counted by the first check of a test.
        events();
        sentBytes();
    }
    static std::shared_ptr<TopupWnd> topup() { return vexar::cachedWindow<TopupWnd>(); }
    static std::shared_ptr<VipWnd> vip() { return vexar::cachedWindow<VipWnd>(); }
    // Reads a text field by a dotted path. The product buttons use the same inner names, so
    // "btn1.txtname" first finds btn1 and then searches only inside it. A part that is missing, or
    // is no text field, gives "(no btn1.txtname)", so the failed comparison tells which path was
    // wrong.
    template <typename Window> static std::string text(const std::shared_ptr<Window>& window, const std::string& path) {
        std::shared_ptr<platform::DisplayObject> part = window;
        std::size_t start = 0;
        for (;;) {
            const auto cut = path.find('.', start);
            // For "btn1.txtname" the dot is at 4, so the first round takes four characters and the
            // next starts at 5. There no dot is left, and npos as the length takes the rest.
            part = find(part, path.substr(start, cut == std::string::npos ? cut : cut - start));
            if (cut == std::string::npos) {
                break;
            }
            start = cut + 1;
        }
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part);
        return field ? field->text() : "(no " + path + ")";
    }
    // The frame after the tap lets the client act on it before the test looks. A name that is not
    // found ends this helper only; the calling test runs on with the failure recorded.
    template <typename Window> void tapOn(const std::shared_ptr<Window>& window, const std::string& name) {
        const auto part = find(window, name);
        ASSERT_TRUE(part) << name;
        client.tap(*part);
        client.runFrame();
    }
    // Each push carries the whole list of bought products, not an addition: sending {7} after {7,
    // 2} makes product 2 unbought again. The end time is cut to whole seconds.
    void pushBought(std::vector<std::int32_t> products, double monthCardEndSeconds) {
        protocol::Channel2U_PayedItem push;
        for (const auto product : products) {
            push.add_vpayeditems(product);
        }
        push.set_nmonthpayitemtime(static_cast<std::int32_t>(monthCardEndSeconds));
        receive(4462, push);
    }
    // Reached and claimed gifts are separate lists, so a claimed gift appears in both, as in
    // pushGifts({1}, {1}).
    void pushGifts(std::vector<std::int32_t> reached, std::vector<std::int32_t> claimed) {
        protocol::Channel2U_AllGiftID push;
        for (const auto id : reached) {
            push.add_vgiftids(id);
        }
        for (const auto id : claimed) {
            push.add_vawardedgiftids(id);
        }
        receive(4267, push);
    }
    // Reading sentFrames empties it, so this counts the frames since the last read. A call for one
    // id also discards the frames of the others.
    std::size_t framesSent(std::uint16_t id) {
        std::size_t count = 0;
        for (const auto& frame : sentFrames()) {
            count += frame.id == id ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<vexar::SelfModel> self;
    std::vector<std::string> alerts;
    std::shared_ptr<vexar::MessageVO> lastAlert;
};

TEST_F(VipWindowsTest, TheProductsRunFromTheMonthCardDownWithPricesAndFirstBonuses) {
    ASSERT_NO_FATAL_FAILURE(open<TopupWnd>(EnumEventType::SHOW_TOPUP));
    EXPECT_EQ(text(topup(), "btn1.txtname"), "Monthly Pass");
    EXPECT_EQ(text(topup(), "btn1.txtrmb"), "4.5 USD") << "SOME_RMB is \"$1 USD\" in English";
    EXPECT_EQ(text(topup(), "btn1.txtinfo"), GlobalString::FIRST_MONTHCARD);
    EXPECT_EQ(text(topup(), "btn6.txtname"), "300 Diamonds");
    EXPECT_EQ(text(topup(), "btn6.txtrmb"), "4.99 USD");
    EXPECT_EQ(text(topup(), "btn6.txtinfo"), "Extra 300 Diamond (Once Only)");
    EXPECT_EQ(text(topup(), "btn7.txtrmb"), "0.99 USD");
    EXPECT_EQ(text(topup(), "txtmoney"), "100/300") << "VIP 1 toward VIP 2";

    // Two and a half days are 216000 seconds, which round up to 3. Product 2 is the one on btn6,
    // and having been bought it drops from the once-only bonus of 300 to the regular 15.
    pushBought({7, 2}, kNow + 2.5 * 86400);
    EXPECT_EQ(text(topup(), "btn1.txtinfo"), "Left 3 day(s), can purchase in the last 3 days.");
    EXPECT_EQ(text(topup(), "btn6.txtinfo"), "Extra 15 Diamond");
    // Product 7 is still in the list here, so it is the end time in the past that brings the
    // first-purchase text back.
    pushBought({7}, kNow - 10);
    EXPECT_EQ(text(topup(), "btn1.txtinfo"), GlobalString::FIRST_MONTHCARD) << "an ended card offers itself anew";
    EXPECT_EQ(text(topup(), "btn6.txtinfo"), "Extra 300 Diamond (Once Only)") << "an empty list clears the marks";
}

TEST_F(VipWindowsTest, TheMonthCardsDaysAreRoundedUpAndItMayBeRenewedInItsLastThreeDays) {
    struct Case {
        double leftSeconds;
        std::int64_t days;
        bool buyable;
    };
    // The edge is at 259200 seconds, exactly three days, which may still be renewed. One second
    // more rounds up to 4 days and closes the renewal.
    for (const Case& card : {Case{259200, 3, true}, Case{259201, 4, false}, Case{2.5 * 86400, 3, true},
                             Case{86400 * 2, 2, true}, Case{0, 0, true}, Case{-5, 0, true}}) {
        SCOPED_TRACE(card.leftSeconds);
        vexar::PlayerVO bought;
        bought.arrPayed = {7};
        bought.monthCardOverTime = (kNow + card.leftSeconds) * 1000;
        // The clamp leaves open what monthCardDays returns for an ended card; the test only
        // demands that it is not above zero.
        EXPECT_EQ(std::max<std::int64_t>(0, TopupWnd::monthCardDays(bought.monthCardOverTime, kNow)), card.days);
        EXPECT_EQ(vexar::TopupWndMediator::monthCardBuyable(bought, kNow), card.buyable);
    }
    // With arrPayed empty the end time must not count, even 30 days ahead: whether product 7 was
    // bought is decided first.
    vexar::PlayerVO never;
    never.monthCardOverTime = (kNow + 30 * 86400) * 1000;
    EXPECT_TRUE(vexar::TopupWndMediator::monthCardBuyable(never, kNow)) << "not bought yet";
}

TEST_F(VipWindowsTest, AProductAsksForAnOrderOnceAndAMonthCardTooEarlyIsRefusedFirst) {
    ASSERT_NO_FATAL_FAILURE(open<TopupWnd>(EnumEventType::SHOW_TOPUP));
    // One second over three days, so the tap has to end in the alert, before an order is sent.
    pushBought({7}, kNow + 259201);
    tapOn(topup(), "btn1");
    EXPECT_EQ(alerts, std::vector<std::string>{GlobalString::CANNOT_BUY_MONTYCARD});
    EXPECT_EQ(framesSent(4466), 0u);

    tapOn(topup(), "btn6");
    tapOn(topup(), "btn6");
    EXPECT_EQ(framesSent(4466), 1u) << "no second order before the answer";
    // The tap stores the product as currItem, and the server's answer later adds the order number
    // to that same item.
    const auto platformModel = client.container()->find<vexar::PlatformModel>();
    ASSERT_TRUE(platformModel->currItem);
    EXPECT_EQ(platformModel->currItem->id, 2);
    EXPECT_EQ(platformModel->currItem->rmb, 499) << "the kits get the hundredths as the table holds them";
    protocol::Channel2U_PayOrder answer;
    answer.set_strorder("ORD-5");
    receive(4467, answer);
    EXPECT_EQ(platformModel->currItem->orderID, "ORD-5");
    // The earlier count emptied the record, so the 1 expected here is this new order alone.
    tapOn(topup(), "btn5");
    EXPECT_EQ(framesSent(4466), 1u) << "the answer opened the gate again";
}

TEST_F(VipWindowsTest, TheFirstAndTheLastDiamondProductOrderTheProductTheyShow) {
    ASSERT_NO_FATAL_FAILURE(open<TopupWnd>(EnumEventType::SHOW_TOPUP));
    const auto platformModel = client.container()->find<vexar::PlatformModel>();
    const auto list = testsupport::firstOfType<platform::ScrollContainer>(topup());
    ASSERT_TRUE(list);
    // The last button is reached by scrolling to the end of the list. Clearing currItem in each
    // round keeps the product of the round before from passing for the new one.
    for (const auto& [button, scrolled] : {std::pair{"btn2", false}, std::pair{"btn7", true}}) {
        list->setVerticalScrollPosition(scrolled ? list->maxVerticalScrollPosition() : 0);
        client.runFrame();
        platformModel->currItem.reset();
        tapOn(topup(), button);
        ASSERT_TRUE(platformModel->currItem) << button;
        EXPECT_EQ(platform::num::toString(platformModel->currItem->rmb / 100.0) + " USD",
                  text(topup(), std::string(button) + ".txtrmb"))
            << button;
        // The order has to be answered in each round, or the next tap would be held back as a
        // second order.
        protocol::Channel2U_PayOrder answer;
        answer.set_strorder("ORD-1");
        receive(4467, answer);
    }
    EXPECT_EQ(framesSent(4466), 2u);
}

TEST_F(VipWindowsTest, WithInGamePaymentOffTheNoticeOffersOnlyAWebPage) {
    // Set before the window opens. With this flag a product tap ends in the notice and no order is
    // sent.
    vexar::GlobalConfig::g_bTaobao = true;
    ASSERT_NO_FATAL_FAILURE(open<TopupWnd>(EnumEventType::SHOW_TOPUP));
    tapOn(topup(), "btn6");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], vexar::TopupWndMediator::OUTSIDE_SHOP_NOTICE);
    ASSERT_TRUE(lastAlert);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(lastAlert->okEvtType))
        << "the and_eur table carries no web page, so OK opens nothing";
    EXPECT_EQ(framesSent(4466), 0u);
}

TEST_F(VipWindowsTest, TheFirstChargeGiftIsClaimedOnceReachedAndItsPanelGoesWhenClaimed) {
    ASSERT_NO_FATAL_FAILURE(open<TopupWnd>(EnumEventType::SHOW_TOPUP));
    ASSERT_TRUE(topup()->firstChargeShown());
    tapOn(topup(), "getfirstgift");
    EXPECT_EQ(alerts, std::vector<std::string>{GlobalString::NO_MONEY_RECORD});
    EXPECT_EQ(framesSent(4268), 0u);

    pushGifts({1}, {});
    tapOn(topup(), "getfirstgift");
    // Kept in a variable because a second read would find the record empty. The payload is
    // compared byte for byte, which fixes the whole message.
    const auto frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4268);
    EXPECT_EQ(frames[0].payload, (std::vector<std::uint8_t>{0x08, 0x02}));

    const auto list = find(topup(), "btn1");
    ASSERT_TRUE(list);
    // Measured in global coordinates, so the move is seen whichever parent of the button is
    // shifted.
    const double before = list->localToGlobal({0, 0}).y;
    pushGifts({1}, {1});
    EXPECT_FALSE(topup()->firstChargeShown());
    EXPECT_LT(list->localToGlobal({0, 0}).y, before) << "the list moves up into the panel's place";
    pushGifts({1}, {});
    EXPECT_FALSE(topup()->firstChargeShown()) << "nothing shows the panel again";
}

TEST_F(VipWindowsTest, TheFirstChargePicturesPreviewTheirRewards) {
    ASSERT_NO_FATAL_FAILURE(open<TopupWnd>(EnumEventType::SHOW_TOPUP));
    tapOn(topup(), "icon1");
    tapOn(topup(), "icon2");
    EXPECT_TRUE(events().empty()) << "the sample tables have no item 3707; nothing opens";
}

TEST_F(VipWindowsTest, TheVipWindowBrowsesTheLevelsAndComesBackToThePlayersOnAPush) {
    // Replaces the VIP 1 player of SetUp before the window opens and fills itself from these
    // values.
    player->vipLevel = 0;
    player->totalpay = 20;
    ASSERT_NO_FATAL_FAILURE(open<VipWnd>(EnumEventType::SHOW_VIP));
    EXPECT_EQ(vip()->browsedLevel(), 1) << "no VIP sees level 1 first";
    EXPECT_EQ(text(vip(), "txtmoney"), "20/60");
    EXPECT_EQ(text(vip(), "txtinfo"), "Middle training\nOne more daily battle\n");
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::Button>(find(vip(), "btnprev"))->enabled());
    tapOn(vip(), "btnnext");
    tapOn(vip(), "btnnext");
    EXPECT_EQ(vip()->browsedLevel(), 3);
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::Button>(find(vip(), "btnnext"))->enabled()) << "the highest";

    // Browsing had already reached level 3, so this push shows only the new total. The next one,
    // down to level 1, shows that a push takes the browsing back to the player's own level.
    protocol::Channel2U_VipLevel push;
    push.set_nlevel(3);
    push.set_ntotalpay(1200);
    receive(4243, push);
    EXPECT_EQ(vip()->browsedLevel(), 3);
    EXPECT_EQ(text(vip(), "txtmoney"), "1200/1000") << "the highest row is its own next";
    push.set_nlevel(1);
    push.set_ntotalpay(100);
    receive(4243, push);
    EXPECT_EQ(vip()->browsedLevel(), 1);
    EXPECT_EQ(text(vip(), "txtmoney"), "100/300");
}

TEST_F(VipWindowsTest, TheVipWindowsTopUpButtonLeadsToTheTopUpWindow) {
    ASSERT_NO_FATAL_FAILURE(open<VipWnd>(EnumEventType::SHOW_VIP));
    tapOn(vip(), "btncharge");
    // The tap only starts the way to the other window, which takes further frames to appear.
    ASSERT_TRUE(client.runUntil([] {
        const auto window = topup();
        return window && window->stage() && window->visible();
    }));
}

} // namespace
} // namespace viptest
