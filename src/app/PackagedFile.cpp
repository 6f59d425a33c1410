/*
 * Reads a whole file as raw bytes; an empty result means either an empty file or one that could
 * not be opened, and a failed opening is logged.
 */
#include "app/PackagedFile.h"

#include "platform/log/Log.h"

#include <fstream>
#include <iterator>

namespace vexar {

std::vector<std::uint8_t> readPackagedFile(const std::filesystem::path& path, const std::string& withoutIt) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        platform::logWarning("cannot read " + path.string() + "; " + withoutIt);
        return {};
    }
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace vexar
