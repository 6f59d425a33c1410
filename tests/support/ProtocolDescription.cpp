#include "support/ProtocolDescription.h"

#include <cstdlib>

namespace testsupport {

std::filesystem::path protocolDescriptionPath() {
    const char* sourceDir = std::getenv("VEXAR_SOURCE_DIR");
    const std::filesystem::path root = sourceDir && *sourceDir ? sourceDir : std::filesystem::current_path();
    const auto path = root / "src" / "protocol" / "messages.json";
    return std::filesystem::exists(path) ? path : std::filesystem::path();
}

} // namespace testsupport
