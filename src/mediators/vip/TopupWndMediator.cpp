/*
 * Turns taps on the top-up window into payments, a gift claim and reward previews, and redraws the
 * window when charge, VIP or gift events arrive. A tapped product passes the renewal check and the
 * product lookup, is stored in the platform model, and then goes one of three ways: a notice, the
 * store's own payment, or an order request. Taps and pushes meet in the shared models, which are
 * read afresh at each event. Charging and refreshing do nothing until the player record is there.
 */
#include "mediators/vip/TopupWndMediator.h"

#include "common/MessageVO.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PayConfig.h"
#include "configs/PilotConfig.h"
#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "mediators/common/WaitWndMediator.h"
#include "models/PayReceipts.h"
#include "models/PingModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/GiftIds.h"
#include "services/ids/PayIds.h"
#include "tqfw/util/ObjectPool.h"
#include "tqfw/util/TimerManager.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewPilotParam.h"

#include <algorithm>

namespace vexar {
namespace {

// Looks at the prefix alone and is case-sensitive, so an empty string, a bare host name or an
// upper-case scheme counts as no web page.
bool isWebPage(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

} // namespace

TopupWndMediator::TopupWndMediator()
    : m_paidRequests("TopupWndMediator",
                     {EnumProto::U2CHANEL_NMID_PayOrder.name(), EnumProto::U2CHANEL_NMID_GetGiftAward.name()}) {
    // Charge and claim go through the same gate, so an unanswered request of one also holds back
    // the other; previews and closing stay outside it.
    onClick(TopupWnd::CLICK_CHARGE, m_paidRequests.guarded([this](std::int32_t button) { charge(button); }));
    onClick(TopupWnd::CLICK_GETFIRSTAWARD, m_paidRequests.guarded([this] { claimFirstCharge(); }));
    onClick(TopupWnd::CLICK_ITEM, [this](const std::string& picture) { preview(picture); });
    onClick(TopupWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

void TopupWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_payConfig);
    injector.inject(m_vipConfig);
    injector.inject(m_pingModel);
    injector.inject(m_platformModel);
    injector.inject(m_itemConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_loginModel);
    m_paidRequests.listen(injector);
}

void TopupWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_CHARGE, [this] { refresh(); });
    wiring.on(EnumEventType::UPDATE_VIP, [this] { refresh(); });
    // Replaces the awarded gifts alone, without the full redraw. The push may come while no window
    // exists, hence the test of view().
    wiring.on(EnumEventType::UPDATE_ALL_GIFT, [this] {
        if (view()) {
            view()->setAwards(m_selfModel->arrAwardedGift);
        }
    });
    // Changes visibility without closing, so the window keeps its state and comes back when the
    // event carries false.
    wiring.on(EnumEventType::HIDE_PAY, [this](bool hide) {
        if (view()) {
            view()->setVisible(!hide);
        }
    });
}

void TopupWndMediator::refresh() {
    // Both the window and the player record are needed, because the next VIP row is worked out
    // from the player.
    if (view() && m_selfModel->playerVO) {
        view()->setData(TopupWnd::nextVipRow(*m_vipConfig, *m_selfModel->playerVO), *m_selfModel->playerVO,
                        m_payConfig->dict(), m_pingModel->serverTime());
    }
}

// The card's end is in milliseconds and the server time in seconds, hence the division. With a
// server time of 1,000,000, a bought card ending at 1,300,000,000 ms is refused, since 1,259,200
// is below 1,300,000; one ending at 1,259,200,000 ms is exactly on the limit and may be renewed. A
// player who never bought the card passes whatever the end time says.
bool TopupWndMediator::monthCardBuyable(const PlayerVO& player, double serverTime) {
    const bool bought = std::ranges::find(player.arrPayed, TopupWnd::MONTH_CARD) != player.arrPayed.end();
    return !bought || !(serverTime + MONTH_CARD_RENEWAL_SECONDS < player.monthCardOverTime / 1000);
}

void TopupWndMediator::charge(std::int32_t button) {
    const auto& player = m_selfModel->playerVO;
    if (!player) {
        return;
    }
    // Button 1 is the month card. The check comes before the product is stored, so a refused tap
    // leaves currItem as it was.
    if (button == 1 && !monthCardBuyable(*player, m_pingModel->serverTime())) {
        alert(GlobalString::CANNOT_BUY_MONTYCARD);
        return;
    }
    const auto product = m_payConfig->getChargeByID(TopupWnd::productOf(button));
    if (!product) {
        platform::logError("TopupWndMediator: the top-up table has no product " +
                           std::to_string(TopupWnd::productOf(button)) + "; nothing is bought");
        return;
    }
    // Must be set before any of the branches below: the order request at the end is dispatched
    // without a product, so the choice is found here and not in the event.
    m_platformModel->currItem = product;
    if (GlobalConfig::g_bTaobao) {
        auto notice = ObjectPool::borrow<MessageVO>();
        // Only a web page is offered; a product without one gets the notice alone.
        if (isWebPage(product->url)) {
            notice->init(OUTSIDE_SHOP_NOTICE, false, platform::DeferredEvent::of(EnumEventType::OPEN_URL, product->url));
        } else {
            notice->init(OUTSIDE_SHOP_NOTICE);
        }
        notice->bForce = true;
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, notice);
        return;
    }
    if (GlobalConfig::g_Platform == "ios" || GlobalConfig::g_Platform == "ios_t") {
        // The order is kept before the store is called, so that the buyer is on record by the time
        // an answer can arrive.
        PayReceipts::keepOrder(*m_loginModel, *m_selfModel, product->id, {});
        m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
        m_platformModel->pay(*product);
        // The store's purchase may take the player longer than the wait window's watchdog allows:
        // the store service ends the wait on the store's answer or at its own purchase deadline.
        TimerManager::getInstance().removeTimer(WaitWndMediator::WAIT_CHECK);
        return;
    }
    // Reached when neither the notice nor the store branch has returned.
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_PayOrder);
}

// The gift has to be in the list of reached gifts before the server is asked; otherwise the player
// gets an alert and no request leaves.
void TopupWndMediator::claimFirstCharge() {
    const auto& reached = m_selfModel->arrGift;
    if (std::ranges::find(reached, TopupWnd::FIRST_CHARGE_GIFT) == reached.end()) {
        alert(GlobalString::NO_MONEY_RECORD);
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GetGiftAward, TopupWnd::FIRST_CHARGE_GIFT);
}

// A preview that finds its table row returns at once, so falling out of the branches means the row
// is missing and leads to the warning. A picture with another name is ignored silently.
void TopupWndMediator::preview(const std::string& picture) {
    if (picture == "icon2") {
        if (const auto item = m_itemConfig->getItemByID(PREVIEW_ITEM)) {
            m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{item, GlobalString::BTNNAME_OK});
            return;
        }
    } else if (picture == "icon3") {
        if (const auto equip = m_equipConfig->getEquipByID(PREVIEW_EQUIP)) {
            // The view takes a player-style record, so one is built from the table row for this
            // preview; the pilot branch does the same.
            m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP,
                                   ViewEquipParam{std::make_shared<EquipVO>(equip.get()), GlobalString::BTNNAME_OK});
            return;
        }
    } else if (picture == "icon4") {
        if (const auto pilot = m_pilotConfig->getPilotByID(PREVIEW_PILOT)) {
            m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT,
                                   ViewPilotParam{.ms = 0,
                                                  .pilot = std::make_shared<PilotVO>(pilot.get()),
                                                  .middle = GlobalString::BTNNAME_OK});
            return;
        }
    } else {
        return;
    }
    platform::logWarning("TopupWndMediator: the reward of " + picture + " is not in its table");
}

void TopupWndMediator::alert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace vexar
