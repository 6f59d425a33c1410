// A set of class definitions by full name, as a library or the application's own code holds
// them. A class defined twice keeps its first definition, as in a shared class space where the
// launcher's copy of a class wins over a library's.
#pragma once

#include "tqfw/util/ClassDefinition.h"

#include <map>
#include <memory>
#include <string>

namespace vexar {

class ClassSpace {
public:
    // The application's own code space: the launcher's classes and those of the code libraries.
    static ClassSpace& application();

    // False (and nothing changes) when the name is defined already.
    bool define(std::shared_ptr<const ClassDefinition> definition);
    // The definition of that full name, or null.
    std::shared_ptr<const ClassDefinition> getDefinition(const std::string& name) const;
    bool hasDefinition(const std::string& name) const { return m_definitions.contains(name); }

private:
    std::map<std::string, std::shared_ptr<const ClassDefinition>> m_definitions;
};

} // namespace vexar
