/*
 * Connects a window's click signal to the handlers held by kind in m_clickRoutes. Routes belong to
 * the mediator and outlast its windows, whereas the signal connection is renewed by listenTo for
 * each window bound.
 */
#include "mediators/WndMediatorBase.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/container/TypeName.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/BaseWnd.h"
#include "views/TQViewManager.h"

#include <typeinfo>

namespace vexar {

void WndMediatorBase::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    onInject(injector);
}

// The alert does not interrupt the caller, which has to stop by itself when false comes back.
bool WndMediatorBase::check(bool condition, const std::string& alert) {
    if (!condition) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(alert);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    }
    return condition;
}

void WndMediatorBase::listenTo(BaseWnd& window) {
    // A new window may be bound while an older one is still attached; without this cut, clicks of
    // both would reach the handlers.
    m_viewConnections.disconnectAll();
    m_viewConnections +=
        window.addSignalListener(BaseWnd::CLICK, [this](const std::any& value) { routeClick(value); });
}

void WndMediatorBase::addRoute(const char* type, ClickRoute route) {
    // try_emplace leaves an existing entry untouched, so the first route declared for a kind stays
    // in force. Within a constructor typeid(*this) names the class being constructed at that
    // moment, which may be a base of the final mediator.
    if (!m_clickRoutes.try_emplace(type, std::move(route)).second) {
        platform::logError(platform::readableTypeName(typeid(*this)) + ": a second route for the click " +
                           type + " is refused");
    }
}

void WndMediatorBase::routeClick(const std::any& signalValue) {
    // Items of a list may raise the window's click signal with their own records; those reach
    // only the mediators that listen to the signal themselves.
    const auto click = ClickVO::of(signalValue);
    if (!click) {
        return;
    }
    const auto route = m_clickRoutes.find(click->type);
    if (route != m_clickRoutes.end()) {
        route->second(*click);
    }
}

void WndMediatorBase::reportMissingData(const ClickVO& click) {
    platform::logWarning("the click " + click.type + " of " + click.targetName + " came without its data");
}

} // namespace vexar
