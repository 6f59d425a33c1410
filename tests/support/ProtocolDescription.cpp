/*
 * Resolves the catalogue's path against the source tree and turns a missing file into an empty
 * path.
 */
#include "support/ProtocolDescription.h"

#include "support/ContentFiles.h"

namespace testsupport {

std::filesystem::path protocolDescriptionPath() {
    const auto path = sourcePath("src/protocol/messages.json");
    return std::filesystem::exists(path) ? path : std::filesystem::path();
}

} // namespace testsupport
