#include "support/ProtocolDescription.h"

#include <cstdlib>

namespace testsupport {

std::filesystem::path protocolDescriptionPath() {
    if (const char* named = std::getenv("VEXAR_PROTOCOL_JSON"); named && *named) {
        return named;
    }
    const std::filesystem::path relative = std::filesystem::path("shared") / "protocol" / "messages.json";
    for (auto folder = std::filesystem::current_path(); ; folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / relative)) {
            return folder / relative;
        }
        if (folder == folder.parent_path()) {
            return {};
        }
    }
}

} // namespace testsupport
