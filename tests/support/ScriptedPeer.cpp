/*
 * Runs a TCP server with one current client on an asio context whose handlers run inside poll(),
 * so replies, records and sends need no locks. Accepting a connection starts a read loop that
 * feeds the arriving bytes to the frame parser, which records each frame and calls its scripted
 * reply. Sends collect in one buffer while another is being written, and a requested close waits
 * until both are empty. The read and write handlers compare their own socket with the current
 * client, so late completions of a replaced connection change nothing.
 */
#include "support/ScriptedPeer.h"

#include <asio.hpp>

#include <array>

namespace testsupport {

using asio::ip::tcp;

// The length counts the two id bytes but not itself: id 0x0102 with the payload AA gives 03 00 02
// 01 AA. It has 16 bits, so a payload may hold at most 65533 bytes.
std::vector<std::uint8_t> frameBytes(std::uint16_t id, std::span<const std::uint8_t> payload) {
    const std::size_t length = payload.size() + 2;
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(length & 0xff), static_cast<std::uint8_t>(length >> 8),
                                    static_cast<std::uint8_t>(id & 0xff), static_cast<std::uint8_t>(id >> 8)};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

std::vector<PeerFrame> wholeFrames(std::span<const std::uint8_t> bytes, std::size_t& offset) {
    std::vector<PeerFrame> frames;
    while (offset + 4 <= bytes.size()) {
        const std::size_t length = bytes[offset] | (bytes[offset + 1] << 8);
        // A length below 2 has no room for an id and ends the scan, as does a frame that runs past
        // the bytes; the offset then stays at its start. A frame of length 5 at offset 0 needs 7
        // bytes.
        if (length < 2 || offset + 2 + length > bytes.size()) {
            break;
        }
        const auto id = static_cast<std::uint16_t>(bytes[offset + 2] | (bytes[offset + 3] << 8));
        const auto payload = bytes.begin() + static_cast<std::ptrdiff_t>(offset + 4);
        frames.push_back({id, std::vector<std::uint8_t>(payload, payload + static_cast<std::ptrdiff_t>(length - 2))});
        offset += 2 + length;
    }
    return frames;
}

struct ScriptedPeer::Impl {
    ScriptedPeer& owner;
    asio::io_context io;
    tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    std::shared_ptr<tcp::socket> client;
    std::size_t connections = 0;
    bool clientOpen = false;
    bool clientEnded = false;
    bool closeWhenSent = false;
    std::array<std::uint8_t, 16 * 1024> readBuffer{};
    // Bytes of the current connection that do not make a whole frame yet.
    std::vector<std::uint8_t> unparsed;
    std::vector<std::uint8_t> received;
    std::vector<PeerFrame> frames;
    std::map<std::uint16_t, Reply> script;
    // The bytes of the running write. asio refers to them without copying, so later sends go to
    // queued and leave this buffer alone.
    std::vector<std::uint8_t> inFlight;
    std::vector<std::uint8_t> queued;

    explicit Impl(ScriptedPeer& peer) : owner(peer) { accept(); }

    void accept() {
        auto socket = std::make_shared<tcp::socket>(io);
        // The handler holds the socket, which keeps it alive until the accept completes.
        acceptor.async_accept(*socket, [this, socket](const asio::error_code& error) {
            if (error) {
                return;
            }
            // Also empties the send buffers and forgets a pending close, so neither carries over
            // to the new connection.
            dropClient();
            // Without Nagle's delay: a small frame sent while the one before awaits its
            // acknowledgement would otherwise be held back up to 40 ms, past the polls of a test
            // that does not wait.
            asio::error_code ignored;
            socket->set_option(tcp::no_delay(true), ignored);
            client = socket;
            ++connections;
            clientOpen = true;
            clientEnded = false;
            // A frame cut off on the last connection must not be joined to the first bytes of this
            // one.
            unparsed.clear();
            read(socket);
            accept();
        });
    }

    void read(const std::shared_ptr<tcp::socket>& socket) {
        socket->async_read_some(asio::buffer(readBuffer), [this, socket](const asio::error_code& error, std::size_t count) {
            // Dropping a client completes its pending read with an error, which must not count as
            // the client having ended the connection.
            if (socket != client) {
                return;
            }
            if (error) {
                clientEnded = true;
                clientOpen = false;
                return;
            }
            received.insert(received.end(), readBuffer.begin(), readBuffer.begin() + static_cast<std::ptrdiff_t>(count));
            unparsed.insert(unparsed.end(), readBuffer.begin(), readBuffer.begin() + static_cast<std::ptrdiff_t>(count));
            parseFrames();
            // A reply run by parseFrames() may have closed this connection, so reading goes on
            // only while the socket is still the current one.
            if (socket == client && clientOpen) {
                read(socket);
            }
        });
    }

    // Replies run inside the loop, in the order of the frames. The used bytes are erased once at
    // the end, so offset stays valid throughout, and a rest too short for a frame waits for the
    // next read.
    void parseFrames() {
        std::size_t offset = 0;
        while (unparsed.size() - offset >= 2) {
            const std::size_t length = unparsed[offset] | (unparsed[offset + 1] << 8);
            if (unparsed.size() - offset - 2 < length) {
                break;
            }
            PeerFrame frame;
            const auto body = unparsed.begin() + static_cast<std::ptrdiff_t>(offset + 2);
            // A frame too short for an id is still recorded, with id 0 and no payload.
            if (length >= 2) {
                frame.id = static_cast<std::uint16_t>(body[0] | (body[1] << 8));
                frame.payload.assign(body + 2, body + static_cast<std::ptrdiff_t>(length));
            }
            offset += 2 + length;
            frames.push_back(frame);
            if (const auto found = script.find(frame.id); found != script.end()) {
                found->second(owner, frame);
            }
        }
        unparsed.erase(unparsed.begin(), unparsed.begin() + static_cast<std::ptrdiff_t>(offset));
    }

    void send(std::span<const std::uint8_t> bytes) {
        // Bytes sent without an open client are dropped, not kept for the next one.
        if (!clientOpen) {
            return;
        }
        queued.insert(queued.end(), bytes.begin(), bytes.end());
        if (inFlight.empty()) {
            write();
        }
    }

    // Called only while inFlight is empty, so one write runs at a time. Frames A, B and C sent in
    // a row go out as A, then B and C together.
    void write() {
        if (queued.empty()) {
            if (closeWhenSent) {
                dropClient();
            }
            return;
        }
        inFlight.swap(queued);
        asio::async_write(*client, asio::buffer(inFlight), [this, socket = client](const asio::error_code& error, std::size_t) {
            if (socket != client) {
                return;
            }
            inFlight.clear();
            // After a failed write the rest is thrown away, and the write() below has only a
            // pending close left to carry out.
            if (error) {
                queued.clear();
            }
            write();
        });
    }

    void dropClient() {
        if (client) {
            asio::error_code ignored;
            client->shutdown(tcp::socket::shutdown_both, ignored);
            client->close(ignored);
        }
        client.reset();
        clientOpen = false;
        closeWhenSent = false;
        inFlight.clear();
        queued.clear();
    }
};

ScriptedPeer::ScriptedPeer() : m_impl(std::make_unique<Impl>(*this)) {}

ScriptedPeer::~ScriptedPeer() = default;

std::uint16_t ScriptedPeer::port() const { return m_impl->acceptor.local_endpoint().port(); }

void ScriptedPeer::poll() {
    // A context that has run out of work stops, and runs no handlers until it is restarted.
    if (m_impl->io.stopped()) {
        m_impl->io.restart();
    }
    m_impl->io.poll();
}

void ScriptedPeer::onFrame(std::uint16_t id, Reply reply) { m_impl->script[id] = std::move(reply); }

void ScriptedPeer::sendFrame(std::uint16_t id, std::span<const std::uint8_t> payload) { sendRaw(frameBytes(id, payload)); }

void ScriptedPeer::sendRaw(std::span<const std::uint8_t> bytes) { m_impl->send(bytes); }

void ScriptedPeer::closeClient() {
    m_impl->closeWhenSent = true;
    // During a write, its completion handler does the closing; otherwise write() finds nothing
    // queued and closes at once.
    if (m_impl->inFlight.empty()) {
        m_impl->write();
    }
}

std::size_t ScriptedPeer::connectionCount() const { return m_impl->connections; }

bool ScriptedPeer::clientConnected() const { return m_impl->clientOpen; }

// Set when a read on the current connection fails; closing through closeClient() does not set it.
bool ScriptedPeer::clientClosed() const { return m_impl->clientEnded; }

const std::vector<PeerFrame>& ScriptedPeer::frames() const { return m_impl->frames; }

const std::vector<std::uint8_t>& ScriptedPeer::receivedBytes() const { return m_impl->received; }

} // namespace testsupport
