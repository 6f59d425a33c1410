// A command binding: an event name, the command class that handles it and the one-time flag. It
// is added to the container like a bean (BeanAddition::binding); registries build one per event.
#pragma once

#include "platform/container/Command.h"
#include "platform/events/EventKey.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace platform {

struct CommandBinding {
    using Factory = std::function<std::shared_ptr<Command>()>;

    std::string eventName;
    std::type_index commandClass;
    Factory create;
    // A one-time binding stops listening before its first run.
    bool oneTime = false;

    template <typename C>
    static CommandBinding of(std::string eventName, bool oneTime = false) {
        static_assert(std::is_base_of_v<Command, C>, "a bound class must be a Command");
        return CommandBinding{std::move(eventName), typeid(C),
                              [] { return std::shared_ptr<Command>(std::make_shared<C>()); }, oneTime};
    }

    // The binding of a command to a typed key: the command must be a TypedCommand of the key's
    // type, so it reads exactly what the event carries.
    template <typename C, typename T>
    static CommandBinding of(const EventKey<T>& key, bool oneTime = false) {
        if constexpr (requires { typename C::Data; }) {
            static_assert(std::is_same_v<typename C::Data, T>, "the command reads another type than the event carries");
        } else {
            static_assert(
                requires { typename C::Data; }, "a command bound to a typed key must be a TypedCommand");
        }
        return of<C>(std::string(key.name()), oneTime);
    }
};

} // namespace platform
