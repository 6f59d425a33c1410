/*
 * Handles leaving the mine map, either to the city through a group load or by hiding the window,
 * and its final clean-up.
 */
#include "mediators/mine/MineWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "views/WindowOpener.h"

namespace vexar {

MineWndMediator::MineWndMediator() {
    onClick(MineWnd::CLICK_CLOSE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(MineWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void MineWndMediator::onRemove() {
    // The tabs are removed while the window is still at hand, before the cache forgets it.
    view()->removeAllTabs();
    forgetWindow<MineWnd>();
}

} // namespace vexar
