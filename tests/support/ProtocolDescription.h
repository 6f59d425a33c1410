// Where the catalogue of every protocol message and id lies: src/protocol/messages.json of the
// source tree.
#pragma once

#include <filesystem>

namespace testsupport {

// Empty when the file is nowhere to be found.
std::filesystem::path protocolDescriptionPath();

} // namespace testsupport
