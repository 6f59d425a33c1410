// A byte-stream connection as the game's transport sees it: connect, close, the bytes received
// so far with reads of bytes and 16-bit integers, buffered writes sent on flush, and one signal
// per notification. TcpSocket is the real one; tests may drive a scripted one.
// Every notification is raised from poll(), on the caller's thread; a close asked for by the
// client raises none, and notifications of a connection the client gave up never arrive.
#pragma once

#include "platform/net/ByteOrder.h"
#include "platform/signal/Signal.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Socket {
public:
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    virtual ~Socket() = default;

    // Drops any current connection or attempt without a notification, forgets unread and
    // unsent bytes, and starts connecting. The outcome arrives as onConnect, onIOError or
    // onSecurityError.
    virtual void connect(const std::string& host, std::int32_t port) = 0;
    // Closes without a notification; unread and unsent bytes are dropped.
    virtual void close() = 0;
    virtual bool connected() const = 0;
    // Sends what was written since the last flush.
    virtual void flush() = 0;
    // Runs the notifications that are due.
    virtual void poll() = 0;

    std::size_t bytesAvailable() const { return m_input.size() - m_readOffset; }
    // Takes up to count received bytes.
    std::vector<std::uint8_t> readBytes(std::size_t count);
    // The same into out, which it replaces, reusing its room.
    void readBytesInto(std::size_t count, std::vector<std::uint8_t>& out);
    // Takes two received bytes in the socket's byte order; with fewer available it logs an
    // error and returns 0.
    std::uint16_t readUnsignedShort();

    void writeBytes(std::span<const std::uint8_t> bytes);
    void writeUnsignedShort(std::uint16_t value);

    Endian endian() const { return m_endian; }
    void setEndian(Endian endian) { m_endian = endian; }

    Signal<> onConnect{"Socket.onConnect"};
    Signal<> onData{"Socket.onData"};
    // The peer or the network ended the connection.
    Signal<> onClose{"Socket.onClose"};
    // A connection attempt failed.
    Signal<> onIOError{"Socket.onIOError"};
    // The system refused the connection attempt by policy.
    Signal<> onSecurityError{"Socket.onSecurityError"};

protected:
    // Appends received bytes and raises onData.
    void receive(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> takeOutput();
    void discardBuffers();

private:
    std::vector<std::uint8_t> m_input;
    std::size_t m_readOffset = 0;
    std::vector<std::uint8_t> m_output;
    Endian m_endian = Endian::BigEndian;
};

} // namespace platform
