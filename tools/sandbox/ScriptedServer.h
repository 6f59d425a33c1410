// One of the sandbox's TCP servers, the login server or the game server, on 127.0.0.1: it takes
// any number of connections, cuts what each sends into frames (a 2-byte little-endian length,
// then the body: the 2-byte little-endian message id and the protobuf encoding), answers every
// request from its reply scripts on the same connection, and logs one line per connection,
// request and reply. A new connection gets the pushes of the connection's script; timed pushes
// wait on each connection's own timers (PushSchedule), on the clock it is given, and go out when
// the owner calls sendDuePushes(); they stop when their connection closes, and every connection
// closes with the server. A connection's tallies start from the kept ones (Placeholders::
// KEPT_PREFIX) as the server's connections before it left them. A frame too short to hold an id ends its connection. Everything runs
// on the I/O context it is given, which its owner runs or polls.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace asio {
class io_context;
}

namespace platform {
class MonotonicClock;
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
    // The replies and the clock must outlive the server.
    void serve(const ScriptedReplies& replies, const platform::MonotonicClock& clock);
    // Sends, on every open connection, the timed pushes whose time has come on the clock.
    void sendDuePushes();
    // When the next timed push is due on the clock; nothing while none waits.
    std::optional<std::int64_t> nextPushDueMs() const;

private:
    struct Impl;
    explicit ScriptedServer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace vexar::sandbox
