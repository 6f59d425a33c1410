#include "mediators/boss/BossFightWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/BossWarModel.h"
#include "models/FightModel.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/FightResultVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/EnumProto.h"
#include "tqfw/util/ObjectPool.h"

#include <cmath>

namespace vexar {
namespace {

constexpr const char* CITY_GROUP = "citygroup";
constexpr std::int32_t GOLD_INSPIRE = 2;
constexpr std::int32_t WISDOM_INSPIRE = 1;
constexpr std::int32_t FIGHT_LOST = 1;

} // namespace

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
    onClick(BossFightWnd::CLICK_CLOSE, [this] {
        toCity();
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_LeaveBossBattle);
    });
}

void BossFightWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_bossWarModel);
    injector.inject(m_fightModel);
    m_paidRequests.listen(injector);
}

void BossFightWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](const double& time) {
        if (view()) {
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

void BossFightWndMediator::toCity() {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(CITY_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

// Heard also without a window: the player may be anywhere when the war ends.
void BossFightWndMediator::warEnd() {
    if (view()) {
        view()->warEnd();
    }
    const bool killed = m_bossWarModel->bossWarVO->killerDBID != 0;
    const std::string& text = killed ? GlobalString::BOSS_DIED : GlobalString::BOSS_DIED_1;
    const auto& result = m_fightModel->fightResult;
    auto message = ObjectPool::borrow<MessageVO>();
    if (!result) {
        message->init(text, true, platform::DeferredEvent(EnumEventType::WAR_END_CLOSE_WIN), {},
                      platform::DeferredEvent(EnumEventType::WAR_END_CLOSE_WIN));
    } else if (result->result == FIGHT_LOST) {
        message->init(text);
    } else {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace vexar
