/*
 * Keeps the input and output buffers behind a connection. Received bytes are appended to the input
 * and read through an offset that moves forward, so a read does not shift the rest. Writes gather
 * in the output until takeOutput hands them over.
 */
#include "platform/net/Socket.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace platform {

std::vector<std::uint8_t> Socket::readBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes;
    readBytesInto(count, bytes);
    return bytes;
}

void Socket::readBytesInto(std::size_t count, std::vector<std::uint8_t>& out) {
    // Asking for more than has arrived is no error: the read is cut to what is there, possibly
    // nothing.
    const std::size_t taken = std::min(count, bytesAvailable());
    const auto first = m_input.begin() + static_cast<std::ptrdiff_t>(m_readOffset);
    out.assign(first, first + static_cast<std::ptrdiff_t>(taken));
    m_readOffset += taken;
    // Once all is read, the buffer restarts at offset 0 and keeps its room for the next bytes.
    if (m_readOffset == m_input.size()) {
        m_input.clear();
        m_readOffset = 0;
    }
}

std::uint16_t Socket::readUnsignedShort() {
    // A single waiting byte is left in place, to be read once its partner arrives.
    if (bytesAvailable() < 2) {
        logError("Socket.readUnsignedShort: fewer than 2 bytes available");
        return 0;
    }
    const std::uint16_t value = decodeUnsignedShort(m_input.data() + m_readOffset, m_endian);
    m_readOffset += 2;
    if (m_readOffset == m_input.size()) {
        m_input.clear();
        m_readOffset = 0;
    }
    return value;
}

void Socket::writeBytes(std::span<const std::uint8_t> bytes) {
    m_output.insert(m_output.end(), bytes.begin(), bytes.end());
}

void Socket::writeUnsignedShort(std::uint16_t value) {
    appendUnsignedShort(m_output, value, m_endian);
}

void Socket::receive(std::span<const std::uint8_t> bytes) {
    // Read bytes are dropped lazily; compact before the buffer grows past what is unread.
    if (m_readOffset > 0 && m_readOffset >= m_input.size() / 2) {
        // With 10 bytes held and 6 read, the 4 unread ones move to the front; with only 4 read,
        // nothing moves yet.
        m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(m_readOffset));
        m_readOffset = 0;
    }
    m_input.insert(m_input.end(), bytes.begin(), bytes.end());
    onData.dispatch();
}

std::vector<std::uint8_t> Socket::takeOutput() {
    std::vector<std::uint8_t> output;
    // The swap hands over the bytes without copying and leaves the output empty for new writes.
    output.swap(m_output);
    return output;
}

void Socket::discardBuffers() {
    m_input.clear();
    m_readOffset = 0;
    m_output.clear();
}

} // namespace platform
