// Where tests find the source tree, the sample content (content/ of the source tree) and what the
// build made from it, such as packed atlases and tables. The folders are fixed when the tests are
// built, so a test finds them from whatever folder it runs in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testsupport {

std::filesystem::path sourcePath(const std::filesystem::path& relative = {});
std::filesystem::path contentPath(const std::filesystem::path& relative = {});
std::filesystem::path generatedContentPath(const std::filesystem::path& relative = {});
// The file's bytes; empty when it cannot be read.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

} // namespace testsupport
