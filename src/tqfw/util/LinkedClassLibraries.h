// Libraries whose classes are linked into the program: code registers each library's classes
// under the library's loader name, and they become visible to the class lookup once the library
// is marked loaded (after its file was fetched and checked). A library is a known loader from
// its first registration or marking on, loaded or not.
#pragma once

#include "tqfw/util/ClassLibraries.h"
#include "tqfw/util/ClassSpace.h"

#include <map>
#include <string>

namespace vexar {

class LinkedClassLibraries final : public ClassLibraries {
public:
    // False when the library already defines that name (the first definition stays).
    bool define(const std::string& loaderName, std::shared_ptr<const ClassDefinition> definition);
    void markLoaded(const std::string& loaderName);
    bool isLoaded(const std::string& loaderName) const;

    bool hasLoader(const std::string& loaderName) const override { return m_libraries.contains(loaderName); }
    std::shared_ptr<const ClassDefinition> getClass(const std::string& loaderName,
                                                    const std::string& className) const override;

private:
    struct Library {
        ClassSpace classes;
        bool loaded = false;
    };

    std::map<std::string, Library> m_libraries;
};

} // namespace vexar
