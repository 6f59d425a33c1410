/*
 * Carries a reset through a chain of events: the tap leads to a confirmation, the confirmed
 * VEXAR_RESET event starts the pane's animation, and the end of the animation sends the request.
 * The mech is handed over by the pane at each step and is not stored here. Separately, each mech
 * the pane navigates to gets a fresh forecast.
 */
#include "mediators/evolution/TabResetMediator.h"

#include "common/MessageVO.h"
#include "configs/AdvanceConfig.h"
#include "configs/CostConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "mediators/evolution/ResetForecast.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/chamber.pb.h"
#include "services/SocketService.h"
#include "services/ids/ChamberIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

TabResetMediator::TabResetMediator() {
    onClick(TabReset::NAV_MS, [this](const std::shared_ptr<VexarVO>& mech) { forecast(mech); });
    onClick(TabReset::CLICK_RESET, [this](const std::shared_ptr<VexarVO>& mech) { confirm(mech); });
    // The request waits for the end of the animation; sending it from the confirmation would skip
    // that step.
    onClick(TabReset::RESET_ANIM_FINISH, [this](const std::shared_ptr<VexarVO>& mech) { send(mech); });
}

void TabResetMediator::onInject(platform::Injector& injector) {
    injector.inject(m_advanceConf);
    injector.inject(m_costConf);
    injector.inject(m_vexarConf);
    injector.inject(m_vexarExpConf);
    injector.inject(m_socketServ);
}

void TabResetMediator::onWire(platform::Wiring& wiring) {
    // This event comes from the confirmation dispatched in confirm and carries no mech, so the
    // pane itself supplies the one to reset when its animation ends.
    wiring.on(EnumEventType::VEXAR_RESET, [this] {
        if (view()) {
            view()->startReset();
        }
    });
}

void TabResetMediator::forecast(const std::shared_ptr<VexarVO>& mech) {
    if (!mech || !view()) {
        return;
    }
    // The forecast is built anew for each mech and lives only for this call, so the tables it
    // refers to outlast it.
    const ResetForecast forecast(ResetForecast::ratesOf(*m_costConf), *m_advanceConf, *m_vexarConf, *m_vexarExpConf);
    view()->setResetData(forecast.of(*mech));
}

void TabResetMediator::confirm(const std::shared_ptr<VexarVO>& mech) {
    if (!mech) {
        return;
    }
    // A mech with charges gets the charge warning put in front of the usual question, in one
    // message.
    const std::string text = mech->dictCharge.empty() ? std::string(GlobalString::VEXAR_RESET)
                                                      : GlobalString::VEXAR_CHARGE_RESET + GlobalString::VEXAR_RESET;
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text, true, platform::DeferredEvent(EnumEventType::VEXAR_RESET));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

void TabResetMediator::send(const std::shared_ptr<VexarVO>& mech) {
    if (!mech || !view()) {
        return;
    }
    // The wait display is requested before the request goes out, so it does not come after the
    // answer.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ResetOrgan request;
    request.set_norgandbid(static_cast<std::int32_t>(mech->dbID));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ResetOrgan, request);
}

} // namespace vexar
