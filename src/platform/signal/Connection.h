// Handles to listeners of a Signal. A Connection disconnects on request; a ScopedConnection
// and a ConnectionBag disconnect when they go away, so an object that listens somewhere keeps
// its handles in one member and is cut off from everything it listened to when it dies.
#pragma once

#include <memory>
#include <vector>

namespace platform {

namespace detail {
struct SlotState {
    bool connected = true;
    bool once = false;
    virtual ~SlotState() = default;
};
} // namespace detail

class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotState> slot) : m_slot(std::move(slot)) {}

    // Safe to call more than once and after the signal is gone.
    void disconnect();
    bool connected() const;

private:
    std::weak_ptr<detail::SlotState> m_slot;
};

class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : m_connection(connection) {}
    ~ScopedConnection() { m_connection.disconnect(); }
    ScopedConnection(ScopedConnection&& other) noexcept : m_connection(other.release()) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    Connection release();
    void disconnect() { m_connection.disconnect(); }
    bool connected() const { return m_connection.connected(); }

private:
    Connection m_connection;
};

class ConnectionBag {
public:
    ConnectionBag() = default;
    ~ConnectionBag() { disconnectAll(); }
    ConnectionBag(ConnectionBag&&) = default;
    ConnectionBag& operator=(ConnectionBag&&) = default;
    ConnectionBag(const ConnectionBag&) = delete;
    ConnectionBag& operator=(const ConnectionBag&) = delete;

    ConnectionBag& operator+=(Connection connection);
    void disconnectAll();
    std::size_t size() const { return m_connections.size(); }

private:
    std::vector<Connection> m_connections;
};

} // namespace platform
