// What the class lookup (LoaderHelper) asks of the loaders: whether a loader of a name exists,
// and the classes inside the library it loaded. The loader queue answers through this interface;
// LinkedClassLibraries answers for libraries whose classes are linked into the program.
#pragma once

#include "tqfw/util/ClassDefinition.h"

#include <memory>
#include <string>

namespace vexar {

class ClassLibraries {
public:
    virtual ~ClassLibraries() = default;

    virtual bool hasLoader(const std::string& loaderName) const = 0;
    // The class of that name in the library the loader loaded; null when the library lacks it
    // or has not been loaded. May throw; the lookup then falls back to the application's classes.
    virtual std::shared_ptr<const ClassDefinition> getClass(const std::string& loaderName,
                                                            const std::string& className) const = 0;
};

} // namespace vexar
