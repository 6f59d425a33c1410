/*
 * Turns an event dispatch into a call that can report failure. The addition carries a shared
 * outcome record, the container fills it while handling the event, and addBean() reads it as soon
 * as dispatch() returns.
 */
#include "platform/container/BeanAddition.h"

#include "platform/container/Container.h"
#include "platform/container/ContainerError.h"
#include "platform/container/TypeName.h"

namespace platform {

std::string BeanAddition::describe() const {
    if (const auto* binding = std::get_if<CommandBinding>(&m_content)) {
        return "binding for " + binding->eventName;
    }
    const auto& filed = std::get<FiledObject>(m_content);
    if (filed.name.empty()) {
        return readableTypeName(filed.ref.type);
    }
    return "\"" + filed.name + "\" (" + readableTypeName(filed.ref.type) + ")";
}

void addBean(EventDispatcher& dispatcher, BeanAddition addition) {
    // Taken now, because the addition is moved into the event before the error text may need it.
    const std::string what = addition.describe();
    auto outcome = std::make_shared<BeanAddition::Outcome>();
    // Shared, so the record can still be read here after the addition has been moved away.
    addition.m_outcome = outcome;
    dispatcher.dispatch(Container::ADD_BEAN, std::move(addition));
    if (outcome->failure) {
        std::rethrow_exception(outcome->failure);
    }
    if (!outcome->taken) {
        ContainerError::raise("no container took " + what + ": nothing listens for " +
                              Container::ADD_BEAN + " on that dispatcher");
    }
}

} // namespace platform
