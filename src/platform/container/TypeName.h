// Readable class names ("vexar::SelfModel" rather than a mangled symbol) for the messages of the
// object container and its signals.
#pragma once

#include <string>
#include <typeindex>

namespace platform {

std::string readableTypeName(std::type_index type);

} // namespace platform
