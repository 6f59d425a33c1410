// Where the description of every protocol message and id (messages.json) lies: the file named
// by VEXAR_PROTOCOL_JSON, or shared/protocol/messages.json in the working folder or one of its
// parents (the repository sits beside shared/, or a worktree two levels below it).
#pragma once

#include <filesystem>

namespace testsupport {

// Empty when the file is nowhere to be found.
std::filesystem::path protocolDescriptionPath();

} // namespace testsupport
