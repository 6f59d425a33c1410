// The TCP connection under the game's login and game sockets, over Asio without blocking: the
// frame loop calls poll(), which runs whatever completed since. Host names are resolved on
// Asio's own resolver thread and the answer comes back through poll(), so a slow name server
// never holds up a frame; a numeric address is connected to at once.
#pragma once

#include "platform/net/Socket.h"

#include <memory>

namespace platform {

class TcpSocket final : public Socket {
public:
    TcpSocket();
    ~TcpSocket() override;

    // A port outside 1..65535 or an empty host fails with onIOError, like an unreachable host.
    void connect(const std::string& host, std::int32_t port) override;
    void close() override;
    bool connected() const override;
    void flush() override;
    void poll() override;

private:
    struct Impl;

    void startConnect(const std::string& host, std::uint16_t port);
    template <typename Endpoints>
    void connectTo(const Endpoints& endpoints);
    void startRead();
    void startWrite();
    void failAttempt(bool refusedByPolicy);
    void loseConnection();

    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
