/*
 * Cuts listeners off by clearing a flag in the slot they share with the signal; the signal erases
 * the slot itself later, so disconnecting during a dispatch is possible.
 */
#include "platform/signal/Connection.h"

namespace platform {

void Connection::disconnect() {
    if (auto slot = m_slot.lock()) {
        slot->connected = false;
    }
    m_slot.reset();
}

bool Connection::connected() const {
    auto slot = m_slot.lock();
    return slot && slot->connected;
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
        // The listener held so far is cut off first, or it would stay connected with no handle
        // here.
        m_connection.disconnect();
        m_connection = other.release();
    }
    return *this;
}

Connection ScopedConnection::release() {
    Connection released = m_connection;
    m_connection = Connection();
    return released;
}

ConnectionBag& ConnectionBag::operator+=(Connection connection) {
    // Dead handles go on each addition, so a long-lived bag does not grow with once-listeners that
    // already ran.
    std::erase_if(m_connections, [](const Connection& c) { return !c.connected(); });
    m_connections.push_back(connection);
    return *this;
}

void ConnectionBag::disconnectAll() {
    for (auto& connection : m_connections) {
        connection.disconnect();
    }
    m_connections.clear();
}

} // namespace platform
