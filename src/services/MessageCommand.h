// The base of a command that answers a message of the server: it implements
// execute(const M& message) and gets the decoded message of its class, never an event to cast.
// Bound to an incoming id (CommandBinding::of<C>(EnumProto::…)), which refuses to compile when the
// id carries another class; a message event that arrives without its message is logged and the
// command does not run. MessageCommand<NoBody> answers a message without a body with execute().
#pragma once

#include "platform/container/TypedCommand.h"
#include "services/MessageId.h"

#include <memory>
#include <typeindex>

namespace vexar {

// Logs a message event that reached a command without its message.
void reportMissingMessage(std::type_index commandClass);

template <typename M> class MessageCommand : public platform::TypedCommand<ReceivedData<M>> {
public:
    using Message = M;
    using platform::TypedCommand<ReceivedData<M>>::execute;

    virtual void execute(const M& message) = 0;

private:
    void execute(const std::shared_ptr<const M>& message) final {
        if (message) {
            execute(*message);
        } else {
            reportMissingMessage(typeid(*this));
        }
    }
};

template <> class MessageCommand<NoBody> : public platform::TypedCommand<platform::NoData> {
public:
    using Message = NoBody;
};

} // namespace vexar
