/*
 * Files beans by class or name, runs a new command instance for each bound event and tells
 * handlers when views of their class come and go. Additions reach add() from start() or through
 * the ADD_BEAN listener, and continue to bind() or addObject(). Beans and announced views share
 * injectAndWire(), which collects their handlers in a bag stored with the bean or under the view's
 * address. A binding listens on the shared dispatcher and on the root, and both paths end in
 * runCommand().
 */
#include "platform/container/Container.h"

#include "platform/container/ContainerError.h"
#include "platform/container/Injector.h"
#include "platform/container/TypeName.h"
#include "platform/log/Log.h"

#include <optional>
#include <utility>

namespace platform {
namespace {

// Files the value under the key and hands back what was filed there, so a failed addition can
// put it back.
template <typename Map>
std::optional<typename Map::mapped_type> replace(Map& map, const typename Map::key_type& key,
                                                 typename Map::mapped_type value) {
    std::optional<typename Map::mapped_type> previous;
    if (auto found = map.find(key); found != map.end()) {
        previous = std::move(found->second);
    }
    map.insert_or_assign(key, std::move(value));
    return previous;
}

// Undoes replace(): puts the earlier value back, or removes the key when there was none, so a
// failed first addition leaves no entry.
template <typename Map>
void restore(Map& map, const typename Map::key_type& key, const std::optional<typename Map::mapped_type>& previous) {
    if (previous) {
        map.insert_or_assign(key, *previous);
    } else {
        map.erase(key);
    }
}

} // namespace

// A bound command with its two connections. It is shared so that a running handler can keep the
// record alive while unbind() takes it out of the map.
struct Container::BindingRecord {
    explicit BindingRecord(CommandBinding commandBinding) : binding(std::move(commandBinding)) {}

    CommandBinding binding;
    ScopedConnection onDispatcher;
    ScopedConnection onRoot;
};

// The delegated constructor has finished by the time start() runs, so the destructor still runs if
// an initial bean throws.
Container::Container(EventDispatcher& rootView, ViewGroups viewGroups, const std::vector<BeanAddition>& beans)
    : Container(rootView, std::move(viewGroups)) {
    start(beans);
}

Container::Container(EventDispatcher& rootView, ViewGroups viewGroups)
    : m_root(rootView), m_viewGroups(std::move(viewGroups)) {
    // Connected before start(), so beans and commands can already raise ADD_BEAN while the initial
    // list is being processed.
    m_ownListeners += m_dispatcher.addEventListener(ADD_BEAN, [this](const Event& event) { onAddBean(event); });
}

void Container::start(const std::vector<BeanAddition>& beans) {
    if (m_started) {
        logError("the container has started already; the second start is ignored");
        return;
    }
    // Set before the work begins, so that a start() call made from inside the start-up chain is
    // refused too.
    m_started = true;
    // For a list of A then B, A is injected and wired, then B, and only then do A and B get
    // postConstruct(). A's inject() therefore does not find B from this list, but its
    // postConstruct() runs with B filed. The raw pointers stay valid because m_beans owns the
    // objects.
    std::vector<Bean*> postConstructLater;
    for (const auto& bean : beans) {
        add(bean, &postConstructLater);
    }
    for (Bean* bean : postConstructLater) {
        bean->postConstruct();
    }
    m_dispatcher.dispatch(INITIALISED);
}

Container::~Container() {
    // Taken out first: a command that lets go of another while it goes finds nothing to release.
    auto waiting = std::exchange(*m_waiting, {});
    waiting.clear();
}

void Container::addBean(BeanAddition addition) { platform::addBean(m_dispatcher, std::move(addition)); }

// Failures do not leave this handler as exceptions. They are stored in the outcome, and
// platform::addBean() rethrows them to its caller after the dispatch. An addition that carries no
// outcome leaves only the log entry.
void Container::onAddBean(const Event& event) {
    const auto* addition = event.dataAs<BeanAddition>();
    if (!addition) {
        logError(std::string(ADD_BEAN) + " raised without a BeanAddition; nothing added");
        return;
    }
    const auto& outcome = addition->m_outcome;
    if (outcome) {
        outcome->taken = true;
    }
    auto remember = [&outcome] {
        if (outcome) {
            outcome->failure = std::current_exception();
        }
    };
    try {
        // Without a list to put it off to, postConstruct() runs inside this call, so the bean is
        // ready when the dispatch returns.
        add(*addition, nullptr);
    } catch (const ContainerError&) {
        // Logged where it was raised.
        remember();
    } catch (const std::exception& error) {
        logError("adding " + addition->describe() + " failed: " + error.what());
        remember();
    } catch (...) {
        logError("adding " + addition->describe() + " failed: unknown exception");
        remember();
    }
}

void Container::add(const BeanAddition& addition, std::vector<Bean*>* postConstructLater) {
    if (const auto* binding = std::get_if<CommandBinding>(&addition.m_content)) {
        bind(*binding);
        return;
    }
    const auto& filed = std::get<BeanAddition::FiledObject>(addition.m_content);
    addObject(filed.ref, filed.name, postConstructLater);
}

// The object is filed before its set-up runs, so a command triggered by its wire() or
// postConstruct() can already inject it. If the set-up throws, the filing is undone and the
// exception passed on.
void Container::addObject(const ObjectRef& ref, const std::string& name, std::vector<Bean*>* postConstructLater) {
    if (!ref.object) {
        ContainerError::raise("cannot add an empty " + readableTypeName(ref.type));
    }
    // At most one of these gets a value. A named bean never enters m_byType, so a lookup by class
    // alone does not see it.
    std::optional<std::shared_ptr<void>> previousByType;
    std::optional<Filing> previousByName;
    if (name.empty()) {
        previousByType = replace(m_byType, ref.type, ref.object);
    } else {
        previousByName = replace(m_byName, name, Filing{ref.type, ref.object});
    }
    // A bean that fails half-way must not stay filed: whoever injected it later would get a bean
    // with empty fields. Its handlers go with this bag.
    ConnectionBag handlers;
    try {
        injectAndWire(ref, handlers);
        if (ref.bean && postConstructLater) {
            postConstructLater->push_back(ref.bean);
        } else if (ref.bean) {
            ref.bean->postConstruct();
        }
    } catch (...) {
        if (name.empty()) {
            restore(m_byType, ref.type, previousByType);
        } else {
            restore(m_byName, name, previousByName);
        }
        throw;
    }
    // Reached only on success. Moving the bag here keeps the bean's handlers connected after this
    // function ends.
    m_beans.push_back(HeldBean{ref.object, std::move(handlers)});
}

// An object that is not a Bean has no set-up and is left as it is. Injection comes before wiring,
// so that handlers start listening only once the fields they use are filled.
void Container::injectAndWire(const ObjectRef& ref, ConnectionBag& handlers) {
    if (!ref.bean) {
        return;
    }
    Injector injector(*this, m_dispatcher, ref.type);
    ref.bean->inject(injector);
    Wiring wiring(*this, handlers, ref.object);
    ref.bean->wire(wiring);
}

// A second binding for an event name is an error, unlike a second bean of one class, which
// replaces the first filing.
void Container::bind(const CommandBinding& binding) {
    if (m_bindings.contains(binding.eventName)) {
        ContainerError::raise("A command for that event(" + binding.eventName + ") already exists.");
    }
    auto record = std::make_shared<BindingRecord>(binding);
    // Held weakly because the record owns the connections to this handler; a strong pointer could
    // keep the record alive through itself.
    std::weak_ptr<BindingRecord> weakRecord = record;
    auto run = [this, weakRecord](const Event& event) {
        // Held here, so that a one-time binding outlives its own removal during the run.
        if (auto alive = weakRecord.lock()) {
            runCommand(*alive, event);
        }
    };
    record->onDispatcher = m_dispatcher.addEventListener(binding.eventName, run);
    record->onRoot = m_root.addEventListener(binding.eventName, run);
    m_bindings.emplace(binding.eventName, std::move(record));
}

// Cuts both connections, so a one-time command started from one dispatcher cannot run again from
// the other. The name is then free to be bound again, even by the running command. Comparing
// addresses keeps an old record from erasing a newer binding of the same name.
void Container::unbind(BindingRecord& record) {
    record.onDispatcher.disconnect();
    record.onRoot.disconnect();
    auto found = m_bindings.find(record.binding.eventName);
    if (found != m_bindings.end() && found->second.get() == &record) {
        m_bindings.erase(found);
    }
}

void Container::runCommand(BindingRecord& record, const Event& event) {
    // Cut before the run, so that the command raising its own event again does not run twice.
    if (record.binding.oneTime) {
        unbind(record);
    }
    // This is the container's only pointer to the command unless the command enters the waiting
    // map through its CommandHold during the run. Injection happens on each run, so a missing bean
    // shows up when the event fires, not when the command is bound.
    std::shared_ptr<Command> command = record.binding.create();
    Injector injector(*this, m_dispatcher, record.binding.commandClass);
    command->inject(injector);
    command->execute(event);
}

std::shared_ptr<void> Container::findByType(std::type_index type) const {
    auto found = m_byType.find(type);
    return found == m_byType.end() ? nullptr : found->second;
}

// A name filed with another class gives null here, where Injector::require() raises an error for
// the same mismatch.
std::shared_ptr<void> Container::findByName(const std::string& name, std::type_index type) const {
    auto found = m_byName.find(name);
    if (found == m_byName.end() || found->second.type != type) {
        return nullptr;
    }
    return found->second.object;
}

// A view that is a Bean is set up before it is announced, so the handlers receive it with its
// fields filled. An exception during the set-up skips the announcement.
void Container::viewAdded(const ObjectRef& view) {
    if (!m_viewGroups.announces(view.type)) {
        return;
    }
    if (view.bean) {
        // Attached again without a removal in between: wire it once, not twice.
        m_viewHandlers.erase(view.object.get());
        ConnectionBag handlers;
        injectAndWire(view, handlers);
        view.bean->postConstruct();
        // Stored under the object's address, which viewRemoved() uses to find them. If the set-up
        // throws, this is not reached and the local bag goes with the handlers.
        m_viewHandlers.emplace(view.object.get(), std::move(handlers));
    }
    announce(m_viewAdded, view);
}

void Container::viewRemoved(const ObjectRef& view) {
    if (!m_viewGroups.announces(view.type)) {
        return;
    }
    // Announced first, so that the view's own handlers are still connected while the others learn
    // of the removal.
    announce(m_viewRemoved, view);
    m_viewHandlers.erase(view.object.get());
}

// A class without a signal has had no handler connected, so there is nobody to tell and that is no
// error.
void Container::announce(ViewSignals& signals, const ObjectRef& view) {
    auto found = signals.find(view.type);
    if (found != signals.end()) {
        found->second->dispatch(view.object);
    }
}

Connection Container::connectView(Wiring::ViewMoment moment, std::type_index viewClass,
                                  Wiring::ViewHandler handler) {
    const bool added = moment == Wiring::ViewMoment::Added;
    // Indexing creates an empty pointer for a class seen for the first time; the signal is then
    // made below. Added and removed handlers live in separate maps, so one class can have a signal
    // in each.
    auto& signal = (added ? m_viewAdded : m_viewRemoved)[viewClass];
    if (!signal) {
        signal = std::make_unique<ViewSignal>((added ? "ViewAdded " : "ViewRemoved ") + readableTypeName(viewClass));
    }
    return signal->add(std::move(handler));
}

} // namespace platform
