/*
 * Carries traffic both ways between the socket table and its callers. Outgoing bodies get a 2-byte
 * length in front; incoming ones reach onDataRecv through the frame sink that sockets() installs,
 * are checked there, and wait in one queue that takeEntry empties from the front. The count of
 * entries and bytes per socket has to match that queue, so queueEntry, takeEntry and
 * dropQueuedFrom change both together. Handled buffers come back through recycle and are swapped
 * in for later frames.
 */
#include "tqfw/net/socket/SocketLocator.h"

#include "platform/log/Log.h"
#include "tqfw/net/socket/BaseProtocols.h"
#include "tqfw/net/socket/Enviroment.h"

#include <stdexcept>
#include <utility>

namespace vexar {

SocketLocator::~SocketLocator() = default;

void SocketLocator::sockets(SocketTable table) {
    m_sockets = std::move(table);
    for (std::uint32_t index = 0; index < m_sockets.size(); ++index) {
        if (m_sockets[index]) {
            // The sink holds a plain this pointer, which stays good because the table owns the
            // sockets and the locator can be neither copied nor moved. The captured index becomes
            // the socket number of each queued entry.
            m_sockets[index]->setFrameSink([this, index](Bytes& body) { onDataRecv(index, body); });
        }
    }
}

SocketBase* SocketLocator::getSocket(std::uint32_t index) const {
    if (index >= m_sockets.size()) {
        throw std::out_of_range("无法找到 socket 编号：" + std::to_string(index));
    }
    return m_sockets[index].get();
}

// An empty slot is logged and gives null, but an index beyond the table still throws from
// getSocket.
SocketBase* SocketLocator::socketOrLog(std::uint32_t index, const char* operation) const {
    SocketBase* socket = getSocket(index);
    if (!socket) {
        platform::logError(std::string("SocketLocator.") + operation + ": slot " + std::to_string(index) +
                           " holds no socket");
    }
    return socket;
}

void SocketLocator::connect(std::uint32_t index, const std::optional<std::string>& host, std::int32_t port) {
    SocketBase* socket = socketOrLog(index, "connect");
    if (socket && !socket->connected()) {
        socket->doConnect(host, port);
    }
}

void SocketLocator::disconnect(std::uint32_t index) {
    SocketBase* socket = socketOrLog(index, "disconnect");
    if (socket && socket->connected()) {
        platform::logInfo("The client is closing the socket " + std::to_string(index));
        socket->close();
        dropQueuedFrom(index);
    }
}

// Does not ask connected() first as disconnect does, so the close and the drop also run for a
// socket that is not connected.
void SocketLocator::closeSocket(std::uint32_t index) {
    if (SocketBase* socket = socketOrLog(index, "closeSocket")) {
        socket->close();
        dropQueuedFrom(index);
    }
}

void SocketLocator::dropQueuedFrom(std::uint32_t index) {
    std::erase_if(m_receiveQueue, [index](const QueuedEntry& entry) { return entry.socket == index; });
    // The load is zeroed along with the erased entries; otherwise fitsTheBound would go on
    // counting them against the next connection of this slot.
    loadOf(index) = {};
}

bool SocketLocator::isConnectedSocket(std::uint32_t index) const {
    const SocketBase* socket = getSocket(index);
    return socket && socket->connected();
}

bool SocketLocator::sendBytes(std::uint32_t index, std::span<const std::uint8_t> body) {
    // Must come before the cast below: 65535 still fits in the length field, while 65536 would be
    // written as 0.
    if (body.size() > MAX_BODY_LENGTH) {
        platform::logError("SocketLocator.sendBytes: a body of " + std::to_string(body.size()) +
                           " bytes does not fit in a frame; not sent");
        return false;
    }
    SocketBase* socket = socketOrLog(index, "sendBytes");
    if (!socket) {
        return false;
    }
    Bytes frame;
    frame.reserve(body.size() + 2);
    platform::appendUnsignedShort(frame, static_cast<std::uint16_t>(body.size()), Enviroment::getInstance().endian());
    frame.insert(frame.end(), body.begin(), body.end());
    socket->send(frame);
    // True means the frame was handed to the socket, not that it went out: a socket that is not
    // connected drops it.
    return true;
}

void SocketLocator::send(std::uint32_t index, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return;
    }
    if (SocketBase* socket = socketOrLog(index, "send")) {
        socket->send(bytes);
    }
}

void SocketLocator::pollSockets() {
    for (const auto& socket : m_sockets) {
        if (socket) {
            socket->poll();
        }
    }
}

void SocketLocator::onDataRecv(std::uint32_t index, Bytes& body) {
    // The id is read from the first two bytes, so a shorter body must not get past here.
    if (body.size() < 2) {
        platform::logWarning("SocketLocator: dropped a frame of " + std::to_string(body.size()) +
                             " bytes without a message id from socket " + std::to_string(index));
        return;
    }
    const std::uint16_t id = platform::decodeUnsignedShort(body.data(), Enviroment::getInstance().endian());
    if (id < BaseProtocols::MSG_COUNT) {
        platform::logWarning("SocketLocator: dropped a frame with the local event id " + std::to_string(id) +
                             " from socket " + std::to_string(index));
        return;
    }
    if (!fitsTheBound(index, body)) {
        cutOff(index);
        return;
    }
    Bytes spare;
    if (!m_spareBodies.empty()) {
        spare = std::move(m_spareBodies.back());
        m_spareBodies.pop_back();
        m_spareBytes -= spare.capacity();
    }
    // The exchange moves the full body into the entry and leaves the spare, or a new empty vector,
    // with the socket. The early returns above leave the body where it was.
    queueEntry({index, std::exchange(body, std::move(spare))});
}

void SocketLocator::recycle(Bytes&& body) {
    // Capacity is counted, not size, since that is the memory held. With 200 KiB kept, a 60 KiB
    // buffer would pass 256 KiB, so it is left with the caller.
    if (m_spareBytes + body.capacity() > MAX_SPARE_BYTES) {
        return;
    }
    body.clear();
    m_spareBytes += body.capacity();
    m_spareBodies.push_back(std::move(body));
}

// Counts the entry but does not test the bound; onDataRecv does that before it calls, so a local
// event is accepted even when the socket's load is full.
void SocketLocator::queueEntry(QueuedEntry entry) {
    QueuedLoad& load = loadOf(entry.socket);
    ++load.entries;
    load.bytes += entry.body.size();
    m_receiveQueue.push_back(std::move(entry));
}

std::optional<SocketLocator::QueuedEntry> SocketLocator::takeEntry() {
    if (m_receiveQueue.empty()) {
        return std::nullopt;
    }
    QueuedEntry entry = std::move(m_receiveQueue.front());
    m_receiveQueue.pop_front();
    QueuedLoad& load = loadOf(entry.socket);
    --load.entries;
    load.bytes -= entry.body.size();
    return entry;
}

bool SocketLocator::fitsTheBound(std::uint32_t index, const Bytes& body) const {
    const QueuedLoad load = index < m_queuedLoads.size() ? m_queuedLoads[index] : QueuedLoad{};
    // With 4095 entries waiting one more fits, with 4096 none does; the byte sum may reach exactly
    // 8 MiB.
    return load.entries < MAX_QUEUED_ENTRIES && load.bytes + body.size() <= MAX_QUEUED_BYTES;
}

void SocketLocator::cutOff(std::uint32_t index) {
    const QueuedLoad load = loadOf(index);
    platform::logError("SocketLocator: socket " + std::to_string(index) + " sent past its bound with " +
                       std::to_string(load.entries) + " entries and " + std::to_string(load.bytes) +
                       " bytes waiting; its connection is treated as broken");
    // Dropping comes before breakOff, which raises SIGNAL_CLOSE: an entry queued by a listener of
    // that signal would be erased if the drop came after it.
    dropQueuedFrom(index);
    if (SocketBase* socket = getSocket(index)) {
        socket->breakOff();
    }
}

// Call only with an index beyond the present size, as loadOf does, because a smaller one would
// shrink the table. Growing may move the loads, so references taken earlier no longer hold.
SocketLocator::QueuedLoad& SocketLocator::grownLoadOf(std::uint32_t index) {
    m_queuedLoads.resize(index + 1);
    return m_queuedLoads[index];
}

} // namespace vexar
