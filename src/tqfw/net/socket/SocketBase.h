// One connection to a login or game server: it cuts the incoming byte stream into frame bodies
// (2-byte length, then the body) and offers the connection's notifications as named signals of
// ISignalDispatcher, each with one value: the body (std::vector<std::uint8_t>) for SIGNAL_DATA,
// the socket's id for the others. SocketLocator owns the two sockets of the client and queues
// what they receive. A close asked for by the client raises no SIGNAL_CLOSE; only the peer or
// the network does.
#pragma once

#include "platform/net/Socket.h"
#include "platform/signal/Connection.h"
#include "tqfw/signal/SignalDispatcher.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vexar {

class SocketBase : public SignalDispatcher {
public:
    static constexpr const char* SIGNAL_DATA = "socketData";
    static constexpr const char* SIGNAL_CONNECT = "connect";
    static constexpr const char* SIGNAL_CLOSE = "close";
    static constexpr const char* SIGNAL_IO_ERROR = "ioError";
    static constexpr const char* SIGNAL_SECURITY_ERROR = "securityError";

    // Without a socket given it makes a TCP one.
    explicit SocketBase(std::uint32_t id = 0, std::unique_ptr<platform::Socket> socket = nullptr);
    virtual ~SocketBase();
    SocketBase(const SocketBase&) = delete;
    SocketBase& operator=(const SocketBase&) = delete;

    // Removes every listener of the signals and stops listening to the connection.
    void destroy();

    void host(const std::string& host) { m_host = host; }
    const std::string& host() const { return m_host; }
    void port(std::int32_t port) { m_port = port; }
    std::int32_t port() const { return m_port; }
    std::uint32_t id() const { return m_id; }

    // With a host, connects there on the given port; without one, to the last host and port.
    void doConnect(const std::optional<std::string>& host = std::nullopt, std::int32_t port = 0);
    void connect(const std::string& host, std::int32_t port) { doConnect(host, port); }
    // Closes the connection, or gives up the attempt in progress; raises nothing.
    void close();
    // Ends a connection the client will not go on with (its peer broke the rules) as if the
    // network had broken it: closes it and raises SIGNAL_CLOSE. Nothing when not connected.
    void breakOff();
    bool connected() const;

    // Writes the bytes as they are and flushes; while not connected they are dropped with a log line.
    void send(std::span<const std::uint8_t> bytes);
    // Runs the connection's notifications that are due; the frame loop calls it.
    void poll();

    // Takes each complete frame body as it is cut, without a copy: the socket table's receive
    // queue, which takes the body's bytes and leaves in their place an empty buffer that the next
    // frame is read into. SIGNAL_DATA is still raised with a copy while it has listeners.
    using FrameSink = std::function<void(std::vector<std::uint8_t>& body)>;
    void setFrameSink(FrameSink sink) { m_frameSink = std::move(sink); }

protected:
    // Receives each complete frame body; hands it to the frame sink, or raises SIGNAL_DATA with it.
    virtual void decode(std::vector<std::uint8_t>& body);

private:
    void listenToSocket();
    void onSocketConnect();
    void onSocketData();
    void onSocketClose();
    void onSocketIOError();
    void onSocketSecurityError();
    void resetFrame();
    std::string address() const;

    std::uint32_t m_id;
    std::string m_host;
    std::int32_t m_port = 0;
    bool m_inFrame = false;
    std::uint16_t m_expectedLength = 0;
    std::unique_ptr<platform::Socket> m_socket;
    platform::ConnectionBag m_socketListeners;
    FrameSink m_frameSink;
    const platform::SignalTable::NamedSignal* m_dataSignal = nullptr;
    // The body being cut; its room is reused from frame to frame.
    std::vector<std::uint8_t> m_body;
};

} // namespace vexar
