// The client's table of sockets by slot index (0 the login server, 1 the game server), the frame
// writer, and the one receive queue that both sockets fill in arrival order. The socket service
// derives from it and decodes the queue. A socket the client closes leaves nothing behind in the
// queue, so what a closed connection had sent never reaches the game after it (after quitting,
// say).
// What reaches the queue from the wire is always a body of at least a message id that is not a
// local socket event id; anything else is dropped with a warning, so a server cannot fake a
// connection change and the decoder never meets a body without an id.
// What one connection has waiting is bounded (MAX_QUEUED_ENTRIES, MAX_QUEUED_BYTES): the decoder
// takes one entry per call, and a peer that sends past the bound faster than that is cut off as
// a broken connection (SocketBase::breakOff, so the lost-connection path follows), with an error
// log and what it had queued dropped.
#pragma once

#include "tqfw/net/socket/SocketBase.h"

#include "platform/signal/Connection.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vexar {

class SocketLocator {
public:
    // A slot may be empty.
    using SocketTable = std::vector<std::unique_ptr<SocketBase>>;
    using Bytes = std::vector<std::uint8_t>;

    // One entry of the receive queue: a body from the wire or a local socket event, and the
    // slot of the socket it came from.
    struct QueuedEntry {
        std::uint32_t socket = 0;
        Bytes body;
    };

    // The largest body a frame can carry: its length field has 16 bits.
    static constexpr std::size_t MAX_BODY_LENGTH = 0xffff;
    // What one connection may have waiting in the receive queue: far more than any burst of a
    // server that waits for the client (a login's snapshot is a few hundred entries).
    static constexpr std::size_t MAX_QUEUED_ENTRIES = 4096;
    static constexpr std::size_t MAX_QUEUED_BYTES = 8u * 1024u * 1024u;
    // The room of handled bodies kept for later frames: enough for a login's burst of entries.
    static constexpr std::size_t MAX_SPARE_BYTES = 256u * 1024u;

    SocketLocator() = default;
    virtual ~SocketLocator();
    SocketLocator(const SocketLocator&) = delete;
    SocketLocator& operator=(const SocketLocator&) = delete;

    // Installs the table and queues what each socket of it receives.
    virtual void sockets(SocketTable table);

    // Leaves a connected socket alone; without a host, reconnects to the socket's last host and port.
    void connect(std::uint32_t index, const std::optional<std::string>& host = std::nullopt, std::int32_t port = 0);
    // Closes a connected socket with a log line; otherwise nothing. What it queued is dropped.
    void disconnect(std::uint32_t index);
    // Closes the socket without a log line. What it queued is dropped.
    void closeSocket(std::uint32_t index);
    bool isConnectedSocket(std::uint32_t index) const;
    // Frames the body and sends it. A body over MAX_BODY_LENGTH or an empty slot is refused with
    // an error log and false.
    bool sendBytes(std::uint32_t index, std::span<const std::uint8_t> body);
    // Sends the bytes unframed; no bytes, no action.
    void send(std::uint32_t index, std::span<const std::uint8_t> bytes);
    // The socket of the slot, or nullptr for an empty slot. An index beyond the table throws
    // std::out_of_range.
    SocketBase* getSocket(std::uint32_t index) const;
    // Runs the due notifications of every socket.
    void pollSockets();

protected:
    // Takes a body from the wire onto the receive queue, leaving a spare buffer in its place,
    // unless it is malformed or claims a local event id, or the socket's connection is past its
    // bound.
    void onDataRecv(std::uint32_t index, Bytes& body);
    // Appends an entry made by the client itself (a local socket event) behind what is queued.
    void queueEntry(QueuedEntry entry);
    // Takes the oldest entry off the queue; nothing when it is empty.
    std::optional<QueuedEntry> takeEntry();
    // Gives back the body of a taken entry once it is handled, so that a later frame is read
    // into its room.
    void recycle(Bytes&& body);
    const std::deque<QueuedEntry>& receiveQueue() const { return m_receiveQueue; }

private:
    // What one socket has waiting in the queue.
    struct QueuedLoad {
        std::size_t entries = 0;
        std::size_t bytes = 0;
    };

    SocketBase* socketOrLog(std::uint32_t index, const char* operation) const;
    void dropQueuedFrom(std::uint32_t index);
    bool fitsTheBound(std::uint32_t index, const Bytes& body) const;
    void cutOff(std::uint32_t index);
    // Each frame takes its socket's load twice; the table grows on a socket's first entry only.
    QueuedLoad& loadOf(std::uint32_t index) {
        return index < m_queuedLoads.size() ? m_queuedLoads[index] : grownLoadOf(index);
    }
    QueuedLoad& grownLoadOf(std::uint32_t index);

    SocketTable m_sockets;
    std::deque<QueuedEntry> m_receiveQueue;
    std::vector<QueuedLoad> m_queuedLoads;
    std::vector<Bytes> m_spareBodies;
    std::size_t m_spareBytes = 0;
};

} // namespace vexar
