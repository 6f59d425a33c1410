/*
 * Sits between the event dispatcher and the effects layer: onWire() carries playback events down
 * to the view, and onRegister() carries the view's signals back up as events for the other fight
 * mediators.
 */
#include "mediators/fight/FightLayerMediator.h"

#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

void FightLayerMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::START_ATTACK, [this](const std::shared_ptr<FightInfoVO>& step) {
        if (view() && step) {
            view()->startAttack(step);
        }
    });
    wiring.on(EnumEventType::SKIP_FIGHT, [this] {
        if (view()) {
            view()->bSkip = true;
        }
    });
}

void FightLayerMediator::onRegister() {
    viewConnections() += view()->addSignalListener(FightLayer::FIRE_END, [this](const std::any&) {
        m_dispatcher->dispatch(EnumEventType::FIRE_END);
    });
    viewConnections() += view()->addSignalListener(FightLayer::SKILL_TRIGGER, [this](const std::any& shown) {
        // The pointer form of any_cast gives null instead of throwing when the payload is no bool,
        // so such a signal counts as false.
        const bool* flag = std::any_cast<bool>(&shown);
        m_dispatcher->dispatch(EnumEventType::SKILL_TRIGGER, flag && *flag);
    });
    viewConnections() += view()->addSignalListener(FightLayer::ATTACK_END, [this](const std::any&) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ONE_ATTACK);
    });
}

} // namespace vexar
