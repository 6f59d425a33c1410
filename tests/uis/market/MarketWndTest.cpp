// The market in the whole client over the sample tables and layouts: its sections and pages, what
// a card shows for a prop, a discount, a bought VIP pack and a limited offer, every row's price
// in gold, where the view button leads for each kind of goods, the limited shop's checks before
// its one-unit purchase at both ends of each bound, the countdown, the rebuild when the limited
// shop opens or closes, and the buy dialog's count, gold total and one request per confirm.
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/ShopConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShopVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "services/ids/MarketIds.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ItemCountParam.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/market/BuyItemWnd.h"
#include "uis/market/MItem.h"
#include "uis/market/MarketItemes.h"
#include "uis/market/MarketWnd.h"
#include "uis/market/TabMarket.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::MarketWnd;
using Strings = std::vector<std::string>;

// 2026-12-28 00:00:00 UTC, in seconds.
constexpr double kNow = 1798416000.0;
// The shop's begin and over times are in milliseconds while the server clock, like kNow, is in
// seconds. This is why kNow is multiplied by 1000 wherever a shop time is set.
constexpr double kHourMs = 3600000.0;

// The events a tap leads to are written into one list of strings, raised, in the order they are
// dispatched. A test compares the whole list, so an extra event fails it just as a missing one
// does. The helpers find windows, tabs and cards afresh on each call, because a new opening can
// replace the window.
class MarketWndTest : public testsupport::GameServerMessages {
protected:
    // The hook has to be set before the base SetUp(), which starts the client, so that the
    // listeners are there from the start. The player's values and the two models are reached only
    // afterwards, once the client exists. VIP level 1 and 500 gold are the values the later checks
    // count on: an offer that needs VIP 1 passes and one that needs 2 is refused.
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        GameServerMessages::SetUp();
        player->freshtask = vexar::GlobalVar::g_totalStep;
        player->vipLevel = 1;
        player->gold = 500;
        client.container()->find<vexar::SelfModel>()->bFirst = false;
        shop = client.container()->find<vexar::ShopConfig>();
        ping = client.container()->find<vexar::PingModel>();
        ping->serverTime(kNow);
    }

    // Each listener adds the event's name and the values that tell one request from another. The
    // lambdas hold this fixture's pointer, so it has to outlive the dispatches it listens to.
    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            raised.push_back("SHOW_ALERT " + (*event.as(EnumEventType::SHOW_ALERT))->message);
        });
        events.addEventListener(EnumEventType::SHOW_BUYITEM.name(), [this](const platform::Event& event) {
            raised.push_back("SHOW_BUYITEM " + std::to_string((*event.as(EnumEventType::SHOW_BUYITEM))->id));
        });
        events.addEventListener(EnumProto::U2CHANEL_NMID_BuyItem.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumProto::U2CHANEL_NMID_BuyItem);
            // A purchase is logged as the number, the row's id and the count: "4246 20 1" is one
            // unit of row 20.
            raised.push_back("4246 " + std::to_string(request.id) + " " + std::to_string(request.count));
        });
        events.addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::SHOW_VIEWGIFT);
            // A request without a gift is logged as -1, so it shows up as a mismatch instead of
            // dereferencing null.
            raised.push_back("SHOW_VIEWGIFT " + std::to_string(request.gift ? request.gift->id : -1) + " " + request.title);
        });
        events.addEventListener(EnumEventType::SHOW_VIEWITEM.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::SHOW_VIEWITEM);
            // The item is a variant: get_if gives null when it holds another type, and the pointer
            // inside may be null as well. Both cases are logged as 0.
            const auto* item = std::get_if<std::shared_ptr<vexar::ItemBaseVO>>(&request.item);
            raised.push_back("SHOW_VIEWITEM " + std::to_string(item && *item ? (*item)->id : 0));
        });
        events.addEventListener(EnumEventType::SHOW_VIEWMS.name(),
                                [this](const platform::Event&) { raised.push_back("SHOW_VIEWMS"); });
        events.addEventListener(EnumEventType::SHOW_VIEWPILOT.name(),
                                [this](const platform::Event&) { raised.push_back("SHOW_VIEWPILOT"); });
        events.addEventListener(EnumEventType::SHOW_VIEWEQUIP.name(),
                                [this](const platform::Event&) { raised.push_back("SHOW_VIEWEQUIP"); });
    }

    // The limited shop open from an hour ago for that many hours more.
    void openLimitedShop(double hoursLeft = 50) {
        // Call this before open(), since the limited tab is decided when the market opens. The
        // extra 60000 ms keep the time left a minute above the whole hour: 50 hours show as 2 days
        // 2 hours, and a clock that moves on by a few seconds does not drop that to 1 hour.
        shop->beginTime = kNow * 1000 - kHourMs;
        shop->overTime = kNow * 1000 + hoursLeft * kHourMs + 60000;
    }

    // As the city's shop button: the layouts of "gnakugroup" loaded, then the market.
    void open() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("gnakugroup", platform::DeferredEvent(EnumEventType::SHOW_MARKET));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // The layouts load before the market appears, so the wait runs until the window is on the
        // stage and has cards. Without cards(), card() would dereference null.
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage() && cards(); }));
        client.runFrame(600);
        // What the opening itself raised is dropped, so the tests see only what their own taps
        // cause.
        raised.clear();
    }
    std::shared_ptr<MarketWnd> window() const { return vexar::cachedWindow<MarketWnd>(); }
    std::shared_ptr<vexar::TabMarket> shownTab() const {
        const auto wnd = window();
        // The index is tested for being negative before the cast, which would turn -1 into a huge
        // position. The tab can still be null, as the limited one is while its shop is closed.
        return wnd && wnd->selectedTab() >= 0 ? wnd->tab(static_cast<std::size_t>(wnd->selectedTab())) : nullptr;
    }
    std::shared_ptr<vexar::MarketItemes> cards() const {
        const auto tab = shownTab();
        // Gives null while no tab is shown, which open() relies on while it waits. card() does not
        // check for it, so it may be called only once the market is open.
        return tab ? tab->currentCards() : nullptr;
    }
    vexar::MItem& card(std::size_t k) const { return cards()->card(k); }
    void selectTab(std::size_t index) {
        // The tab is chosen by its index as text, "2" for index 2, and the frames after it let the
        // change settle before cards are read.
        window()->navicatTo(std::to_string(index));
        client.runFrame(600);
    }
    std::string pageText() const {
        const auto field =
            std::dynamic_pointer_cast<platform::TextField>(testsupport::firstBelow(shownTab(), "txtpage"));
        // A missing field gives a text that no test expects, so the failure message names what is
        // missing instead of the test crashing.
        return field ? field->text() : "(no page counter)";
    }
    std::string cardText(std::size_t k, const char* part) const {
        const auto field = card(k).text(part);
        return field ? field->text() : std::string("(no ") + part + ")";
    }
    // The card on show of that row, selecting its page by swiping.
    std::size_t cardOf(std::int32_t rowId) {
        // The search starts at the page now on show and swipes on after each page without a match,
        // five times at most. The index returned counts within the page then shown, so a later
        // cardOf() that swipes makes it stale: finish with one card before looking for the next.
        for (int swipes = 0; swipes < 5; ++swipes) {
            for (std::size_t k = 0; k < vexar::MarketItemes::CARD_COUNT; ++k) {
                if (card(k).row() && card(k).row()->id == rowId) {
                    return k;
                }
            }
            client.swipe(700, 300);
            client.runFrame(600);
        }
        ADD_FAILURE() << "no card of row " << rowId;
        // The failure is recorded, but the test goes on, so the value returned must still be a
        // valid place.
        return 0;
    }
    // This is the table's own row, not a copy: the tests change its limits, counts and flags here
    // and the market then works with the new values.
    std::shared_ptr<vexar::ShopVO> row(std::int32_t id) const { return shop->getShopByID(id, true); }
    // Returns all that one tap raised and leaves the market ready for the next. REMOVE_WAIT stands
    // for the server's answer, without which a further purchase is held back. Closing the windows
    // above then clears away a preview or an alert that would lie over the market's buttons.
    Strings tapped(const platform::DisplayObject& button) {
        raised.clear();
        client.tap(button);
        dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
        client.closeWindowsAbove(window());
        client.runFrame();
        return raised;
    }
    static std::string numberOf(const std::shared_ptr<platform::Sprite>& money) {
        const auto field = testsupport::childAs<platform::TextField>(money, "txtnum");
        return field ? field->text() : "(no number)";
    }
    std::string overTime() const { return window()->txtOverTime()->text(); }

    std::shared_ptr<vexar::ShopConfig> shop;
    std::shared_ptr<vexar::PingModel> ping;
    Strings raised;
};

TEST_F(MarketWndTest, TheSectionsListTheirRowsInPagesOfFour) {
    openLimitedShop();
    open();
    ASSERT_TRUE(window()->tab(MarketWnd::LIMIT_TAB));
    EXPECT_EQ(window()->selectedTab(), 0);
    // Nine rows in fours make three pages, 4 + 4 + 1, which is why the last page shows its first
    // card and hides the second.
    EXPECT_EQ(pageText(), "1/3") << "nine props";
    EXPECT_EQ(cardText(0, "txtname"), "Upgrade Stone 12-3");
    EXPECT_FALSE(window()->txtOverTime()->visible()) << "the countdown belongs to the limited shop";
    client.swipe(700, 300);
    client.swipe(700, 300);
    client.runFrame(600);
    EXPECT_EQ(pageText(), "3/3");
    EXPECT_TRUE(card(0).visible());
    EXPECT_FALSE(card(1).visible()) << "an empty place shows nothing";
    selectTab(MarketWnd::GIFT_TAB);
    EXPECT_EQ(pageText(), "1/2");
    selectTab(MarketWnd::LIMIT_TAB);
    EXPECT_EQ(pageText(), "1/1");
    EXPECT_TRUE(window()->txtOverTime()->visible());
    EXPECT_EQ(overTime(), "Time(s) Left:2 Day(s) 2 Hour(s)");
}

TEST_F(MarketWndTest, ACardShowsItsOffersKindPriceCountAndMarks) {
    openLimitedShop();
    // The bought flag and the owned count are set before the market opens, so the cards are drawn
    // with them the first time.
    row(10)->bBuy = true;
    row(7)->count = 40;
    open();
    const std::size_t chips = cardOf(7);
    EXPECT_EQ(cardText(chips, "txtcount"), "Owned: 40");
    EXPECT_EQ(card(chips).overlay(), 1);
    // The background alternates with the card's place on the page, 1 and 2 for this kind and 3 and
    // 4 for the discounted one. The expected value is worked out from the place found, so the test
    // does not depend on where the row stands.
    EXPECT_EQ(card(chips).background(), chips % 2 == 0 ? 1 : 2);
    EXPECT_FALSE(card(chips).oldPrice()->visible());
    EXPECT_EQ(card(chips).price()->y(), card(chips).oldPrice()->y()) << "the price moves up into the old price's place";
    EXPECT_TRUE(card(chips).btnBuy()->visible());
    EXPECT_EQ(cardText(chips, "txtinfo"), "Material") << "an item's brief";

    selectTab(MarketWnd::GIFT_TAB);
    const std::size_t pack = cardOf(10);
    EXPECT_FALSE(card(pack).btnBuy()->visible()) << "a bought VIP pack";
    EXPECT_TRUE(card(pack).part("imgbuy")->visible());
    const std::size_t armour = cardOf(11);
    EXPECT_EQ(card(armour).overlay(), 2);
    EXPECT_EQ(card(armour).background(), armour % 2 == 0 ? 3 : 4);
    EXPECT_TRUE(card(armour).oldPrice()->visible());
    EXPECT_LT(card(armour).oldPrice()->y(), card(armour).price()->y()) << "the old price above the price";
    EXPECT_TRUE(card(armour).part("txtEquipType")->visible());

    selectTab(MarketWnd::LIMIT_TAB);
    const std::size_t key = cardOf(20);
    EXPECT_EQ(card(key).overlay(), 3);
    EXPECT_EQ(cardText(key, "txtvip"), "Needed VIP Lv: 0");
    EXPECT_EQ(cardText(key, "txtcount"), "Can exchange for 3 time(s) in total");
    EXPECT_FALSE(card(key).oldPrice()->visible());
    EXPECT_FALSE(card(key).part("mcflag")->visible());
    // Row 21 is limited by the day and row 20 in total, and the wording of the count follows which
    // limit applies.
    EXPECT_EQ(cardText(cardOf(21), "txtcount"), "Still can exchange for 2 time(s) today");
}

TEST_F(MarketWndTest, EveryRowOfTheTableIsPricedInGoldOnItsCard) {
    openLimitedShop();
    open();
    std::set<std::int32_t> shown;
    for (const std::size_t tab : {MarketWnd::PROP_TAB, MarketWnd::GIFT_TAB, MarketWnd::LIMIT_TAB}) {
        selectTab(tab);
        // Five rounds are more than the sections need. A page met again does no harm, because its
        // rows are already in the set and are skipped.
        for (int page = 0; page < 5; ++page) {
            for (std::size_t k = 0; k < vexar::MarketItemes::CARD_COUNT; ++k) {
                const auto& offer = card(k).row();
                // Visibility is tested before the insert: a hidden card must not mark its row as
                // shown, or the row would be skipped when it really appears.
                if (!card(k).visible() || !offer || !shown.insert(offer->id).second) {
                    continue;
                }
                EXPECT_EQ(card(k).price()->name(), "spr_gold") << "row " << offer->id;
                // The old price is checked on each row, even where the card hides it, so its
                // number and currency have to be filled in either way.
                EXPECT_EQ(card(k).oldPrice()->name(), "spr_gold") << "row " << offer->id;
                EXPECT_EQ(numberOf(card(k).price()), std::to_string(offer->price))
                    << "row " << offer->id;
                EXPECT_EQ(numberOf(card(k).oldPrice()), std::to_string(offer->oldprice))
                    << "row " << offer->id;
            }
            client.swipe(700, 300);
            client.runFrame(600);
        }
    }
    // Comparing the two sets catches both errors: a row of types 1 to 3 that no page shows, and a
    // card whose row belongs to none of them.
    std::set<std::int32_t> listed;
    for (const auto& offer : shop->vec()) {
        if (offer->type >= 1 && offer->type <= 3) {
            listed.insert(offer->id);
        }
    }
    EXPECT_EQ(shown, listed) << "every row of the three sections";
}

// The limited shop stays closed here, as the rows looked at are in the first two sections. The
// preview gets the goods' id, 3003 for row 7, while the purchase dialog in the last check gets the
// row itself, 12.
TEST_F(MarketWndTest, TheViewButtonShowsEachKindOfGoodsInItsOwnPreview) {
    open();
    EXPECT_EQ(tapped(*card(cardOf(7)).btnView()), Strings{"SHOW_VIEWITEM 3003"});
    EXPECT_EQ(tapped(*card(cardOf(7)).btnViewArea()), Strings{"SHOW_VIEWITEM 3003"}) << "the picture too";
    selectTab(MarketWnd::GIFT_TAB);
    EXPECT_EQ(tapped(*card(cardOf(10)).btnView()), Strings{"SHOW_VIEWGIFT 1 Giftpack Preview"});
    EXPECT_EQ(tapped(*card(cardOf(11)).btnView()), Strings{"SHOW_VIEWEQUIP"});
    EXPECT_EQ(tapped(*card(cardOf(12)).btnView()), Strings{"SHOW_VIEWMS"});
    EXPECT_EQ(tapped(*card(cardOf(13)).btnView()), Strings{"SHOW_VIEWPILOT"});
    EXPECT_EQ(tapped(*card(cardOf(12)).btnBuy()), Strings{"SHOW_BUYITEM 12"});
}

TEST_F(MarketWndTest, ALimitedOfferIsCheckedThenBoughtOneAtATime) {
    openLimitedShop();
    open();
    selectTab(MarketWnd::LIMIT_TAB);
    // Each case writes all four values, because the cases share one row and a value left out would
    // carry over from the case before. Zero for both limits means nothing can be bought. With a
    // daily limit of 2 and 1 bought, one is left and the request goes out. VIP 2 is refused
    // because the player has level 1.
    const struct {
        const char* what;
        std::int32_t total;
        std::int32_t daily;
        std::int32_t bought;
        std::int32_t needVip;
        std::string raised;
    } cases[] = {
        {"no limit at all", 0, 0, 0, 0, "SHOW_ALERT Reached max purchase time"},
        {"the total used up", 3, 0, 3, 0, "SHOW_ALERT Reached max purchase time"},
        {"a day's purchase left", 0, 2, 1, 0, "4246 20 1"},
        {"VIP too low", 3, 0, 0, 2, "SHOW_ALERT VIP Level too low"},
    };
    for (const auto& c : cases) {
        const auto offer = row(20);
        offer->totalTime = c.total;
        offer->dailyTime = c.daily;
        offer->buycount = c.bought;
        offer->needVipLevel = c.needVip;
        EXPECT_EQ(tapped(*card(cardOf(20)).btnBuy()), Strings{c.raised}) << c.what;
    }
    shop->overTime = kNow * 1000 - 1;
    // The offer now breaks two rules, the time and the VIP level, yet one alert is expected. This
    // fixes the order of the checks: the time comes first and ends them.
    row(20)->needVipLevel = 9;
    EXPECT_EQ(tapped(*card(cardOf(20)).btnBuy()), Strings{"SHOW_ALERT The event has ended"})
        << "an ended shop answers only that";
}

TEST_F(MarketWndTest, ALimitedOffersGatesLetThroughExactlyAtTheirBounds) {
    openLimitedShop();
    open();
    selectTab(MarketWnd::LIMIT_TAB);
    const std::string bought = "4246 20 1";
    // Both ends of the opening belong to it: a begin or an end equal to the clock lets the
    // purchase through, while a begin 1 ms later is refused, with the same message as an ended
    // shop. The limits work on what is left: 3 in total with 2 bought leaves one, 2 a day with 2
    // bought leaves none. A VIP level equal to the one needed is enough.
    const struct {
        const char* what;
        double begin;
        double over;
        std::int32_t total;
        std::int32_t daily;
        std::int32_t bought;
        std::int32_t needVip;
        std::string raised;
    } cases[] = {
        {"opening at this very moment", kNow * 1000, kNow * 1000 + kHourMs, 3, 0, 0, 0, bought},
        {"opening a moment later", kNow * 1000 + 1, kNow * 1000 + kHourMs, 3, 0, 0, 0,
         "SHOW_ALERT The event has ended"},
        {"ending at this very moment", kNow * 1000 - kHourMs, kNow * 1000, 3, 0, 0, 0, bought},
        {"the last of the total", kNow * 1000 - kHourMs, kNow * 1000 + kHourMs, 3, 0, 2, 0, bought},
        {"the day's purchases used up", kNow * 1000 - kHourMs, kNow * 1000 + kHourMs, 0, 2, 2, 0,
         "SHOW_ALERT Reached max purchase time"},
        {"exactly the VIP level needed", kNow * 1000 - kHourMs, kNow * 1000 + kHourMs, 3, 0, 0, 1, bought},
    };
    for (const auto& c : cases) {
        shop->beginTime = c.begin;
        shop->overTime = c.over;
        const auto offer = row(20);
        offer->totalTime = c.total;
        offer->dailyTime = c.daily;
        offer->buycount = c.bought;
        offer->needVipLevel = c.needVip;
        EXPECT_EQ(tapped(*card(cardOf(20)).btnBuy()), Strings{c.raised}) << c.what;
    }
}

TEST_F(MarketWndTest, ASecondTapOnALimitedOfferBeforeTheAnswerBuysNothing) {
    openLimitedShop();
    open();
    selectTab(MarketWnd::LIMIT_TAB);
    const auto& buy = *card(cardOf(20)).btnBuy();
    // The taps go straight to the client here. tapped() would dispatch REMOVE_WAIT after the first
    // one and so lift the very hold that this test is about.
    client.tap(buy);
    client.tap(buy);
    EXPECT_EQ(raised, Strings{"4246 20 1"});
    dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    client.tap(buy);
    EXPECT_EQ(raised, (Strings{"4246 20 1", "4246 20 1"})) << "the answer lets the next tap through";
}

TEST_F(MarketWndTest, TheCountdownFollowsTheServersClockInWholeHours) {
    const vexar::ShopConfig withoutLimitedRows;
    // Comparisons with NaN are false, so a missing opening has to be told apart from one that has
    // ended: the result is an empty optional, not zero hours.
    EXPECT_EQ(MarketWnd::hoursLeft(withoutLimitedRows, kNow * 1000), std::nullopt) << "its window is NaN: no countdown";
    openLimitedShop(50);
    open();
    selectTab(MarketWnd::LIMIT_TAB);
    EXPECT_EQ(overTime(), "Time(s) Left:2 Day(s) 2 Hour(s)");
    // Of 50 hours 26 have gone, which leaves 24: 1 day and 0 hours. The clock is moved before the
    // event goes out, so the redraw finds the new time.
    ping->serverTime(kNow + 3600 * 26);
    dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, kNow + 3600 * 26);
    EXPECT_EQ(overTime(), "Time(s) Left:1 Day(s) 0 Hour(s)");
    // The start is put 30 hours after kNow while the clock stands at 26, so the shop has not
    // opened yet. The label then reads the same as after the end.
    shop->beginTime = (kNow + 3600 * 30) * 1000;
    dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, kNow + 3600 * 26);
    EXPECT_EQ(overTime(), "Alread Finished") << "before the start";
}

TEST_F(MarketWndTest, TheLimitedTabComesAndGoesOnlyAtAnOpening) {
    openLimitedShop();
    open();
    // Holding the pointer keeps the first window alive, so the new one cannot get the same address
    // and the later comparison really tells the two apart.
    const auto first = window();
    EXPECT_TRUE(first->hasLimit());
    selectTab(MarketWnd::LIMIT_TAB);
    shop->overTime = kNow * 1000 - 1;
    dispatcher().dispatch(EnumEventType::UPDATE_MARKET);
    EXPECT_EQ(window(), first) << "an open window keeps its tabs";
    // Only an opening compares the limited shop's state with the tabs of the window at hand, and
    // builds a new window when they differ. The new one starts at tab 0, since the tab selected
    // before is gone.
    dispatcher().dispatch(EnumEventType::SHOW_MARKET);
    client.runFrame(600);
    ASSERT_TRUE(window());
    EXPECT_NE(window(), first);
    EXPECT_FALSE(window()->hasLimit());
    EXPECT_EQ(window()->tab(MarketWnd::LIMIT_TAB), nullptr);
    EXPECT_EQ(window()->selectedTab(), 0);
    dispatcher().dispatch(EnumEventType::SHOW_MARKET);
    client.runFrame(600);
    EXPECT_EQ(window()->hasLimit(), false);
}

TEST_F(MarketWndTest, TheMarketRedrawsOnThePushesOfTheGoldAndTheBoughtCounts) {
    openLimitedShop();
    open();
    EXPECT_EQ(window()->txtGold()->text(), "500");
    player->gold = 320;
    dispatcher().dispatch(EnumEventType::UPDATE_MONEY);
    EXPECT_EQ(window()->txtGold()->text(), "320");
    selectTab(MarketWnd::LIMIT_TAB);
    // Row 20 allows 3 in total, so with 2 bought the card must say that 1 is left.
    row(20)->buycount = 2;
    dispatcher().dispatch(EnumEventType::UPDATE_MARKET);
    EXPECT_EQ(cardText(cardOf(20), "txtcount"), "Can exchange for 1 time(s) in total");
}

// The dialog is opened straight by its event with a row of the table, without the market window.
// The helpers of the fixture below that work on cards are therefore not to be used here.
class BuyItemWndTest : public MarketWndTest {
protected:
    std::shared_ptr<vexar::BuyItemWnd> dialog() const { return vexar::cachedWindow<vexar::BuyItemWnd>(); }
    void show(std::int32_t rowId) {
        dispatcher().dispatch(EnumEventType::SHOW_BUYITEM, row(rowId));
        client.runFrame();
        // Showing the dialog is itself logged as SHOW_BUYITEM, so the log is cleared afterwards
        // and holds only what the dialog's buttons send.
        raised.clear();
    }
    std::string total() const {
        // The number is searched below spr_gold, so the amount read is the gold one and not
        // another field of that name in the dialog.
        const auto number = testsupport::firstBelow(part("spr_gold"), "txtnum");
        const auto field = std::dynamic_pointer_cast<platform::TextField>(number);
        return field ? field->text() : "(no total)";
    }
    std::shared_ptr<platform::DisplayObject> part(const std::string& name) const {
        return testsupport::firstBelow(dialog(), name);
    }
    std::string textOf(const std::string& name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(name));
        return field ? field->text() : "(no " + name + ")";
    }
    void press(const std::string& name) {
        const auto button = part(name);
        // A failed ASSERT leaves only this helper: the test is marked as failed but goes on with
        // its next step.
        ASSERT_TRUE(button) << name;
        client.tap(*button);
    }
};

TEST_F(BuyItemWndTest, TheCountStaysBetweenOneAndNinetyNineAndTheTotalFollows) {
    // The count starts at 1. Nine steps of ten give 91; four of one more give 95, and a further
    // ten would make 105, so it stops at 99. From 5, ten less would be -5, so it stops at 1. One
    // step of each size gives 12, for a total of 15 * 12 = 180.
    const struct {
        std::vector<std::string> steps;
        std::string count;
    } cases[] = {
        {{"btnRemove1"}, "1"},
        {std::vector<std::string>(9, "btnAdd10"), "91"},
        {{"btnAdd10", "btnAdd10", "btnAdd10", "btnAdd10", "btnAdd10", "btnAdd10", "btnAdd10", "btnAdd10", "btnAdd10",
          "btnAdd1", "btnAdd1", "btnAdd1", "btnAdd1", "btnAdd10"},
         "99"},
        {{"btnAdd1", "btnAdd1", "btnAdd1", "btnAdd1", "btnRemove10"}, "1"},
        {{"btnAdd10", "btnAdd1"}, "12"},
    };
    for (const auto& c : cases) {
        show(7);
        EXPECT_EQ(textOf("txtCount"), "1") << "every opening starts at 1";
        for (const auto& step : c.steps) {
            press(step);
        }
        EXPECT_EQ(textOf("txtCount"), c.count);
        EXPECT_EQ(total(), std::to_string(15 * std::stoi(c.count))) << "15 gold each";
        press("btnclose");
    }
    EXPECT_TRUE(raised.empty()) << "closing sends nothing";
}

TEST_F(BuyItemWndTest, ConfirmingSendsTheRowsOwnIdAndAVipPackGoesOneAtATime) {
    show(7);
    press("btnAdd10");
    press("btnAdd1");
    // The name is written as markup with its colour, so the test looks for the coloured part
    // within the text instead of comparing the whole.
    EXPECT_NE(textOf("txtName").find("<font color=\"#ffffff\">Chip</font>"), std::string::npos) << textOf("txtName");
    press("btnok");
    // The count is 1 + 10 + 1 = 12, and the request names the row because the same goods could be
    // offered by more than one row.
    EXPECT_EQ(raised, Strings{"4246 7 12"}) << "the row, not the goods 3003";
    EXPECT_FALSE(dialog()->stage() && dialog()->visible()) << "the dialog closes on confirm";
    raised.clear();
    show(10);
    EXPECT_FALSE(part("btnAdd10")->visible()) << "a VIP pack has no steps";
    EXPECT_EQ(total(), "100");
    press("btnok");
    EXPECT_EQ(raised, Strings{"4246 10 1"});
}

TEST_F(BuyItemWndTest, ThePurchaseIsPricedInGoldAloneWithTheSalesSilverHidden) {
    show(7);
    // Both amounts must exist before their visibility is read, as the calls below would
    // dereference null otherwise. At a count of 1 the total equals the row's price.
    ASSERT_TRUE(part("spr_gold") && part("spr_silver"));
    EXPECT_TRUE(part("spr_gold")->visible());
    EXPECT_FALSE(part("spr_silver")->visible()) << "the market sells for gold only";
    EXPECT_EQ(total(), std::to_string(row(7)->price));
}

TEST_F(BuyItemWndTest, ConfirmTappedTwiceBeforeTheAnswerBuysOnce) {
    show(7);
    press("btnAdd1");
    press("btnok");
    // The dialog is hidden after the first confirm but stays cached, so its button can still be
    // found and tapped. That second tap must not send a request. After REMOVE_WAIT and a new
    // opening, the count is back at 1 and confirming works again.
    press("btnok");
    EXPECT_EQ(raised, Strings{"4246 7 2"});
    dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    show(7);
    press("btnok");
    EXPECT_EQ(raised, Strings{"4246 7 1"}) << "the next opening buys again";
}

} // namespace
