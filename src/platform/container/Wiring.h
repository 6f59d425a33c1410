// Handed to Bean::wire: connects a bean's handlers to events of the shared dispatcher and of the
// root view, and to the announcements of views of one exact class. Every handler stays connected
// as long as the bean is held by the container; it is not called once the bean is gone, and the
// bean is kept alive while its handler runs.
#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace platform {

class Container;

class Wiring {
public:
    // Each time an event of that name is raised on the shared dispatcher or reaches the root view.
    void on(const std::string& eventName, EventDispatcher::Listener handler);

    // The same for the event named by key, with its data: handler(const T&) for an event with
    // data (an event of that name without data of type T is logged and not handled), handler()
    // for an event without.
    template <typename T, typename Handler>
    void on(const EventKey<T>& key, Handler handler) {
        on(std::string(key.name()), withData(key, std::move(handler)));
    }

    // With each view of exactly class View attached beneath the root (not a class derived from it),
    // as std::shared_ptr<View>.
    template <typename View, typename Handler>
    void onViewAdded(Handler handler) {
        addViewHandler(ViewMoment::Added, typeid(View), castingTo<View>(std::move(handler)));
    }

    // The same, when such a view is detached.
    template <typename View, typename Handler>
    void onViewRemoved(Handler handler) {
        addViewHandler(ViewMoment::Removed, typeid(View), castingTo<View>(std::move(handler)));
    }

private:
    friend class Container;

    enum class ViewMoment { Added, Removed };
    using ViewHandler = std::function<void(const std::shared_ptr<void>&)>;

    Wiring(Container& container, ConnectionBag& handlers, std::weak_ptr<void> owner)
        : m_container(container), m_handlers(handlers), m_owner(std::move(owner)) {}

    // The container announces a view by a pointer to its object of exactly class View.
    template <typename View, typename Handler>
    static ViewHandler castingTo(Handler handler) {
        return [handler = std::move(handler)](const std::shared_ptr<void>& view) {
            handler(std::static_pointer_cast<View>(view));
        };
    }

    template <typename T, typename Handler>
    static EventDispatcher::Listener withData(const EventKey<T>& key, Handler handler) {
        if constexpr (std::is_same_v<T, NoData>) {
            return [handler = std::move(handler)](const Event&) { handler(); };
        } else {
            return [key, handler = std::move(handler)](const Event& event) {
                if (const T* data = event.as(key)) {
                    handler(*data);
                } else {
                    reportMissingData(event);
                }
            };
        }
    }
    static void reportMissingData(const Event& event);

    void addViewHandler(ViewMoment moment, std::type_index viewClass, ViewHandler handler);

    Container& m_container;
    ConnectionBag& m_handlers;
    std::weak_ptr<void> m_owner;
};

} // namespace platform
