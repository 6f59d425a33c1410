// The base of a command bound to a typed event key: it gets the event's data as its own type,
// never an Event to cast. An event of its name that arrives without data of type T is logged
// with the command's name and not executed. CommandBinding::of<C>(key) refuses to compile when
// the key's data type is not the command's.
#pragma once

#include "platform/container/Command.h"

#include <typeindex>

namespace platform {

// Logs an event that reached a typed command without the data the command reads.
void reportMissingData(const Event& event, std::type_index commandClass);

template <typename T>
class TypedCommand : public Command {
public:
    using Data = T;

    virtual void execute(const T& data) = 0;

    void execute(const Event& event) final {
        if (const T* data = event.dataAs<T>()) {
            execute(*data);
        } else {
            reportMissingData(event, typeid(*this));
        }
    }
};

// The base of a command bound to an event without data.
template <>
class TypedCommand<NoData> : public Command {
public:
    using Data = NoData;

    virtual void execute() = 0;

    void execute(const Event&) final { execute(); }
};

} // namespace platform
