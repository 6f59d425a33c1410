#include "mediators/exchange/ExchangeWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

ExchangeWndMediator::ExchangeWndMediator() {
    onClick(ExchangeWnd::CLICK_CLOSE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(ExchangeWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void ExchangeWndMediator::onRemove() {
    view()->removeAllTabs();
}

} // namespace vexar
