#include "sandbox/ScriptedServer.h"

#include "sandbox/SandboxLog.h"
#include "sandbox/ScriptedReplies.h"

#include <array>
#include <asio.hpp>
#include <deque>
#include <vector>

namespace vexar::sandbox {

using asio::ip::tcp;

namespace {

constexpr std::size_t kHeaderBytes = 2;
constexpr std::size_t kIdBytes = 2;
constexpr std::size_t kMaxBodyBytes = 0xFFFF;

std::uint16_t littleEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// One client's connection: reads frames, answers them, writes the answers in order.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, std::string name, const ScriptedReplies& replies, SandboxLog& log)
        : m_socket(std::move(socket)), m_name(std::move(name)), m_replies(replies), m_log(log),
          m_peer(peerOf(m_socket)) {}

    void start() {
        m_log.write(m_name + ": connection from " + m_peer);
        read();
    }

private:
    void read() {
        m_socket.async_read_some(
            asio::buffer(m_buffer),
            [self = shared_from_this()](const asio::error_code& error, std::size_t count) {
                if (error) {
                    self->m_log.write(self->m_name + ": " + self->m_peer + " closed the connection");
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
        std::size_t at = 0;
        while (m_unparsed.size() - at >= kHeaderBytes) {
            const std::size_t length = littleEndian(m_unparsed.data() + at);
            if (length < kIdBytes) {
                m_log.write(m_name + ": a frame of " + std::to_string(length) + " bytes from " + m_peer +
                            " holds no message id; connection closed");
                asio::error_code ignored;
                m_socket.close(ignored);
                return false;
            }
            if (m_unparsed.size() - at - kHeaderBytes < length) {
                break;
            }
            const std::uint8_t* body = m_unparsed.data() + at + kHeaderBytes;
            answer(littleEndian(body), std::span<const std::uint8_t>(body + kIdBytes, length - kIdBytes));
            at += kHeaderBytes + length;
        }
        m_unparsed.erase(m_unparsed.begin(), m_unparsed.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    void answer(std::uint16_t id, std::span<const std::uint8_t> payload) {
        const auto answer = m_replies.answer(id, payload);
        m_log.write(m_name + " <- " + answer.request + (answer.scripted ? "" : ", no reply script"));
        for (const auto& problem : answer.problems) {
            m_log.write(m_name + ": not sent: " + problem);
        }
        for (const auto& reply : answer.replies) {
            send(reply);
        }
    }

    void send(const ScriptedReplies::Reply& reply) {
        const std::size_t bodyBytes = kIdBytes + reply.payload.size();
        const std::string described = std::to_string(reply.id) + (reply.text.empty() ? "" : " " + reply.text);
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
        if (m_outgoing.size() == 1) {
            write();
        }
    }

    void write() {
        asio::async_write(m_socket, asio::buffer(m_outgoing.front()),
                          [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                              if (error) {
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
    SandboxLog& m_log;
    std::string m_peer;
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
            if (error) {
                return;
            }
            std::make_shared<Connection>(std::move(socket), name, *replies, log)->start();
            accept();
        });
    }

    tcp::acceptor acceptor;
    std::string name;
    SandboxLog& log;
    const ScriptedReplies* replies = nullptr;
};

ScriptedServer::ScriptedServer(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

ScriptedServer::~ScriptedServer() {
    asio::error_code ignored;
    m_impl->acceptor.close(ignored);
}

std::unique_ptr<ScriptedServer> ScriptedServer::listen(asio::io_context& io, const std::string& name,
                                                       std::uint16_t port, SandboxLog& log,
                                                       std::string& error) {
    auto impl = std::make_unique<Impl>(io, name, log);
    asio::error_code failure;
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    impl->acceptor.open(endpoint.protocol(), failure);
    if (!failure) {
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

std::uint16_t ScriptedServer::port() const {
    asio::error_code ignored;
    return m_impl->acceptor.local_endpoint(ignored).port();
}

void ScriptedServer::serve(const ScriptedReplies& replies) {
    m_impl->replies = &replies;
    m_impl->accept();
}

} // namespace vexar::sandbox
