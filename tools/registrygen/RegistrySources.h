// The registry code the build generates from the start-up lists: the rows of RegConfigsCMD,
// RegModelsCMD and RegMediatorsCMD, the bindings of RegControllersCMD and the registrations of
// RegProtosCMD, each with the includes of the classes built so far. A row that is not built is
// left out; the bindings are made through the typed keys, so a command bound to a key of
// another type fails to compile here too.
#pragma once

#include "registrygen/RegistryData.h"

#include <map>
#include <string>

namespace vexar::registrygen {

// The generated sources by file name.
std::map<std::string, std::string> generateSources(const RegistryLists& lists);

} // namespace vexar::registrygen
