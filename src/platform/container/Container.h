// The object container: it holds the client's long-lived beans (the socket service, tables,
// models, the view manager, mediators), fills what each declares it needs when it is added, runs
// a fresh command for each bound event and announces views to the beans that mediate them.
// GameRoot creates one for the life of the process; the display glue reports views to it.
//
// Adding a bean, in this order: a binding starts listening for its event on the shared
// dispatcher and on the root view; a bean is filed under its class (or its name), then injected
// from the beans present at that moment, then wired, then post-constructed. An event raised on
// either dispatcher therefore runs its command before the handlers that began listening later.
#pragma once

#include "platform/container/BeanAddition.h"
#include "platform/container/CommandHold.h"
#include "platform/container/ObjectRef.h"
#include "platform/container/ViewGroups.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Container {
public:
    // Raised on the shared dispatcher with a BeanAddition to add a bean (see addBean()).
    static constexpr const char* ADD_BEAN = "ADD_BEAN";
    // Raised on the shared dispatcher once creation has processed the initial beans.
    static constexpr const char* INITIALISED = "CONTAINER_INITIALISED";

    // Adds the initial beans in order, then calls their postConstruct in the same order, then
    // raises INITIALISED: a one-time binding for it in the list runs before this returns. Throws
    // ContainerError when an initial bean cannot be added.
    Container(EventDispatcher& rootView, ViewGroups viewGroups, const std::vector<BeanAddition>& beans);

    // The two-phase start, for glue that must hold the container before its start-up chain runs
    // (the display glue that announces views added inside the chain): create, connect, then
    // start() with the initial beans.
    Container(EventDispatcher& rootView, ViewGroups viewGroups);
    // What the one-call constructor does after creation. Only the first call starts; a second
    // is logged and ignored. Throws ContainerError when an initial bean cannot be added.
    void start(const std::vector<BeanAddition>& beans);
    bool started() const { return m_started; }
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Every event of the program is raised here.
    EventDispatcher& dispatcher() { return m_dispatcher; }

    // Through the bean-addition event, like every other addition; throws ContainerError on failure.
    void addBean(BeanAddition addition);

    // The bean filed under exactly T, or nullptr.
    template <typename T>
    std::shared_ptr<T> find() const {
        return std::static_pointer_cast<T>(findByType(typeid(T)));
    }

    // The bean filed under the name, or nullptr when there is none or its class is not exactly T.
    template <typename T>
    std::shared_ptr<T> find(const std::string& name) const {
        return std::static_pointer_cast<T>(findByName(name, typeid(T)));
    }

    // Whether a bean is filed under exactly that class.
    bool contains(std::type_index type) const { return m_byType.contains(type); }

    bool hasBinding(const std::string& eventName) const { return m_bindings.contains(eventName); }

    // The configured view groups; a window class registered here later is announced from then on.
    ViewGroups& viewGroups() { return m_viewGroups; }

    // Called by the display glue when a display object is attached beneath the root by the
    // ordinary add. When the view's exact class is registered in a configured view group, a view
    // that is a Bean is injected, wired and post-constructed, then the beans' onViewAdded handlers
    // for that class are called. Any other object is ignored. Throws ContainerError when such a
    // view misses a bean it injects; it is then not announced.
    template <typename View>
    void announceViewAdded(const std::shared_ptr<View>& view) {
        static_assert(std::is_polymorphic_v<View>, "views are matched by their dynamic class");
        if (view) {
            viewAdded(ObjectRef::of(view));
        }
    }

    // The ordinary removal: calls the onViewRemoved handlers for the view's class, then drops the
    // handlers the view itself wired.
    template <typename View>
    void announceViewRemoved(const std::shared_ptr<View>& view) {
        static_assert(std::is_polymorphic_v<View>, "views are matched by their dynamic class");
        if (view) {
            viewRemoved(ObjectRef::of(view));
        }
    }

private:
    friend class Injector;
    friend class Wiring;

    struct Filing {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    struct HeldBean {
        std::shared_ptr<void> object;
        ConnectionBag handlers;
    };
    struct BindingRecord;
    using ViewSignal = Signal<const std::shared_ptr<void>&>;
    using ViewSignals = std::unordered_map<std::type_index, std::unique_ptr<ViewSignal>>;

    void onAddBean(const Event& event);
    // Beans whose postConstruct is put off go to `postConstructLater`; without it, it runs at once.
    void add(const BeanAddition& addition, std::vector<Bean*>* postConstructLater);
    void addObject(const ObjectRef& ref, const std::string& name, std::vector<Bean*>* postConstructLater);
    void injectAndWire(const ObjectRef& ref, ConnectionBag& handlers);
    void bind(const CommandBinding& binding);
    void unbind(BindingRecord& record);
    void runCommand(BindingRecord& record, const Event& event);

    std::shared_ptr<void> findByType(std::type_index type) const;
    std::shared_ptr<void> findByName(const std::string& name, std::type_index type) const;

    void viewAdded(const ObjectRef& view);
    void viewRemoved(const ObjectRef& view);
    Connection connectView(Wiring::ViewMoment moment, std::type_index viewClass, Wiring::ViewHandler handler);
    static void announce(ViewSignals& signals, const ObjectRef& view);

    // First, so that it outlives every listener and bean below.
    EventDispatcher m_dispatcher;
    EventDispatcher& m_root;
    ViewGroups m_viewGroups;

    std::unordered_map<std::type_index, std::shared_ptr<void>> m_byType;
    std::unordered_map<std::string, Filing> m_byName;
    // Every bean ever added, also one whose filing a later bean of its class replaced.
    std::vector<HeldBean> m_beans;
    std::unordered_map<std::string, std::shared_ptr<BindingRecord>> m_bindings;
    ViewSignals m_viewAdded;
    ViewSignals m_viewRemoved;
    // Handlers wired by announced views that are beans, by view object.
    std::unordered_map<const void*, ConnectionBag> m_viewHandlers;
    ConnectionBag m_ownListeners;
    bool m_started = false;
    // Commands waiting after their run (CommandHold), let go of first when the container goes.
    std::shared_ptr<detail::WaitingCommands> m_waiting = std::make_shared<detail::WaitingCommands>();
};

} // namespace platform
