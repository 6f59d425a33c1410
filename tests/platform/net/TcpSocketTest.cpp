/*
 * Runs a real TCP socket against a scripted peer over the loopback address, both on the test's own
 * thread. Neither end moves unless it is polled, so tests start an action, poll both ends until a
 * condition holds, and then compare notification counts and bytes. Where something must not
 * happen, they poll a while longer before checking. The counters are attached before any connect,
 * so they see a socket's whole life.
 */
#include "platform/net/TcpSocket.h"
#include "support/PollUntil.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <asio.hpp>

#include <numeric>
#include <string>

using platform::TcpSocket;
using testsupport::pollUntil;
using testsupport::ScriptedPeer;

namespace {

// Counts every notification of a socket.
struct Notifications {
    int connects = 0;
    int data = 0;
    int closes = 0;
    int ioErrors = 0;
    int securityErrors = 0;

    // The listeners capture this, so the object has to stay where it was built, which is why the
    // fixture constructs it in place.
    explicit Notifications(platform::Socket& socket) {
        socket.onConnect.add([this] { ++connects; });
        socket.onData.add([this] { ++data; });
        socket.onClose.add([this] { ++closes; });
        socket.onIOError.add([this] { ++ioErrors; });
        socket.onSecurityError.add([this] { ++securityErrors; });
    }
    // Comparing the total with the count of one kind shows that no other kind was raised.
    int total() const { return connects + data + closes + ioErrors + securityErrors; }
};

class TcpSocketTest : public ::testing::Test {
protected:
    // Polls the socket and the peer in turn, since a handshake or a transfer needs both to make
    // progress. Callers assert the result, as the condition may not come true.
    bool until(const std::function<bool()>& done) {
        return pollUntil(done, [this] {
            socket.poll();
            peer.poll();
        });
    }

    void connectToPeer() {
        socket.connect("127.0.0.1", peer.port());
        // Waits for both sides, because one end can see the connection before the other does.
        ASSERT_TRUE(until([&] { return socket.connected() && peer.clientConnected(); }));
    }

    // Polls both ends a while longer so that a notification that should not come has its chance.
    void settle() {
        for (int i = 0; i < 200; ++i) {
            socket.poll();
            peer.poll();
        }
    }

    ScriptedPeer peer;
    TcpSocket socket;
    // Needs the socket to exist already, so it is declared after it.
    Notifications seen{socket};
};

// Binding to port 0 lets the system choose a free port. The acceptor closes on return, which
// leaves a port number that nobody listens on.
std::uint16_t closedPort() {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

} // namespace

TEST_F(TcpSocketTest, ConnectRaisesConnectedOnceByAddressAndByName) {
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        // The second round connects while the first connection is still up, so the count is
        // compared with its value before the round.
        const int before = seen.connects;
        socket.connect(host, peer.port());
        EXPECT_FALSE(socket.connected()) << "connected before any poll";
        ASSERT_TRUE(until([&] { return seen.connects == before + 1; })) << host;
        EXPECT_TRUE(socket.connected());
    }
    settle();
    EXPECT_EQ(seen.connects, 2);
    // Equal to the number of connects, so replacing the first connection raised no close.
    EXPECT_EQ(seen.total(), 2);
}

TEST_F(TcpSocketTest, ReceivedBytesArriveInOrderWithDataNotifications) {
    connectToPeer();
    const std::vector<std::uint8_t> first{1, 2, 3};
    const std::vector<std::uint8_t> second{4, 5};
    peer.sendRaw(first);
    peer.sendRaw(second);
    ASSERT_TRUE(until([&] { return socket.bytesAvailable() == 5; }));
    // TCP keeps the order of bytes but not the bounds of sends, so the two sends may arrive as one
    // notification or several.
    EXPECT_GE(seen.data, 1);
    EXPECT_EQ(socket.readBytes(5), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
}

TEST_F(TcpSocketTest, FlushSendsEverythingWrittenIncludingLargeBursts) {
    connectToPeer();
    // One mebibyte, filled by a byte counter that wraps from 255 to 0. The single bytes 0xaa and
    // 0xbb sent before and after it show that separate flushes keep their order.
    std::vector<std::uint8_t> big(1 << 20);
    std::iota(big.begin(), big.end(), std::uint8_t{0});
    socket.writeBytes(std::vector<std::uint8_t>{0xaa});
    socket.flush();
    socket.writeBytes(big);
    socket.flush();
    socket.writeBytes(std::vector<std::uint8_t>{0xbb});
    socket.flush();
    // The two extra bytes are the markers, so the block starts at index 1 of what the peer got.
    ASSERT_TRUE(until([&] { return peer.receivedBytes().size() == big.size() + 2; }));
    const auto& got = peer.receivedBytes();
    EXPECT_EQ(got.front(), 0xaa);
    EXPECT_EQ(got.back(), 0xbb);
    EXPECT_TRUE(std::equal(big.begin(), big.end(), got.begin() + 1));
}

TEST_F(TcpSocketTest, BytesWrittenWhileNotConnectedAreNeverSent) {
    // Flushed without a connection, these bytes are dropped. If they were kept, the peer would
    // receive 1, 2, 3 and not just 3.
    socket.writeBytes(std::vector<std::uint8_t>{1, 2});
    socket.flush();
    connectToPeer();
    socket.writeBytes(std::vector<std::uint8_t>{3});
    socket.flush();
    ASSERT_TRUE(until([&] { return !peer.receivedBytes().empty(); }));
    settle();
    EXPECT_EQ(peer.receivedBytes(), (std::vector<std::uint8_t>{3}));
}

TEST_F(TcpSocketTest, CloseByThePeerRaisesClosedOnceAfterTheLastData) {
    connectToPeer();
    std::vector<int> order;
    // Data is noted as 1 and close as 0. The number of 1s may vary, but a 0 has to come last.
    socket.onData.add([&] { order.push_back(1); });
    socket.onClose.add([&] { order.push_back(0); });
    peer.sendRaw(std::vector<std::uint8_t>{9, 9});
    peer.closeClient();
    ASSERT_TRUE(until([&] { return seen.closes == 1; }));
    settle();
    EXPECT_EQ(seen.closes, 1);
    EXPECT_FALSE(socket.connected());
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), 0);
    EXPECT_EQ(socket.bytesAvailable(), 2u) << "bytes that arrived before the close stay readable";
}

TEST_F(TcpSocketTest, CloseByTheClientRaisesNothingAndThePeerSeesTheEnd) {
    connectToPeer();
    // This byte may be on its way when the socket closes, and it must not raise a data
    // notification afterwards.
    peer.sendRaw(std::vector<std::uint8_t>{1});
    socket.close();
    ASSERT_TRUE(until([&] { return peer.clientClosed(); }));
    settle();
    EXPECT_FALSE(socket.connected());
    EXPECT_EQ(seen.total(), 1) << "only the connect notification";
}

TEST_F(TcpSocketTest, AnAttemptGivenUpRaisesNothing) {
    socket.connect("127.0.0.1", peer.port());
    // Closed before the first poll, so the attempt has had no chance to report success or failure.
    socket.close();
    settle();
    EXPECT_EQ(seen.total(), 0);
    EXPECT_FALSE(socket.connected());
}

TEST_F(TcpSocketTest, ConnectAgainReplacesTheConnectionSilently) {
    connectToPeer();
    peer.sendRaw(std::vector<std::uint8_t>{1, 2, 3});
    ASSERT_TRUE(until([&] { return socket.bytesAvailable() == 3; }));
    socket.connect("127.0.0.1", peer.port());
    // Unread bytes of the old connection are dropped inside connect itself, before any poll.
    EXPECT_EQ(socket.bytesAvailable(), 0u);
    // The peer's count has to reach 2, because connected() alone could not tell the new connection
    // from the old.
    ASSERT_TRUE(until([&] { return peer.connectionCount() == 2 && socket.connected(); }));
    settle();
    EXPECT_EQ(seen.connects, 2);
    EXPECT_EQ(seen.closes, 0);
}

TEST_F(TcpSocketTest, FailedAttemptsRaiseAnIOError) {
    struct Case {
        std::string host;
        std::int32_t port;
    };
    // One port that refuses, then targets that cannot be dialled: port 0, 70000 (above 65535), -1
    // and an empty host. The port is a signed 32-bit number, so such values reach connect and fail
    // there like a refused attempt.
    for (const auto& [host, port] : {Case{"127.0.0.1", closedPort()}, Case{"127.0.0.1", 0}, Case{"127.0.0.1", 70000},
                                     Case{"127.0.0.1", -1}, Case{"", 4000}}) {
        const int before = seen.ioErrors;
        socket.connect(host, port);
        // Each error is awaited before the next connect, since a new attempt silently replaces one
        // in progress.
        ASSERT_TRUE(until([&] { return seen.ioErrors == before + 1; })) << host << ":" << port;
        EXPECT_FALSE(socket.connected());
    }
    settle();
    EXPECT_EQ(seen.connects, 0);
    EXPECT_EQ(seen.total(), 5);
}

TEST_F(TcpSocketTest, AListenerMayCloseTheSocketInsideItsDataNotification) {
    connectToPeer();
    // The socket has to survive being closed while it is still raising its own notification.
    socket.onData.add([&] { socket.close(); });
    peer.sendRaw(std::vector<std::uint8_t>{1});
    ASSERT_TRUE(until([&] { return seen.data == 1; }));
    // Sent towards a socket that is already closed, so the data count stays at 1. The close count
    // stays at 0 because closing from this side is silent.
    peer.sendRaw(std::vector<std::uint8_t>{2});
    ASSERT_TRUE(until([&] { return peer.clientClosed(); }));
    settle();
    EXPECT_EQ(seen.data, 1);
    EXPECT_EQ(seen.closes, 0);
}
