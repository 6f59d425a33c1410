/*
 * Looks beans up in the container's maps for one owner, a bean or a command, whose class is named
 * in the errors. A missing bean makes require() raise a ContainerError, while findByType() returns
 * null. Results are untyped, and the exact class match is what makes the header's static casts
 * valid.
 */
#include "platform/container/Injector.h"

#include "platform/container/Container.h"
#include "platform/container/ContainerError.h"
#include "platform/container/TypeName.h"

namespace platform {

CommandHold Injector::commandHold() const {
    // The hold keeps only a weak pointer to the map, so a command waiting in it does not keep the
    // map alive.
    return CommandHold(m_container.m_waiting);
}

std::shared_ptr<void> Injector::require(std::type_index type) const {
    auto found = m_container.m_byType.find(type);
    if (found == m_container.m_byType.end()) {
        ContainerError::raise("missing bean: " + readableTypeName(type) + " (injected by " +
                              readableTypeName(m_owner) + ")");
    }
    return found->second;
}

std::shared_ptr<void> Injector::findByType(std::type_index type) const {
    auto found = m_container.m_byType.find(type);
    return found == m_container.m_byType.end() ? nullptr : found->second;
}

std::shared_ptr<void> Injector::require(const std::string& name, std::type_index type) const {
    auto found = m_container.m_byName.find(name);
    if (found == m_container.m_byName.end()) {
        ContainerError::raise("missing bean: \"" + name + "\" (injected by " + readableTypeName(m_owner) + ")");
    }
    // Reported apart from an unknown name. A bean of a class derived from the requested one is
    // refused too.
    if (found->second.type != type) {
        ContainerError::raise("bean \"" + name + "\" is a " + readableTypeName(found->second.type) + ", not the " +
                              readableTypeName(type) + " that " + readableTypeName(m_owner) + " injects");
    }
    return found->second.object;
}

} // namespace platform
