/*
 * Prices the piece on the strengthen tab and guards its two request buttons. The price follows the
 * view's dataChange signal, connected while the tab is registered and released on removal. Both
 * buttons pass belowCap() before their request is dispatched, and the answers return as effect
 * events carrying the gained amount, which the view plays as plain or critical.
 */
#include "mediators/equip/TabStrengthMeidator.h"

#include "common/MessageVO.h"
#include "configs/StrongConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "services/ids/EquipIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

TabStrengthMeidator::TabStrengthMeidator() {
    onClick(TabStrengtn::CLICK_STRENGTH, [this](const std::uint32_t& dbid) {
        if (belowCap()) {
            m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_Strong, dbid);
        }
    });
    onClick(TabStrengtn::CLICK_AUTO_STRENGTH, [this](const std::uint32_t& dbid) {
        if (belowCap()) {
            m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AutoStrong, dbid);
        }
    });
}

void TabStrengthMeidator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_strongConf);
}

void TabStrengthMeidator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::EFFECT_STRONG, [this](const std::int32_t& gained) {
        if (view()) {
            view()->showEff(TabStrengtn::EFFECT_PLAIN, gained);
        }
    });
    wiring.on(EnumEventType::EFFECT_STRONG_CRIT, [this](const std::int32_t& gained) {
        if (view()) {
            view()->showEff(TabStrengtn::EFFECT_CRIT, gained);
        }
    });
}

void TabStrengthMeidator::onRegister() {
    view()->setPlayervo(m_selfModel->playerVO);
    m_tabSignals += view()->dataChange.add([this](const std::shared_ptr<EquipVO>& piece) { price(piece); });
    // A piece set before the signal was connected has not reached price(), so it is priced here
    // once.
    if (view()->data()) {
        price(view()->data());
    }
}

// The connected lambda holds this mediator, so it must not stay attached to the view's signal
// after removal. A later registration connects again.
void TabStrengthMeidator::onRemove() {
    m_tabSignals.disconnectAll();
}

// The silver cost depends on the piece's current level, type and quality. An empty piece leaves
// the old price standing.
void TabStrengthMeidator::price(const std::shared_ptr<EquipVO>& piece) {
    if (view() && piece) {
        view()->setPrice(platform::num::toInt32(m_strongConf->getCostSilver(piece->level, piece->type, piece->quality)));
    }
}

bool TabStrengthMeidator::belowCap() {
    const auto& piece = view() ? view()->data() : nullptr;
    // No piece gives false without an alert, so callers need no test of their own.
    if (!piece) {
        return false;
    }
    // For a player at level 10 the cap is 30: a stored level of 29 may still be strengthened, 30
    // is refused.
    if (piece->level >= 3 * m_selfModel->playerVO->level) {
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::CHARGE_LEVEL_MAX);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        return false;
    }
    return true;
}

} // namespace vexar
