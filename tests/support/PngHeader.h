// The first bytes of a PNG of a given size (signature and header chunk, no pixels): enough for
// the size-only texture factory, so tests file textures of known sizes without real pictures.
#pragma once

#include <cstdint>
#include <vector>

namespace testsupport {

std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height);

} // namespace testsupport
