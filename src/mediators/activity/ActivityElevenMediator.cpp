/*
 * Sends the bet through a gate that holds back repeated taps, and hands the won amount from
 * BET_CASINO to the panel. The gate is told which request it watches when it is built, and is
 * connected to the injector in onInject.
 */
#include "mediators/activity/ActivityElevenMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/ActivityIds.h"

namespace vexar {

ActivityElevenMediator::ActivityElevenMediator()
    : m_paidRequests("ActivityElevenMediator", {EnumProto::U2CHANEL_NMID_BetCasino.name()}) {
    onClick(ActivityEleven::CLICK_INVEST,
            m_paidRequests.guarded([this] { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_BetCasino); }));
    onClick(ActivityEleven::COUNT_ERROR, [this](const std::int32_t& reason) {
        // The condition is always false because check is used here just for its alert: reason 0
        // picks CASINO_COUNT, any other value GOLD_NOT_ENOUGH.
        check(false, reason == 0 ? GlobalString::CASINO_COUNT : GlobalString::GOLD_NOT_ENOUGH);
    });
}

void ActivityElevenMediator::onInject(platform::Injector& injector) {
    m_paidRequests.listen(injector);
}

void ActivityElevenMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::BET_CASINO, [this](const std::int32_t& won) {
        if (view()) {
            view()->update(won);
        }
    });
}

} // namespace vexar
