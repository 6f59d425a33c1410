// Byte order of 16-bit integers in byte buffers, shared by the sockets and the frame code.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

enum class Endian { BigEndian, LittleEndian };

// The integer in the first two bytes, which must exist. Inline: every frame reads two.
inline std::uint16_t decodeUnsignedShort(const std::uint8_t* bytes, Endian endian) {
    if (endian == Endian::LittleEndian) {
        return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    }
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}
void appendUnsignedShort(std::vector<std::uint8_t>& bytes, std::uint16_t value, Endian endian);

} // namespace platform
