#include "support/ContentFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testsupport {
namespace {

std::filesystem::path folder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value)
                                              : std::filesystem::path(fallback);
}

} // namespace

std::filesystem::path contentPath(const std::filesystem::path& relative) {
    return folder("VEXAR_CONTENT_DIR", "content") / relative;
}

std::filesystem::path generatedContentPath(const std::filesystem::path& relative) {
    return folder("VEXAR_GENERATED_CONTENT_DIR", "build/content") / relative;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace testsupport
