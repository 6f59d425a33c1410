#include "platform/net/Socket.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace platform {

std::vector<std::uint8_t> Socket::readBytes(std::size_t count) {
    const std::size_t taken = std::min(count, bytesAvailable());
    const auto first = m_input.begin() + static_cast<std::ptrdiff_t>(m_readOffset);
    std::vector<std::uint8_t> bytes(first, first + static_cast<std::ptrdiff_t>(taken));
    m_readOffset += taken;
    if (m_readOffset == m_input.size()) {
        m_input.clear();
        m_readOffset = 0;
    }
    return bytes;
}

std::uint16_t Socket::readUnsignedShort() {
    if (bytesAvailable() < 2) {
        logError("Socket.readUnsignedShort: fewer than 2 bytes available");
        return 0;
    }
    const auto bytes = readBytes(2);
    if (m_endian == Endian::LittleEndian) {
        return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    }
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

void Socket::writeBytes(std::span<const std::uint8_t> bytes) {
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

void Socket::writeUnsignedShort(std::uint16_t value) {
    const auto low = static_cast<std::uint8_t>(value & 0xff);
    const auto high = static_cast<std::uint8_t>(value >> 8);
    if (m_endian == Endian::LittleEndian) {
        m_output.insert(m_output.end(), {low, high});
    } else {
        m_output.insert(m_output.end(), {high, low});
    }
}

void Socket::receive(std::span<const std::uint8_t> bytes) {
    // Read bytes are dropped lazily; compact before the buffer grows past what is unread.
    if (m_readOffset > 0 && m_readOffset >= m_input.size() / 2) {
        m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(m_readOffset));
        m_readOffset = 0;
    }
    m_input.insert(m_input.end(), bytes.begin(), bytes.end());
    onData.dispatch();
}

std::vector<std::uint8_t> Socket::takeOutput() {
    std::vector<std::uint8_t> output;
    output.swap(m_output);
    return output;
}

void Socket::discardBuffers() {
    m_input.clear();
    m_readOffset = 0;
    m_output.clear();
}

} // namespace platform
