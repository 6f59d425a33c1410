/*
 * Runs one TCP connection on a private io_context that makes progress only inside poll(), so
 * completions and the events they dispatch happen within that call. connect() leads through
 * address parsing or the resolver to an asynchronous connect, and success starts a chain of reads
 * in which each completion begins the next. flush() collects output, written one batch at a time.
 * Closing, failing and connecting anew all pass through Impl::stop(), which silences the handlers
 * still pending.
 */
#include "platform/net/TcpSocket.h"

#include <asio.hpp>

#include <array>

namespace platform {

namespace {

// Connecting covers the name lookup as well as the TCP handshake.
enum class State { Closed, Connecting, Connected };

bool isPolicyRefusal(const asio::error_code& error) {
    return error == asio::error::access_denied || error == asio::error::no_permission;
}

} // namespace

struct TcpSocket::Impl {
    asio::io_context io;
    asio::ip::tcp::resolver resolver{io};
    asio::ip::tcp::socket socket{io};
    State state = State::Closed;
    // Every connect and close starts a new generation; completions of an older one are stale
    // and ignored, which is how a close by the client stays silent.
    std::uint64_t generation = 0;
    std::array<std::uint8_t, 16 * 1024> readBuffer{};
    // asio::buffer only refers to these bytes, so flush() appends to queued instead of here while
    // a write runs. Not being empty is also what marks a write as running.
    std::vector<std::uint8_t> inFlight;
    std::vector<std::uint8_t> queued;

    void stop() {
        ++generation;
        state = State::Closed;
        resolver.cancel();
        asio::error_code ignored;
        socket.close(ignored);
        inFlight.clear();
        queued.clear();
    }

    // Wraps a completion so that it runs only while its generation is current.
    template <typename Handler>
    auto current(Handler handler) {
        // The generation is copied when the operation starts and compared when it completes:
        // started under 3 and followed by a close, which makes it 4, the handler is dropped.
        return [this, expected = generation, handler = std::move(handler)](auto&&... args) mutable {
            if (expected == generation) {
                handler(std::forward<decltype(args)>(args)...);
            }
        };
    }
};

TcpSocket::TcpSocket() : m_impl(std::make_unique<Impl>()) {}

TcpSocket::~TcpSocket() = default;

void TcpSocket::connect(const std::string& host, std::int32_t port) {
    m_impl->stop();
    discardBuffers();
    m_impl->state = State::Connecting;
    if (host.empty() || port < 1 || port > 65535) {
        // Posted, so that the listener hears of the failure from a later poll() and not from
        // within connect().
        asio::post(m_impl->io, m_impl->current([this] { failAttempt(false); }));
        return;
    }
    startConnect(host, static_cast<std::uint16_t>(port));
}

void TcpSocket::startConnect(const std::string& host, std::uint16_t port) {
    asio::error_code notAnAddress;
    const auto address = asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) {
        // A numeric address needs no resolver, and so no wait on the resolver's thread.
        const std::array endpoints{asio::ip::tcp::endpoint(address, port)};
        connectTo(endpoints);
        return;
    }
    m_impl->resolver.async_resolve(
        host, std::to_string(port), asio::ip::tcp::resolver::numeric_service,
        m_impl->current([this](const asio::error_code& error, const asio::ip::tcp::resolver::results_type& results) {
            if (error) {
                failAttempt(false);
                return;
            }
            connectTo(results);
        }));
}

template <typename Endpoints>
void TcpSocket::connectTo(const Endpoints& endpoints) {
    asio::async_connect(m_impl->socket, endpoints,
                        m_impl->current([this](const asio::error_code& connectError, const auto&) {
                            if (connectError) {
                                failAttempt(isPolicyRefusal(connectError));
                                return;
                            }
                            // State and read come before the event, so a listener may write or
                            // close at once. A read started after the dispatch could act on a
                            // socket the listener had just closed.
                            m_impl->state = State::Connected;
                            // A request goes out at once: without this, one sent right after a
                            // request that has no answer waits for the server's delayed
                            // acknowledgement of that one (Nagle), 40 ms or more.
                            asio::error_code ignored;
                            m_impl->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                            startRead();
                            onConnect.dispatch();
                        }));
}

void TcpSocket::startRead() {
    m_impl->socket.async_read_some(
        asio::buffer(m_impl->readBuffer), m_impl->current([this](const asio::error_code& error, std::size_t count) {
            // The peer's orderly close arrives here too, as an end-of-file error.
            if (error) {
                loseConnection();
                return;
            }
            const auto generation = m_impl->generation;
            receive(std::span<const std::uint8_t>(m_impl->readBuffer.data(), count));
            // A data listener may have closed or reconnected the socket.
            if (generation == m_impl->generation) {
                startRead();
            }
        }));
}

void TcpSocket::flush() {
    // Taken before the state is checked, so output written while there is no connection is
    // discarded, not sent later.
    auto output = takeOutput();
    if (m_impl->state != State::Connected || output.empty()) {
        return;
    }
    m_impl->queued.insert(m_impl->queued.end(), output.begin(), output.end());
    if (m_impl->inFlight.empty()) {
        startWrite();
    }
}

void TcpSocket::startWrite() {
    m_impl->inFlight.swap(m_impl->queued);
    asio::async_write(m_impl->socket, asio::buffer(m_impl->inFlight),
                      m_impl->current([this](const asio::error_code& error, std::size_t) {
                          if (error) {
                              loseConnection();
                              return;
                          }
                          // Must be emptied before startWrite(), whose swap would otherwise put
                          // the sent bytes back into queued.
                          m_impl->inFlight.clear();
                          if (!m_impl->queued.empty()) {
                              startWrite();
                          }
                      }));
}

void TcpSocket::failAttempt(bool refusedByPolicy) {
    // Stopped before the dispatch, so that a listener may call connect() again without its new
    // attempt being cancelled here.
    m_impl->stop();
    if (refusedByPolicy) {
        onSecurityError.dispatch();
    } else {
        onIOError.dispatch();
    }
}

void TcpSocket::loseConnection() {
    m_impl->stop();
    onClose.dispatch();
}

void TcpSocket::close() { m_impl->stop(); }

bool TcpSocket::connected() const { return m_impl->state == State::Connected; }

void TcpSocket::poll() {
    // An io_context that runs out of work stops, and poll() would then run nothing until it is
    // restarted.
    if (m_impl->io.stopped()) {
        m_impl->io.restart();
    }
    m_impl->io.poll();
}

} // namespace platform
