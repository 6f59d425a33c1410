// The code the build generates from the message ids: one header of ids a group
// ("ids/GuildIds.h", the constants of namespace EnumProto for that subsystem, each typed by its
// body and, for a request raised as an event, by its data), "ids/AllIds.h" over them all for
// the generated code that uses every id, and the table of every id ("EnumProto.cpp"), so that a new id recompiles only the files of its own subsystem.
#pragma once

#include "registrygen/MessageIdData.h"

#include <map>
#include <string>
#include <vector>

namespace vexar::registrygen {

// The header a group's ids are included by, below src/ or the generated tree.
std::string messageIdHeader(const std::string& group);

// The generated sources by path below the output folder.
std::map<std::string, std::string> generateMessageIdSources(const std::vector<MessageIdGroup>& groups);

} // namespace vexar::registrygen
