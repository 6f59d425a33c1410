// One of the sandbox's TCP servers, the login server or the game server, on 127.0.0.1: it takes
// any number of connections, cuts what each sends into frames (a 2-byte little-endian length,
// then the body: the 2-byte little-endian message id and the protobuf encoding), answers every
// request from its reply scripts on the same connection, and logs one line per connection,
// request and reply. A frame too short to hold an id ends its connection. Everything runs on
// the I/O context it is given, which its owner runs or polls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace asio {
class io_context;
}

namespace vexar::sandbox {

class SandboxLog;
class ScriptedReplies;

class ScriptedServer {
public:
    // Binds the port (0: a free one); nothing, with the reason, when it cannot. Connections are
    // taken once serve() has been called.
    static std::unique_ptr<ScriptedServer> listen(asio::io_context& io, const std::string& name,
                                                  std::uint16_t port, SandboxLog& log, std::string& error);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::uint16_t port() const;
    // The replies must outlive the server.
    void serve(const ScriptedReplies& replies);

private:
    struct Impl;
    explicit ScriptedServer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace vexar::sandbox
