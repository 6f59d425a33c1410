// Handed to Bean::inject and Command::inject: fills a bean's fields from the beans the container
// holds at that moment, by exact class or by name, and gives the shared dispatcher. A bean that
// is not there fails the addition (or the command's run) with a ContainerError naming it.
#pragma once

#include "platform/container/CommandHold.h"

#include <memory>
#include <string>
#include <typeindex>

namespace platform {

class Container;
class EventDispatcher;

class Injector {
public:
    Injector(const Container& container, EventDispatcher& dispatcher, std::type_index owner)
        : m_container(container), m_dispatcher(dispatcher), m_owner(owner) {}

    EventDispatcher& dispatcher() const { return m_dispatcher; }
    // For a command that waits after its run: held by this container (see CommandHold).
    CommandHold commandHold() const;

    // The bean filed under exactly T (a bean of a class derived from T does not count).
    template <typename T>
    void inject(std::shared_ptr<T>& field) const {
        field = std::static_pointer_cast<T>(require(typeid(T)));
    }

    // The bean filed under exactly T, or null when there is none: for a bean that only some of the
    // owner's uses need.
    template <typename T>
    void injectIfThere(std::shared_ptr<T>& field) const {
        field = std::static_pointer_cast<T>(findByType(typeid(T)));
    }

    // The bean filed under the name; its class must be exactly T.
    template <typename T>
    void inject(const std::string& name, std::shared_ptr<T>& field) const {
        field = std::static_pointer_cast<T>(require(name, typeid(T)));
    }

private:
    std::shared_ptr<void> require(std::type_index type) const;
    std::shared_ptr<void> findByType(std::type_index type) const;
    std::shared_ptr<void> require(const std::string& name, std::type_index type) const;

    const Container& m_container;
    EventDispatcher& m_dispatcher;
    std::type_index m_owner;
};

} // namespace platform
