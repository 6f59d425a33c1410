/*
 * Plays the network's part for a socket: the test's calls change the connected state and raise the
 * signals.
 */
#include "support/FakeSocket.h"

namespace testsupport {

void FakeSocket::connect(const std::string& host, std::int32_t port) {
    m_connected = false;
    discardBuffers();
    m_requests.push_back({host, port});
}

void FakeSocket::close() {
    ++m_closeCalls;
    m_connected = false;
}

void FakeSocket::flush() {
    // The output is taken even when not connected, so bytes flushed too early are dropped and do
    // not turn up after a later connection.
    const auto output = takeOutput();
    if (m_connected) {
        m_written.insert(m_written.end(), output.begin(), output.end());
    }
}

void FakeSocket::acceptConnection() {
    // Set before the signal, so that handlers already see connected() as true and can flush.
    m_connected = true;
    onConnect.dispatch();
}

void FakeSocket::failConnection(bool refusedByPolicy) {
    m_connected = false;
    if (refusedByPolicy) {
        onSecurityError.dispatch();
    } else {
        onIOError.dispatch();
    }
}

void FakeSocket::deliver(const std::vector<std::uint8_t>& bytes) { receive(bytes); }

void FakeSocket::peerClose() {
    m_connected = false;
    onClose.dispatch();
}

} // namespace testsupport
