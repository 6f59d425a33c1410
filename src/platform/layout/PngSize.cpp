#include "platform/layout/PngSize.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

// The signature, then the first chunk, which must be the 13-byte header (IHDR) that starts
// with the width and the height as big-endian 32-bit numbers.
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderEnd = 24;
constexpr std::uint32_t kLargestSide = 0x7FFFFFFF;

std::uint32_t readBigEndian32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

} // namespace

std::optional<PngSize> readPngSize(std::span<const std::uint8_t> picture, std::string& error) {
    if (picture.size() < kHeaderEnd ||
        std::memcmp(picture.data(), kSignature.data(), kSignature.size()) != 0 ||
        readBigEndian32(picture.data() + 8) != 13 || std::memcmp(picture.data() + 12, "IHDR", 4) != 0) {
        error = "not a PNG picture";
        return std::nullopt;
    }
    const PngSize size{readBigEndian32(picture.data() + 16), readBigEndian32(picture.data() + 20)};
    if (size.width < 1 || size.height < 1 || size.width > kLargestSide || size.height > kLargestSide) {
        error = "PNG picture of no size";
        return std::nullopt;
    }
    return size;
}

} // namespace platform
