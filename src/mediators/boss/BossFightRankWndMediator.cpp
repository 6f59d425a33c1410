/*
 * Draws the ranking from BossWarModel and sends the award claim through a gate that is built with
 * that one request's name. The gate is attached in onInject, after the constructor has already
 * wrapped the button's handler with it.
 */
#include "mediators/boss/BossFightRankWndMediator.h"

#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

BossFightRankWndMediator::BossFightRankWndMediator()
    : m_claims("BossFightRankWndMediator", {EnumProto::U2CHANEL_NMID_AwardBossWar.name()}) {
    onClick(BossFightRankWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(BossFightRankWnd::GET_AWARD,
            m_claims.guarded([this] { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AwardBossWar); }));
}

void BossFightRankWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_bossWarModel);
    m_claims.listen(injector);
}

void BossFightRankWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_BATTLE_INFO, [this] {
        if (view()) {
            view()->setData(m_bossWarModel->bossWarVO);
        }
    });
    // The event brings no state of its own: its arrival alone marks the award as claimed, and
    // without a view the mark is skipped.
    wiring.on(EnumEventType::UPDATE_AWARD_STATE, [this] {
        if (view()) {
            view()->setAwardState(BossFightRankWnd::CLAIMED);
        }
    });
}

} // namespace vexar
