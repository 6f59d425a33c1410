// What the container's bean-addition event (Container::ADD_BEAN) carries: a bean filed by class or
// by name, or a command binding. Registration commands raise it through addBean(), which reports
// a failed addition to the caller as a ContainerError.
#pragma once

#include "platform/container/CommandBinding.h"
#include "platform/container/ObjectRef.h"

#include <exception>
#include <memory>
#include <string>
#include <variant>

namespace platform {

class Container;
class EventDispatcher;

class BeanAddition {
public:
    // Filed under the bean's dynamic class.
    template <typename T>
    static BeanAddition of(const std::shared_ptr<T>& bean) {
        return BeanAddition(FiledObject{ObjectRef::of(bean), {}});
    }

    // Filed under Key: a fake may stand in for the real class.
    template <typename Key, typename T>
    static BeanAddition as(const std::shared_ptr<T>& bean) {
        return BeanAddition(FiledObject{ObjectRef::as<Key>(bean), {}});
    }

    // Filed under a name only; found by that name and the bean's dynamic class.
    template <typename T>
    static BeanAddition named(std::string name, const std::shared_ptr<T>& bean) {
        return BeanAddition(FiledObject{ObjectRef::of(bean), std::move(name)});
    }

    static BeanAddition binding(CommandBinding binding) { return BeanAddition(std::move(binding)); }

    template <typename C>
    static BeanAddition command(std::string eventName, bool oneTime = false) {
        return binding(CommandBinding::of<C>(std::move(eventName), oneTime));
    }

    template <typename C, typename T>
    static BeanAddition command(const EventKey<T>& key, bool oneTime = false) {
        return binding(CommandBinding::of<C>(key, oneTime));
    }

    // "vexar::SelfModel", "\"mc_arrow\" (platform::MovieClip)" or "binding for SHOW_GUILD".
    std::string describe() const;

private:
    friend class Container;
    friend void addBean(EventDispatcher& dispatcher, BeanAddition addition);

    struct FiledObject {
        ObjectRef ref;
        std::string name;
    };
    // Filled by the container while it handles the event, read back by addBean().
    struct Outcome {
        bool taken = false;
        std::exception_ptr failure;
    };

    explicit BeanAddition(std::variant<FiledObject, CommandBinding> content) : m_content(std::move(content)) {}

    std::variant<FiledObject, CommandBinding> m_content;
    std::shared_ptr<Outcome> m_outcome;
};

// Raises the bean-addition event on the container's shared dispatcher. Returns once the bean is
// filed, injected, wired and post-constructed (or the binding listens); throws ContainerError when
// the addition fails or no container listens on that dispatcher, and rethrows what a bean's own
// inject(), wire() or postConstruct() threw. A failed addition leaves the container as it was.
void addBean(EventDispatcher& dispatcher, BeanAddition addition);

template <typename T>
void addBean(EventDispatcher& dispatcher, const std::shared_ptr<T>& bean) {
    addBean(dispatcher, BeanAddition::of(bean));
}

} // namespace platform
