/*
 * Links the VIP window to the top-up window and keeps its figures up to date. A tap on the charge
 * button becomes a load request, and a VIP push becomes a redraw from the player record and the
 * VIP table.
 */
#include "mediators/vip/VipWndMediator.h"

#include "common/LoadGroupVO.h"
#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

VipWndMediator::VipWndMediator() {
    onClick(VipWnd::CLICK_CHARGE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // The follow-up event travels inside the load request instead of being dispatched here, so
        // the top-up window is not raised ahead of its layouts.
        request->init("vipgroup", platform::DeferredEvent(EnumEventType::SHOW_TOPUP));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(VipWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

void VipWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_vipConfig);
}

void VipWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_VIP, [this] {
        // Skipped without a window or a player record.
        if (view() && m_selfModel->playerVO) {
            view()->setTotalPay(m_selfModel->playerVO->totalpay);
            view()->setData(m_vipConfig->dict(), m_selfModel->playerVO->vipLevel);
        }
    });
}

} // namespace vexar
