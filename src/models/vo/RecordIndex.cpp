/*
 * Writes the warning for a refused index, kept here so the template's header needs no logging
 * include.
 */
#include "models/vo/RecordIndex.h"

#include "platform/log/Log.h"

#include <string>

namespace vexar {

void RecordIndex::logOutOfRange(std::string_view what, std::int64_t index, std::size_t size) {
    platform::logWarning(std::string(what) + ": index " + std::to_string(index) + " is out of range (" +
                         std::to_string(size) + " entries); ignored");
}

} // namespace vexar
