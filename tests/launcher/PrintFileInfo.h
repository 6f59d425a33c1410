// Shows resource list entries as their list lines in test failures.
#pragma once

#include "launcher/FileInfo.h"

#include <ostream>

namespace vexar {
inline void PrintTo(const FileInfo& info, std::ostream* out) {
    *out << info.toString();
}
} // namespace vexar
