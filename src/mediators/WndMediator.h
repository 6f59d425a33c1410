// The base of a window's mediator: it is bound to each window of exactly class Window while that
// window is attached beneath the root (hidden for reuse counts as attached), routes the window's
// clicks by kind to the handlers the mediator declares, and leaves the mediator only its
// behaviour:
//
//     class BindWndMediator : public WndMediator<BindWnd> {
//     public:
//         BindWndMediator() {
//             onClick(BindWnd::CLICK_BIND, [this](const BindWnd::Account& account) { bind(account); });
//             onClick(BindWnd::CLICK_CLOSE, [this] { closeView({.release = true}); });
//         }
//     };
//
// Click routes are declared in the constructor. The hooks, all optional: onInject (the
// mediator's own beans), onWire (its event handlers, which stay connected for the whole run),
// onRegister (a window has been bound: view() is set and its clicks are routed) and onRemove (the
// bound window is leaving the display tree; view() is still set). Of two windows of the class
// the mediator serves the one attached last; the leaving of another one does not unbind it.
#pragma once

#include "mediators/WndMediatorBase.h"
#include "platform/container/Wiring.h"
#include "uis/common/BaseWnd.h"
#include "views/TQViewManager.h"

#include <memory>

namespace vexar {

template <typename Window> class WndMediator : public WndMediatorBase {
public:
    // The class of the window served; the registry files it in its view group.
    using WindowClass = Window;

    void wire(platform::Wiring& wiring) final {
        wiring.onViewAdded<Window>([this](const std::shared_ptr<Window>& window) { bind(window); });
        wiring.onViewRemoved<Window>([this](const std::shared_ptr<Window>& window) { unbind(window); });
        onWire(wiring);
    }

protected:
    WndMediator() = default;

    virtual void onWire(platform::Wiring&) {}
    virtual void onRegister() {}
    virtual void onRemove() {}

    // The bound window, or nullptr while none is attached.
    const std::shared_ptr<Window>& view() const { return m_view; }

    // Takes the bound window off its layer as the options say; nothing happens while none is
    // bound. Closing without keepHidden unbinds it at once.
    void closeView(RemoveViewOptions options = {}, int layer = TQViewManager::UI_LAYER) {
        if (m_view) {
            const std::shared_ptr<Window> window = m_view;
            m_viewManager->removeView(window, layer, options);
        }
    }

private:
    void bind(const std::shared_ptr<Window>& window) {
        m_view = window;
        listenTo(*window);
        onRegister();
    }

    void unbind(const std::shared_ptr<Window>& window) {
        if (window != m_view) {
            return;
        }
        onRemove();
        stopListening();
        m_view.reset();
    }

    std::shared_ptr<Window> m_view;
};

} // namespace vexar
