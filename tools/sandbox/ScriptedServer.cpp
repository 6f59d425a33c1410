/*
 * Accepts clients on the loopback address and gives each a Connection, which cuts the incoming
 * bytes into frames, has ScriptedReplies answer them and queues the replies for writing. listen()
 * opens the port, and serve() must follow before anyone is answered. Timed pushes have no asio
 * timer here: the owner asks nextPushDueMs() when to wake and calls sendDuePushes() then. No lock
 * guards the shared state, so these calls belong on the thread that runs the io_context.
 */
#include "sandbox/ScriptedServer.h"

#include "platform/time/Clock.h"
#include "sandbox/PushSchedule.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/ScriptedReplies.h"

#include <array>
#include <asio.hpp>
#include <deque>
#include <vector>

namespace vexar::sandbox {

using asio::ip::tcp;

namespace {

// A frame is a length, a message id and the payload, both numbers in two bytes, low byte first.
// The length counts the id but not itself: id 4097 with 3 bytes of payload goes out as 05 00 01 10
// and the payload, 7 bytes in all.
constexpr std::size_t kHeaderBytes = 2;
constexpr std::size_t kIdBytes = 2;
constexpr std::size_t kMaxBodyBytes = 0xFFFF;

// The caller makes sure that two bytes are there. The bytes 01 10 give 1 + 16 * 256 = 4097.
std::uint16_t littleEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// Bits above the sixteenth are dropped, so send() refuses a body longer than kMaxBodyBytes before
// it comes here.
void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// One client's connection: greets it, reads frames, answers them, keeps the timers of its timed
// pushes, writes everything in order.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // The peer's name is read from m_socket, as the parameter has been moved from by then; this
    // needs m_socket to be declared before m_peer. It is taken now because a closed socket no
    // longer tells its remote end.
    Connection(tcp::socket socket, std::string name, const ScriptedReplies& replies,
               const platform::MonotonicClock& clock, SandboxLog& log, Placeholders::Tallies& kept)
        : m_socket(std::move(socket)), m_name(std::move(name)), m_replies(replies), m_clock(clock),
          m_log(log), m_peer(peerOf(m_socket)), m_kept(kept), m_tallies(kept) {}

    // Not part of the constructor, since shared_from_this works only once a shared_ptr owns the
    // object. The greeting is queued before the first read, so it goes out ahead of any answer.
    void start() {
        // Each reply goes out at once: without this, a small push waits for the client's
        // acknowledgement of the reply before it (Nagle), which its next message brings.
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        m_log.write(m_name + ": connection from " + m_peer);
        handle(m_replies.connected(m_tallies));
        read();
    }

    void sendDuePushes() {
        for (const auto& push : m_schedule.takeDue(m_clock.nowMs())) {
            handle(m_replies.send(*push, m_tallies));
        }
    }

    std::optional<std::int64_t> nextPushDueMs() const { return m_schedule.nextDueMs(); }

    // Ends the connection and its timers.
    void close() {
        // A closed connection lives on until its cancelled handlers have run, and the server still
        // finds it meanwhile; with the schedule emptied it has no push due. Closing twice, after a
        // failed read and a failed write, does no harm as the error is ignored.
        m_schedule.clear();
        asio::error_code ignored;
        m_socket.close(ignored);
    }

private:
    // One read is pending at a time, and its handler holds the shared_ptr that keeps the
    // connection alive. The bytes are moved to m_unparsed before the next read fills m_buffer
    // again. The client's orderly end of stream arrives as an error too, and not reading again
    // lets go of the connection.
    void read() {
        m_socket.async_read_some(
            asio::buffer(m_buffer),
            [self = shared_from_this()](const asio::error_code& error, std::size_t count) {
                if (error) {
                    self->m_log.write(self->m_name + ": " + self->m_peer + " closed the connection");
                    self->close();
                    return;
                }
                self->m_unparsed.insert(self->m_unparsed.end(), self->m_buffer.begin(),
                                        self->m_buffer.begin() + static_cast<std::ptrdiff_t>(count));
                if (self->takeFrames()) {
                    self->read();
                }
            });
    }

    // Handles every whole frame received; false once the connection has been ended.
    bool takeFrames() {
        // TCP keeps no frame borders, so a read may bring half a frame or several. If 9 bytes are
        // held and the first frame takes 7, it is answered, the two left are the length of the
        // next, and they stay for the following read.
        std::size_t at = 0;
        while (m_unparsed.size() - at >= kHeaderBytes) {
            const std::size_t length = littleEndian(m_unparsed.data() + at);
            // The length must cover at least the id; 0 or 1 would make length - kIdBytes wrap
            // round below.
            if (length < kIdBytes) {
                m_log.write(m_name + ": a frame of " + std::to_string(length) + " bytes from " + m_peer +
                            " holds no message id; connection closed");
                close();
                return false;
            }
            if (m_unparsed.size() - at - kHeaderBytes < length) {
                break;
            }
            const std::uint8_t* body = m_unparsed.data() + at + kHeaderBytes;
            // The payload points into m_unparsed, which must not change while the answer is made;
            // the frames handled are therefore erased together after the loop.
            answer(littleEndian(body), std::span<const std::uint8_t>(body + kIdBytes, length - kIdBytes));
            at += kHeaderBytes + length;
        }
        m_unparsed.erase(m_unparsed.begin(), m_unparsed.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    void answer(std::uint16_t id, std::span<const std::uint8_t> payload) {
        auto answer = m_replies.answer(id, payload, m_tallies);
        // Logged before handle(), so that the request stands above its replies in the log.
        m_log.write(m_name + " <- " + answer.request + (answer.scripted ? "" : ", no reply script"));
        handle(std::move(answer));
    }

    void handle(ScriptedReplies::Answer answer) {
        // The scripts have already changed m_tallies when an answer gets here, whether from a
        // greeting, a request or a push, so this one call covers all three.
        keepTallies();
        for (const auto& problem : answer.problems) {
            m_log.write(m_name + ": not sent: " + problem);
        }
        for (const auto& note : answer.notes) {
            m_log.write(m_name + ": " + note);
        }
        for (const auto& reply : answer.replies) {
            send(reply);
        }
        for (auto& push : answer.timed) {
            m_schedule.start(std::move(push), m_clock.nowMs());
        }
    }

    // The kept tallies as this connection left them, for the server's next connections.
    void keepTallies() {
        for (const auto& [name, value] : m_tallies) {
            if (name.starts_with(Placeholders::KEPT_PREFIX)) {
                // The value is written over, not summed: among several open connections, the one
                // that handled an answer last decides it.
                m_kept[name] = value;
            }
        }
    }

    void send(const ScriptedReplies::Reply& reply) {
        const std::size_t bodyBytes = kIdBytes + reply.payload.size();
        const std::string described = std::to_string(reply.id) + (reply.text.empty() ? "" : " " + reply.text);
        // With two bytes for the id, a payload may have 65535 - 2 = 65533 bytes; a longer one
        // would not fit the length field and is left out with a log line.
        if (bodyBytes > kMaxBodyBytes) {
            m_log.write(m_name + ": not sent: " + std::to_string(reply.id) + " takes " +
                        std::to_string(bodyBytes) + " bytes, more than a frame holds");
            return;
        }
        std::vector<std::uint8_t> frame;
        appendLittleEndian(frame, bodyBytes);
        appendLittleEndian(frame, reply.id);
        frame.insert(frame.end(), reply.payload.begin(), reply.payload.end());
        m_log.write(m_name + " -> " + described);
        m_outgoing.push_back(std::move(frame));
        // The frame being written stays at the front until it is done, so a size of 1 means that
        // no write was running. Otherwise the handler in write() takes this frame in its turn; two
        // writes at once could mix their bytes.
        if (m_outgoing.size() == 1) {
            write();
        }
    }

    void write() {
        // The buffer is not copied by asio, so the frame must stay where it is until the handler
        // runs; adding to the back of a deque does not move its front.
        asio::async_write(m_socket, asio::buffer(m_outgoing.front()),
                          [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                              // The failed frame stays queued, so a later send() finds more than
                              // one frame and starts no new write on the closed socket.
                              if (error) {
                                  self->close();
                                  return;
                              }
                              self->m_outgoing.pop_front();
                              if (!self->m_outgoing.empty()) {
                                  self->write();
                              }
                          });
    }

    static std::string peerOf(const tcp::socket& socket) {
        asio::error_code error;
        const auto remote = socket.remote_endpoint(error);
        return error ? std::string("a client")
                     : remote.address().to_string() + ":" + std::to_string(remote.port());
    }

    tcp::socket m_socket;
    std::string m_name;
    const ScriptedReplies& m_replies;
    const platform::MonotonicClock& m_clock;
    SandboxLog& m_log;
    std::string m_peer;
    PushSchedule m_schedule;
    // The server's kept tallies, which this connection starts from and adds to.
    Placeholders::Tallies& m_kept;
    // What the scripts keep from one reply to the next on this connection ("$TALLY.name").
    Placeholders::Tallies m_tallies;
    // The most one read takes, not a limit on frames: the longest, 65537 bytes with its length,
    // needs at least five reads and gathers in m_unparsed.
    std::array<std::uint8_t, 16 * 1024> m_buffer{};
    std::vector<std::uint8_t> m_unparsed;
    std::deque<std::vector<std::uint8_t>> m_outgoing;
};

} // namespace

struct ScriptedServer::Impl {
    Impl(asio::io_context& io, std::string serverName, SandboxLog& serverLog)
        : acceptor(io), name(std::move(serverName)), log(serverLog) {}

    void accept() {
        acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            // Must return without touching the Impl: the destructor closes the acceptor, and the
            // pending accept then comes back with an error when the Impl may be gone. Any other
            // error also ends the accepting.
            if (error) {
                return;
            }
            auto connection = std::make_shared<Connection>(std::move(socket), name, *replies, *clock, log, kept);
            // Closed connections are dropped from the list only here, when a new one comes, which
            // keeps it from growing with every client ever served.
            std::erase_if(connections, [](const auto& held) { return held.expired(); });
            connections.push_back(connection);
            // From here on the pending read owns the connection; the list holds it only weakly.
            connection->start();
            accept();
        });
    }

    // The connections still open, for their timers.
    std::vector<std::shared_ptr<Connection>> open() const {
        // The strong pointers keep each connection alive while the caller works through them,
        // whatever happens to its handlers meanwhile.
        std::vector<std::shared_ptr<Connection>> live;
        for (const auto& held : connections) {
            if (auto connection = held.lock()) {
                live.push_back(std::move(connection));
            }
        }
        return live;
    }

    tcp::acceptor acceptor;
    std::string name;
    SandboxLog& log;
    const ScriptedReplies* replies = nullptr;
    const platform::MonotonicClock* clock = nullptr;
    // The tallies that outlive their connections (Placeholders::KEPT_PREFIX).
    Placeholders::Tallies kept;
    // Each connection is kept alive by its pending reads and writes; a closed one goes away.
    std::vector<std::weak_ptr<Connection>> connections;
};

ScriptedServer::ScriptedServer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

// Closing cancels what is pending, but the handlers run later, when the io_context next does. A
// cancelled read still writes its line, so the log must outlive them.
ScriptedServer::~ScriptedServer() {
    asio::error_code ignored;
    m_impl->acceptor.close(ignored);
    for (const auto& connection : m_impl->open()) {
        connection->close();
    }
}

// Each step runs only if the one before it succeeded, so failure keeps the first error for the
// message. Clients may connect as soon as this returns; they wait in the system's queue until
// serve() starts accepting.
std::unique_ptr<ScriptedServer> ScriptedServer::listen(asio::io_context& io, const std::string& name,
                                                       std::uint16_t port, SandboxLog& log,
                                                       std::string& error) {
    auto impl = std::make_unique<Impl>(io, name, log);
    asio::error_code failure;
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    impl->acceptor.open(endpoint.protocol(), failure);
    if (!failure) {
        // Lets a restarted server bind a fixed port again while connections of the last run still
        // linger in the system.
        impl->acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
    }
    if (!failure) {
        impl->acceptor.bind(endpoint, failure);
    }
    if (!failure) {
        impl->acceptor.listen(asio::socket_base::max_listen_connections, failure);
    }
    if (failure) {
        error = "the " + name + " server cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
                failure.message();
        return nullptr;
    }
    return std::unique_ptr<ScriptedServer>(new ScriptedServer(std::move(impl)));
}

// For a server opened with port 0 this is the port the system chose, known as soon as listen() has
// returned.
std::uint16_t ScriptedServer::port() const {
    asio::error_code ignored;
    return m_impl->acceptor.local_endpoint(ignored).port();
}

// Both arguments are kept by address and must outlive the server and its connections. Call it
// once, as each call starts a chain of accepts of its own.
void ScriptedServer::serve(const ScriptedReplies& replies, const platform::MonotonicClock& clock) {
    m_impl->replies = &replies;
    m_impl->clock = &clock;
    m_impl->accept();
}

void ScriptedServer::sendDuePushes() {
    for (const auto& connection : m_impl->open()) {
        connection->sendDuePushes();
    }
}

// The earliest due time over all open connections, on the clock given to serve(): with 500, none
// and 300 it is 300. Nothing when no push is waiting.
std::optional<std::int64_t> ScriptedServer::nextPushDueMs() const {
    std::optional<std::int64_t> next;
    for (const auto& connection : m_impl->open()) {
        const auto due = connection->nextPushDueMs();
        if (due && (!next || *due < *next)) {
            next = due;
        }
    }
    return next;
}

} // namespace vexar::sandbox
