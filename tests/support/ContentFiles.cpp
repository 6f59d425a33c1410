/*
 * Builds paths on two folders compiled in as macros, and reads whole files into memory.
 */
#include "support/ContentFiles.h"

#include <fstream>
#include <iterator>

namespace testsupport {

std::filesystem::path sourcePath(const std::filesystem::path& relative) {
    // With std::filesystem an absolute argument replaces the base folder instead of being appended
    // to it.
    return std::filesystem::path(VEXAR_TEST_SOURCE_DIR) / relative;
}

std::filesystem::path contentPath(const std::filesystem::path& relative) {
    return sourcePath("content") / relative;
}

std::filesystem::path generatedContentPath(const std::filesystem::path& relative) {
    return std::filesystem::path(VEXAR_TEST_GENERATED_CONTENT_DIR) / relative;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators keep whitespace bytes; a file that did not open is at its end at
    // once.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace testsupport
