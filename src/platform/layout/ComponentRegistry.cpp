/*
 * Keeps one factory per component kind in a map, with a registry for the whole program made on the
 * first call to shared().
 */
#include "platform/layout/ComponentRegistry.h"

#include "platform/log/Log.h"

namespace platform {

const std::shared_ptr<ComponentRegistry>& ComponentRegistry::shared() {
    static const auto registry = std::make_shared<ComponentRegistry>();
    return registry;
}

void ComponentRegistry::add(std::string kind, Factory factory) {
    // Asked before the insertion, because kind has been moved from afterwards and could no longer
    // be named in the warning.
    if (m_factories.contains(kind)) {
        logWarning("component registry: a second factory for \"" + kind + "\" replaces the first");
    }
    m_factories.insert_or_assign(std::move(kind), std::move(factory));
}

void ComponentRegistry::remove(std::string_view kind) {
    if (const auto found = m_factories.find(kind); found != m_factories.end()) {
        m_factories.erase(found);
    }
}

const ComponentRegistry::Factory* ComponentRegistry::find(std::string_view kind) const {
    const auto found = m_factories.find(kind);
    // Points into the map, so it holds until the kind is removed or the registry goes.
    return found != m_factories.end() ? &found->second : nullptr;
}

} // namespace platform
