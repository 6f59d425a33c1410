#include "platform/net/ByteOrder.h"

namespace platform {

std::uint16_t decodeUnsignedShort(const std::uint8_t* bytes, Endian endian) {
    if (endian == Endian::LittleEndian) {
        return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    }
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

void appendUnsignedShort(std::vector<std::uint8_t>& bytes, std::uint16_t value, Endian endian) {
    const auto low = static_cast<std::uint8_t>(value & 0xff);
    const auto high = static_cast<std::uint8_t>(value >> 8);
    if (endian == Endian::LittleEndian) {
        bytes.insert(bytes.end(), {low, high});
    } else {
        bytes.insert(bytes.end(), {high, low});
    }
}

} // namespace platform
