/*
 * Translates the boss fight window's clicks into war requests and passes the war's events on to
 * the view. One gate covers both inspires and the relive purchase. Leaving has two paths that meet
 * in toCity: the close button, which also sends the leave request, and the alert of warEnd, whose
 * events come back as WAR_END_CLOSE_WIN.
 */
#include "mediators/boss/BossFightWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/BossWarIds.h"
#include "tqfw/util/ObjectPool.h"

#include <cmath>

namespace vexar {
namespace {

constexpr const char* CITY_GROUP = "citygroup";
// Both inspires use the same request, and this payload is what tells them apart.
constexpr std::int32_t GOLD_INSPIRE = 2;
constexpr std::int32_t WISDOM_INSPIRE = 1;

} // namespace

// Two names are enough for the three gated buttons, because the gold and the wisdom inspire share
// one request.
BossFightWndMediator::BossFightWndMediator()
    : m_paidRequests("BossFightWndMediator",
                     {EnumProto::U2CHANEL_NMID_InspireBossWar.name(), EnumProto::U2CHANEL_NMID_BuyCD.name()}) {
    onClick(BossFightWnd::CLICK_ATTACK, [this] { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AttackWorldBoss); });
    onClick(BossFightWnd::CLICK_GOLD_INSPIRE, m_paidRequests.guarded([this] {
                m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_InspireBossWar, GOLD_INSPIRE);
            }));
    onClick(BossFightWnd::CLICK_WISDOM_INSPIRE, m_paidRequests.guarded([this] {
                m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_InspireBossWar, WISDOM_INSPIRE);
            }));
    onClick(BossFightWnd::CLICK_LIVE,
            m_paidRequests.guarded([this] { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_BuyCD); }));
    onClick(BossFightWnd::CLICK_RANK, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_BOSSRANK); });
    // Only this path sends the leave request; the one after the war's end calls toCity alone.
    onClick(BossFightWnd::CLICK_CLOSE, [this] {
        toCity();
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_LeaveBossBattle);
    });
}

void BossFightWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_bossWarModel);
    m_paidRequests.listen(injector);
}

void BossFightWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](const double& time) {
        if (view()) {
            // Fractions are cut off once, so both countdowns work from the same whole second:
            // 120.9 becomes 120 for each.
            const double now = std::trunc(time);
            view()->downcountRelive(now);
            view()->downcountend(now);
        }
    });
    wiring.on(EnumEventType::CHALLENGE, [this](const std::int32_t& hurt) {
        if (view()) {
            view()->challenge(hurt);
        }
    });
    wiring.on(EnumEventType::BUY_CD, [this] {
        if (view()) {
            view()->relive();
        }
    });
    wiring.on(EnumEventType::UPDATE_EFFECT, [this] {
        if (view()) {
            view()->updateGuwu();
        }
    });
    wiring.on(EnumEventType::UPDATE_BATTLE_INFO, [this] {
        if (view()) {
            view()->updateCount();
        }
    });
    wiring.on(EnumEventType::BE_ATTACK, [this](const std::int32_t& hurt) {
        if (view()) {
            view()->beAttack(hurt);
        }
    });
    wiring.on(EnumEventType::WAR_END, [this] { warEnd(); });
    wiring.on(EnumEventType::WAR_END_CLOSE_WIN, [this] { toCity(); });
}

// The city is asked for through the group's load request, with SHOW_CITY as the follow-up and a
// typed null as its payload.
void BossFightWndMediator::toCity() {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(CITY_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

// Only a player in the window is told and taken to the city: elsewhere, the city included, where
// the window waits hidden for its next showing, the war's end changes nothing on the screen.
void BossFightWndMediator::warEnd() {
    // The null test has to stay first, since the second test dereferences the view.
    if (!view() || !m_viewManager->isStacked(*view())) {
        return;
    }
    view()->warEnd();
    // The boss counts as killed when the war record names a killer. A killerDBID of 0 means the
    // war ended without one and picks the other text.
    const bool killed = m_bossWarModel->bossWarVO->killerDBID != 0;
    auto message = ObjectPool::borrow<MessageVO>();
    // The same event fills both of the message's event slots, so either of them leads to toCity
    // through the handler wired above.
    message->init(killed ? GlobalString::BOSS_DIED : GlobalString::BOSS_DIED_1, true,
                  platform::DeferredEvent(EnumEventType::WAR_END_CLOSE_WIN), {},
                  platform::DeferredEvent(EnumEventType::WAR_END_CLOSE_WIN));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace vexar
