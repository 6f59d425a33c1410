/*
 * Resolves a class name in two steps: the libraries answer first, and the application's own domain
 * is asked only when they give no answer at all. getSpriteInstance goes through getClass, so
 * instances follow the same lookup order.
 */
#include "tqfw/util/LoaderHelper.h"

#include "tqfw/util/ClassSpace.h"

namespace vexar {

LoaderHelper& LoaderHelper::getInstance() {
    static LoaderHelper instance;
    return instance;
}

LoaderHelper::LoaderHelper() : m_applicationDomain(ClassSpace::application()) {}

std::shared_ptr<const ClassDefinition> LoaderHelper::getClass(const std::string& loaderName,
                                                              const std::string& className) const {
    // The optional tells whether a loader answered, not whether it found the class: an engaged
    // optional holding a null pointer is returned as it is, without trying the application's
    // classes.
    if (auto answer = askLibraries(loaderName, className)) {
        return *answer;
    }
    return m_applicationDomain.getDefinition(className);
}

std::any LoaderHelper::getSpriteInstance(const std::string& loaderName, const std::string& className) const {
    const auto definition = getClass(loaderName, className);
    return definition ? definition->newInstance() : std::any();
}

std::optional<std::shared_ptr<const ClassDefinition>> LoaderHelper::askLibraries(const std::string& loaderName,
                                                                                 const std::string& className) const {
    if (!m_libraries) {
        return std::nullopt;
    }
    try {
        if (m_libraries->hasLoader(loaderName)) {
            return m_libraries->getClass(loaderName, className);
        }
    } catch (...) {
        // A loader that fails to answer counts as no loader.
    }
    return std::nullopt;
}

} // namespace vexar
