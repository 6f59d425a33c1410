/*
 * Binds the arena window's clicks to events and redraws the window from the models when updates
 * arrive. The constructor only stores handlers; onInject fills the models they read and attaches
 * the request gate, so it has to run before a click is handled. A paid click passes the gate into
 * confirmation, which packs the request into the OK event of an alert, so the click itself sends
 * nothing to be paid for. Updates that arrive while there is no view are dropped.
 */
#include "mediators/arena/ArenaWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/CostConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/ArenaModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/CostVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/ArenaIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {
namespace {

// The message comes from a pool, so init has to set its text and OK event on each borrowing. Both
// arguments are taken by value and moved on into it.
std::shared_ptr<MessageVO> confirming(std::string text, platform::DeferredEvent ok) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(std::move(text), true, std::move(ok));
    return message;
}

} // namespace

// The names listed for the gate are those of the three requests that confirmation packs into its
// alerts. A new paid mode needs its request name here as well.
ArenaWndMediator::ArenaWndMediator()
    : m_paidRequests("ArenaWndMediator", {EnumProto::U2CHANEL_NMID_AddPKCount.name(), EnumProto::U2CHANEL_NMID_RefrashPKRank.name(), EnumProto::U2CHANEL_NMID_ClearPKCDTime.name()}) {
    onClick(ArenaWnd::CLICK_CLOSE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // SHOW_CITY travels inside the load request as its follow-up event. Its payload is a null
        // pointer, but a typed one, so a listener still receives a shared_ptr to LoadGroupVO.
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(ArenaWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(ArenaWnd::CLICK_HELP, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_DIRECT, HELP_PAGE));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(ArenaWnd::CLICK_LIST, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_TOPTEN); });
    onClick(ArenaWnd::CLICK_EXCHANGE, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_EXCHANGEAWARD); });
    onClick(ArenaWnd::CLICK_TITLE, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_TITLE_UPGRADE); });
    onClick(ArenaWnd::CLICK_CHALLENGE, [this](std::uint32_t userdbid) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_Challenge, userdbid);
    });
    onClick(ArenaWnd::CLICK_FUNC, m_paidRequests.guarded([this](ArenaWnd::FuncMode mode) {
        if (auto message = confirmation(mode)) {
            m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
        }
    }));
}

void ArenaWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_arenaModel);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
    injector.inject(m_costConfig);
    // The gate is attached here because the constructor has no injector to give it.
    m_paidRequests.listen(injector);
}

void ArenaWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_CHALLENGERLIST, [this] { showChallengers(); });
    wiring.on(EnumEventType::UPDATE_CHALLENGEINFO, [this] { showHeader(); });
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double serverTime) {
        if (view()) {
            view()->updateTime(serverTime);
        }
    });
}

// Buy and Change return from inside the switch, while ClearCooldown breaks out to the table lookup
// below it. The price comes from three places: the number of purchases so far for Buy, the
// constant 5 for Change and the cost row's count for ClearCooldown.
std::shared_ptr<MessageVO> ArenaWndMediator::confirmation(ArenaWnd::FuncMode mode) const {
    switch (mode) {
    case ArenaWnd::FuncMode::Buy:
        return confirming(
            GlobalString::generateString(GlobalString::BUY_CHALLENGE,
                                         ArenaWnd::purchasePrice(m_arenaModel->nbuychallengecount)),
            platform::DeferredEvent(EnumProto::U2CHANEL_NMID_AddPKCount));
    case ArenaWnd::FuncMode::Change:
        return confirming(GlobalString::generateString(GlobalString::REFRESH_CHANLLENGER, CHANGE_PRICE),
                          platform::DeferredEvent(EnumProto::U2CHANEL_NMID_RefrashPKRank));
    case ArenaWnd::FuncMode::ClearCooldown:
        break;
    }
    const auto cost = m_costConfig->getCostByID(CLEAR_COST_ID);
    // Without the row there is no price to quote, so the null result makes the click handler raise
    // no alert.
    if (!cost) {
        platform::logError(std::string("ArenaWndMediator: the cost table has no row ") + CLEAR_COST_ID +
                           "; the cooldown is not cleared");
        return nullptr;
    }
    return confirming(GlobalString::generateString(GlobalString::REFRESH_CHANLLENGE_CD, cost->count),
                      platform::DeferredEvent(EnumProto::U2CHANEL_NMID_ClearPKCDTime));
}

// The event that leads here carries no values, so the models must hold the new ones before it is
// raised.
void ArenaWndMediator::showHeader() {
    if (view()) {
        view()->setData(m_selfModel->playerVO, m_arenaModel->selfRank, m_arenaModel->nbuychallengecount,
                        m_pingModel->serverTime());
    }
}

void ArenaWndMediator::showChallengers() {
    if (view()) {
        view()->setChallengers(m_arenaModel->challengerVec);
    }
}

} // namespace vexar
