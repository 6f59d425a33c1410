// The launcher's pass over the loader configuration before the loader queue reads it: every
// loader's "url" becomes its resolved location and its "estimatedBytes" the listed size, each
// group's "estimatedBytes" the sum of its loaders', and the code libraries of "compgroup" (its
// loaders whose url names a ".swf" file) are collected in order. The sandbox names the file it
// serves to an edition through pathFor.
#pragma once

#include "launcher/CodeLibrary.h"

#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace vexar {

class ILauncher;

class LoaderConfig final {
public:
    LoaderConfig() = delete;

    static constexpr const char* CODE_LIBRARY_GROUP = "compgroup";
    // The client's own library, named by this part of its path.
    static constexpr const char* CLIENT_LIBRARY = "vxrClient";

    // The resource path of the edition's loader configuration: its own, or the shared Android
    // one for the editions of the Chinese Android stores.
    static std::string pathFor(const std::string& platformKey);

    // Rewrites the document in place through the launcher's getUrl and getSize and returns the
    // code libraries. With clientAdopted the client's own library is not among them.
    static std::vector<CodeLibrary> rewrite(pugi::xml_document& document, const ILauncher& launcher,
                                            bool clientAdopted);
};

} // namespace vexar
