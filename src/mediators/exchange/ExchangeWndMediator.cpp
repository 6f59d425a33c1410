#include "mediators/exchange/ExchangeWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "views/WindowOpener.h"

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

// The window leaves the display for good: its tab goes, and so does the cached window, so that
// the next opening builds a whole one.
void ExchangeWndMediator::onRemove() {
    view()->removeAllTabs();
    forgetWindow<ExchangeWnd>();
}

} // namespace vexar
