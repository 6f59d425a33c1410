// The width and height a PNG picture states in its header, read without decoding the pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Nothing, with the reason in error, when the bytes do not start as a PNG (signature, then the
// header chunk) or state a side of 0 or above 2^31 - 1.
std::optional<PngSize> readPngSize(std::span<const std::uint8_t> picture, std::string& error);

} // namespace platform
