/*
 * Keeps one ClassSpace and a loaded flag per loader name; classes may be registered before or
 * after the marking, but getClass shows them only once the flag is set.
 */
#include "tqfw/util/LinkedClassLibraries.h"

namespace vexar {

bool LinkedClassLibraries::define(const std::string& loaderName, std::shared_ptr<const ClassDefinition> definition) {
    // The subscript creates the library if needed, so hasLoader answers true afterwards even when
    // the definition itself is refused.
    return m_libraries[loaderName].classes.define(std::move(definition));
}

void LinkedClassLibraries::markLoaded(const std::string& loaderName) { m_libraries[loaderName].loaded = true; }

bool LinkedClassLibraries::isLoaded(const std::string& loaderName) const {
    const auto found = m_libraries.find(loaderName);
    return found != m_libraries.end() && found->second.loaded;
}

std::shared_ptr<const ClassDefinition> LinkedClassLibraries::getClass(const std::string& loaderName,
                                                                      const std::string& className) const {
    const auto found = m_libraries.find(loaderName);
    if (found == m_libraries.end() || !found->second.loaded) {
        return nullptr;
    }
    return found->second.classes.getDefinition(className);
}

} // namespace vexar
