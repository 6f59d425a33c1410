// A socket driven by the test: it records connection requests and written bytes, and the test
// decides when the connection opens, which bytes arrive in which pieces, and when the peer
// closes. Used where the exact cutting of the byte stream matters.
#pragma once

#include "platform/net/Socket.h"

#include <string>
#include <vector>

namespace testsupport {

class FakeSocket final : public platform::Socket {
public:
    struct ConnectRequest {
        std::string host;
        std::int32_t port;
    };

    void connect(const std::string& host, std::int32_t port) override;
    void close() override;
    bool connected() const override { return m_connected; }
    void flush() override;
    void poll() override { ++m_polls; }

    // The pending attempt succeeds (onConnect) or fails (onIOError or onSecurityError).
    void acceptConnection();
    void failConnection(bool refusedByPolicy = false);
    // Bytes arriving in one piece (one onData).
    void deliver(const std::vector<std::uint8_t>& bytes);
    // The peer ends the connection (onClose).
    void peerClose();

    const std::vector<ConnectRequest>& connectRequests() const { return m_requests; }
    // Everything flushed while connected, in order.
    const std::vector<std::uint8_t>& written() const { return m_written; }
    int closeCalls() const { return m_closeCalls; }
    int polls() const { return m_polls; }

private:
    std::vector<ConnectRequest> m_requests;
    std::vector<std::uint8_t> m_written;
    bool m_connected = false;
    int m_closeCalls = 0;
    int m_polls = 0;
};

} // namespace testsupport
