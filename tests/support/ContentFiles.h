// Where tests find the sample content: content/ of the source tree (VEXAR_CONTENT_DIR) and what
// the build made from it, such as packed atlases (VEXAR_GENERATED_CONTENT_DIR).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testsupport {

std::filesystem::path contentPath(const std::filesystem::path& relative);
std::filesystem::path generatedContentPath(const std::filesystem::path& relative);
// The file's bytes; empty when it cannot be read.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

} // namespace testsupport
