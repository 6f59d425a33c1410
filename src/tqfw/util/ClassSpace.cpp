/*
 * Stores definitions in a map keyed by their own name, where the first one stays.
 */
#include "tqfw/util/ClassSpace.h"

namespace vexar {

ClassSpace& ClassSpace::application() {
    static ClassSpace space;
    return space;
}

bool ClassSpace::define(std::shared_ptr<const ClassDefinition> definition) {
    if (!definition) {
        return false;
    }
    // Copied before the definition is moved from. For a taken name, emplace inserts nothing and
    // second is false.
    const std::string name = definition->name();
    return m_definitions.emplace(name, std::move(definition)).second;
}

std::shared_ptr<const ClassDefinition> ClassSpace::getDefinition(const std::string& name) const {
    const auto found = m_definitions.find(name);
    return found == m_definitions.end() ? nullptr : found->second;
}

} // namespace vexar
