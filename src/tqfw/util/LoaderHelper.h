// Finds classes by name in the libraries that the loaders have loaded (code, layout and font
// libraries), falling back to the application's own code space when no loader has the name.
// The client's start-up finds its font classes this way. Lookup errors are swallowed: a caller
// sees a definition or none, and nothing is logged.
#pragma once

#include "tqfw/util/ClassLibraries.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace vexar {

class ClassSpace;

class LoaderHelper {
public:
    static LoaderHelper& getInstance();

    LoaderHelper(const LoaderHelper&) = delete;
    LoaderHelper& operator=(const LoaderHelper&) = delete;

    // The loaders asked first; without any, every lookup goes to the application's own classes.
    void setLibraries(std::shared_ptr<const ClassLibraries> libraries) { m_libraries = std::move(libraries); }

    // When a loader of that name exists, its library's answer, none included; otherwise the
    // application's class of that full name, or none.
    std::shared_ptr<const ClassDefinition> getClass(const std::string& loaderName, const std::string& className) const;
    // A new instance of what getClass finds, or an empty std::any when it finds nothing.
    std::any getSpriteInstance(const std::string& loaderName, const std::string& className) const;

private:
    LoaderHelper();

    // The library's answer, none included; nothing when no loader has the name or it fails to answer.
    std::optional<std::shared_ptr<const ClassDefinition>> askLibraries(const std::string& loaderName,
                                                                       const std::string& className) const;

    const ClassSpace& m_applicationDomain;
    std::shared_ptr<const ClassLibraries> m_libraries;
};

} // namespace vexar
