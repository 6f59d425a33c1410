// One code library of the loader configuration's "compgroup": the loader that fetches it and
// the resource path it was fetched from (before the launcher resolved it to a location).
#pragma once

#include <string>

namespace vexar {

struct CodeLibrary {
    std::string name;
    std::string path;

    bool operator==(const CodeLibrary&) const = default;
};

} // namespace vexar
