/*
 * Writes the two bytes in the order decodeUnsignedShort reads them: 0x1234 is appended as 34 12 in
 * little-endian and 12 34 in big-endian.
 */
#include "platform/net/ByteOrder.h"

namespace platform {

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
