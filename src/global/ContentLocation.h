// Where a content path (a picture, a sound, a table) is fetched from: the launcher's address for
// it, or the path itself while no launcher is set (tests and tools).
#pragma once

#include <string>

namespace vexar {

std::string contentLocation(const std::string& path);

} // namespace vexar
