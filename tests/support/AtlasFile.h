// Builds atlas files (see platform/loader/TextureAtlas.h) for tests: the header, the region
// list as given and the picture bytes. A declared length other than the list's own makes a
// damaged file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

std::vector<std::uint8_t> atlasFile(const std::string& regionList, const std::string& picture,
                                    std::optional<std::uint32_t> declaredLength = std::nullopt);

} // namespace testsupport
