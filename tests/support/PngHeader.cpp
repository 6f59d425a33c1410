/*
 * Builds just the start of a PNG, the signature and the IHDR chunk, 33 bytes in all with no image
 * data.
 */
#include "support/PngHeader.h"

namespace testsupport {
namespace {

// PNG stores numbers with the highest byte first: 100 becomes 00 00 00 64.
void appendBigEndian32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

} // namespace

std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The chunk's data length: 4 bytes of width, 4 of height and 5 of format; type and CRC are not
    // counted.
    appendBigEndian32(bytes, 13);
    bytes.insert(bytes.end(), {'I', 'H', 'D', 'R'});
    appendBigEndian32(bytes, width);
    appendBigEndian32(bytes, height);
    // Bit depth 8, RGBA, and a CRC nobody checks here.
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

} // namespace testsupport
