// A game or login server stand-in on loopback for tests: it accepts the client's connections,
// cuts what the client sends into frames (2-byte little-endian length, 2-byte little-endian id,
// payload) and records them, answers frames from a script, sends frames or raw bytes when told,
// and closes the connection on cue. It runs in the test's thread: poll() it together with the
// client (see pollUntil).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace testsupport {

struct PeerFrame {
    std::uint16_t id = 0;
    std::vector<std::uint8_t> payload;
};

// The bytes of one frame: length of id and payload, id, payload.
std::vector<std::uint8_t> frameBytes(std::uint16_t id, std::span<const std::uint8_t> payload = {});
// The whole frames written in the bytes from the offset on, which moves past them; a frame not
// written whole yet stays for the next call.
std::vector<PeerFrame> wholeFrames(std::span<const std::uint8_t> bytes, std::size_t& offset);

class ScriptedPeer {
public:
    using Reply = std::function<void(ScriptedPeer& peer, const PeerFrame& frame)>;

    // Listens on 127.0.0.1 on a free port.
    ScriptedPeer();
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    std::uint16_t port() const;
    void poll();

    // Each frame with this id is answered by the reply, after it has been recorded.
    void onFrame(std::uint16_t id, Reply reply);
    void sendFrame(std::uint16_t id, std::span<const std::uint8_t> payload = {});
    void sendRaw(std::span<const std::uint8_t> bytes);
    // Closes the current connection once everything sent so far has gone out.
    void closeClient();

    // Connections accepted so far; a new one replaces the current one.
    std::size_t connectionCount() const;
    bool clientConnected() const;
    // The client ended the current connection.
    bool clientClosed() const;
    // Every frame received, from every connection, in order.
    const std::vector<PeerFrame>& frames() const;
    // Every byte received, from every connection, in order.
    const std::vector<std::uint8_t>& receivedBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace testsupport
