/*
 * Turns the panel's two buttons into a sign-in request and the opening of the top-up window, and
 * redraws the panel on SIGN_UP_VIP.
 */
#include "mediators/activity/ActivitySevenMediator.h"

#include "configs/VipsignConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/ActivityIds.h"

namespace vexar {
namespace {

// The sign-in message is shared with the sign-in panel, whose mediator sends 0 for the ordinary
// sign-in; this value marks the VIP one.
constexpr std::int32_t VIP_SIGN_IN = 1;

} // namespace

ActivitySevenMediator::ActivitySevenMediator() {
    onClick(ActivitySeven::CLICK_GETAWARD, [this] { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_Signup, VIP_SIGN_IN); });
    onClick(ActivitySeven::CLICK_TOPUP, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_TOPUP); });
}

void ActivitySevenMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_vipsignConfig);
}

void ActivitySevenMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::SIGN_UP_VIP, [this] {
        if (view()) {
            const auto& player = m_selfModel->playerVO;
            // The step is looked up again from the current VIP level, so a level gained since the
            // last fill shows here.
            view()->fillSlot(ActivitySeven::Data{player, m_vipsignConfig->vec,
                                                 m_vipsignConfig->getVipsignByVIPLevel(player->vipLevel)});
        }
    });
}

} // namespace vexar
