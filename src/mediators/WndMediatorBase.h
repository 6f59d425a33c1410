// What every window's mediator has, whatever its window's class: the shared dispatcher and the
// view manager (injected before the mediator's own beans), the routes of the window's clicks by
// kind, and the connections to the window, which are cut when the window leaves the display
// tree and when the mediator goes. WndMediator<Window> builds on it with the window itself; a
// mediator derives from that, never from this class directly.
#pragma once

#include "common/ClickKind.h"
#include "common/ClickVO.h"
#include "platform/container/Bean.h"
#include "platform/signal/Connection.h"

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BaseWnd;
class TQViewManager;

// A handler of the clicks of a kind with data of type T: it takes the data, or nothing for a kind
// without data.
template <typename Handler, typename T>
concept ClickHandler = (std::same_as<T, platform::NoData> && std::is_invocable_v<Handler&>) ||
                       (!std::same_as<T, platform::NoData> && std::is_invocable_v<Handler&, const T&>);

class WndMediatorBase : public platform::Bean {
public:
    void inject(platform::Injector& injector) final;

protected:
    WndMediatorBase() = default;

    // The mediator's own beans (models, tables), filled after the dispatcher and the view manager.
    virtual void onInject(platform::Injector&) {}

    // Routes the shown window's clicks of that kind to the handler: handler(const T&) with the
    // click's data, or handler() for a kind without data. A kind has one route; a second is
    // refused with an error. Clicks of kinds without a route are ignored.
    template <typename T, ClickHandler<T> Handler> void onClick(const ClickKind<T>& kind, Handler handler) {
        if constexpr (std::is_same_v<T, platform::NoData>) {
            addRoute(kind.name(), [handler = std::move(handler)](const ClickVO&) mutable { handler(); });
        } else {
            addRoute(kind.name(), [kind, handler = std::move(handler)](const ClickVO& click) mutable {
                if (const T* data = click.as(kind)) {
                    handler(*data);
                } else {
                    reportMissingData(click);
                }
            });
        }
    }

    // Shows the text as a plain alert when the condition fails; returns the condition.
    bool check(bool condition, const std::string& alert);

    // Further connections to the shown window (its own signals and display events), cut with its
    // click route when it leaves.
    platform::ConnectionBag& viewConnections() { return m_viewConnections; }

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;

private:
    template <typename Window> friend class WndMediator;

    using ClickRoute = std::function<void(const ClickVO&)>;

    // Cuts what was connected to an earlier window, then routes this one's clicks.
    void listenTo(BaseWnd& window);
    void stopListening() { m_viewConnections.disconnectAll(); }
    void addRoute(const char* type, ClickRoute route);
    void routeClick(const std::any& signalValue);
    static void reportMissingData(const ClickVO& click);

    std::map<std::string, ClickRoute, std::less<>> m_clickRoutes;
    platform::ConnectionBag m_viewConnections;
};

} // namespace vexar
