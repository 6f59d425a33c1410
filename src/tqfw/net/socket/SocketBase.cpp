/*
 * Cuts the byte stream of a platform socket into frames, each a two-byte length followed by a
 * body, and passes the bodies to the data signal and the frame sink. The platform socket's other
 * notices are passed on as named signals carrying this socket's id. m_inFrame and m_expectedLength
 * remember a frame whose body has not fully arrived, so reading resumes at the right place at the
 * next data notice.
 */
#include "tqfw/net/socket/SocketBase.h"

#include "platform/log/Log.h"
#include "platform/net/TcpSocket.h"
#include "tqfw/net/socket/Enviroment.h"

namespace vexar {

SocketBase::SocketBase(std::uint32_t id, std::unique_ptr<platform::Socket> socket)
    : m_id(id), m_socket(socket ? std::move(socket) : std::make_unique<platform::TcpSocket>()) {
    m_socket->setEndian(Enviroment::getInstance().endian());
    // The named signals are created before the lookup of SIGNAL_DATA below and before the platform
    // socket can trigger one.
    for (const char* name : {SIGNAL_DATA, SIGNAL_CONNECT, SIGNAL_IO_ERROR, SIGNAL_SECURITY_ERROR, SIGNAL_CLOSE}) {
        initSignal(name);
    }
    m_dataSignal = &_signals.get(SIGNAL_DATA);
    listenToSocket();
}

SocketBase::~SocketBase() = default;

void SocketBase::listenToSocket() {
    m_socketListeners += m_socket->onConnect.add([this] { onSocketConnect(); });
    m_socketListeners += m_socket->onData.add([this] { onSocketData(); });
    m_socketListeners += m_socket->onClose.add([this] { onSocketClose(); });
    m_socketListeners += m_socket->onIOError.add([this] { onSocketIOError(); });
    m_socketListeners += m_socket->onSecurityError.add([this] { onSocketSecurityError(); });
}

void SocketBase::destroy() {
    removeAllSignalListeners();
    m_socketListeners.disconnectAll();
}

// Without a host, the last address is used again and the port argument is ignored.
void SocketBase::doConnect(const std::optional<std::string>& host, std::int32_t port) {
    if (host) {
        m_host = *host;
        m_port = port;
    }
    // A frame cut off by the end of the last connection is forgotten with its bytes.
    resetFrame();
    m_socket->connect(m_host, m_port);
    platform::logInfo("{SocketBase.connect}: connecting to " + address());
}

void SocketBase::close() {
    // Also stops an attempt in progress, so that a socket the client has let go never
    // connects later behind its back.
    m_socket->close();
    resetFrame();
}

// Ends a live connection so that listeners hear of it as a normal close: the handler is called
// directly after close(). When not connected it does nothing, so no SIGNAL_CLOSE is sent for a
// connection that is already gone.
void SocketBase::breakOff() {
    if (!connected()) {
        return;
    }
    close();
    onSocketClose();
}

bool SocketBase::connected() const { return m_socket->connected(); }

void SocketBase::send(std::span<const std::uint8_t> bytes) {
    if (!connected()) {
        platform::logInfo("{SocketBase.send}: you must connect to the server first");
        return;
    }
    m_socket->writeBytes(bytes);
    m_socket->flush();
}

void SocketBase::poll() { m_socket->poll(); }

// m_body is the buffer behind this reference and is refilled by the next frame, so its contents
// must not be relied on after the call.
void SocketBase::decode(std::vector<std::uint8_t>& body) {
    if (m_dataSignal->numListeners() > 0) {
        dispatchSignals(SIGNAL_DATA, body);
    }
    if (m_frameSink) {
        m_frameSink(body);
    }
}

// If the length says 5 and 3 body bytes are there, the header is consumed, m_inFrame stays set and
// the method returns; the next notice skips the header and reads all 5 once they are available.
// The connection is checked on each round because a receiver of a body may close it.
void SocketBase::onSocketData() {
    while (connected()) {
        if (!m_inFrame) {
            // A lone header byte stays in the socket until its second byte arrives.
            if (m_socket->bytesAvailable() < 2) {
                return;
            }
            m_expectedLength = m_socket->readUnsignedShort();
            m_inFrame = true;
            // A length of 0 goes on, since such a frame is already complete and yields an empty
            // body.
            if (m_socket->bytesAvailable() == 0 && m_expectedLength > 0) {
                return;
            }
        }
        const std::size_t available = m_socket->bytesAvailable();
        if (available < m_expectedLength) {
            if (platform::logIsOn()) {
                platform::logInfo("{SocketBase.onData}: package need" +
                                  std::to_string(m_expectedLength - available) + "bytes more");
            }
            return;
        }
        m_socket->readBytesInto(m_expectedLength, m_body);
        // Cleared before decode, so whatever a receiver does with the socket, such as
        // reconnecting, starts from a fresh header.
        resetFrame();
        decode(m_body);
        if (m_socket->bytesAvailable() == 0) {
            return;
        }
    }
}

void SocketBase::onSocketConnect() {
    platform::logInfo("{SocketBase.onConnect}: connected to the server " + address() + " successfully");
    dispatchSignals(SIGNAL_CONNECT, m_id);
}

void SocketBase::onSocketClose() {
    dispatchSignals(SIGNAL_CLOSE, m_id);
    platform::logWarning("{SocketBase.onClose}: the socket " + address() + " had been disconnected");
}

void SocketBase::onSocketIOError() {
    dispatchSignals(SIGNAL_IO_ERROR, m_id);
    platform::logError("{SocketBase.onIOError}: the socket " + address() + " throw IO_ERROR");
}

void SocketBase::onSocketSecurityError() {
    dispatchSignals(SIGNAL_SECURITY_ERROR, m_id);
    platform::logError("{SocketBase.onSecurityError}: the socket " + address() + " throw SECURITY_ERROR");
}

void SocketBase::resetFrame() {
    m_inFrame = false;
    m_expectedLength = 0;
}

std::string SocketBase::address() const { return m_host + ":" + std::to_string(m_port); }

} // namespace vexar
