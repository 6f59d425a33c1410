// The base of the mediator of a view that is no window (the fight's layers): it holds the view of
// exactly class View while that view is attached beneath the root and leaves the mediator its
// behaviour. The hooks, all optional: onInject (the mediator's own beans), onWire (its event
// handlers, connected for the whole run; they test that a view is held), onRegister (a view has
// been bound: view() is set) and onRemove (the view is leaving; view() is still set).
#pragma once

#include "platform/container/Bean.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/signal/Connection.h"
#include "views/TQViewManager.h"

#include <memory>

namespace vexar {

template <typename View> class ViewMediator : public platform::Bean {
public:
    // The class of the view served; the registry files it in its view group.
    using WindowClass = View;

    void inject(platform::Injector& injector) final {
        m_dispatcher = &injector.dispatcher();
        injector.inject(m_viewManager);
        onInject(injector);
    }

    void wire(platform::Wiring& wiring) final {
        wiring.onViewAdded<View>([this](const std::shared_ptr<View>& view) {
            m_view = view;
            onRegister();
        });
        wiring.onViewRemoved<View>([this](const std::shared_ptr<View>& view) {
            if (view != m_view) {
                return;
            }
            onRemove();
            m_viewConnections.disconnectAll();
            m_view.reset();
        });
        onWire(wiring);
    }

protected:
    ViewMediator() = default;
    virtual void onInject(platform::Injector&) {}
    virtual void onWire(platform::Wiring&) {}
    virtual void onRegister() {}
    virtual void onRemove() {}

    // The bound view, or nullptr while none is attached.
    const std::shared_ptr<View>& view() const { return m_view; }
    // Connections to the view's own signals, cut when it leaves.
    platform::ConnectionBag& viewConnections() { return m_viewConnections; }

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;

private:
    std::shared_ptr<View> m_view;
    platform::ConnectionBag m_viewConnections;
};

} // namespace vexar
