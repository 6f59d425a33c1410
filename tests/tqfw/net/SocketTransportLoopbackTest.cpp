// The transport over real TCP connections to scripted servers on loopback.
#include "QueueingLocator.h"
#include "tqfw/net/socket/SocketLocator.h"
#include "support/LogCapture.h"
#include "support/PollUntil.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <algorithm>

using testsupport::pollUntil;
using testsupport::ScriptedPeer;
using vexar::SocketBase;
using vexar::SocketLocator;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Connects slots 0 and 1 to one scripted server each. Both ends run in the test's own thread and
// move when they are polled, so a test waits through until() or settle() and never by sleeping
// alone.
class SocketTransportLoopbackTest : public ::testing::Test {
protected:
    SocketTransportLoopbackTest() {
        SocketLocator::SocketTable table;
        table.push_back(std::make_unique<SocketBase>(0));
        table.push_back(std::make_unique<SocketBase>(1));
        table.push_back(nullptr);
        locator.sockets(std::move(table));
        for (std::uint32_t index : {0u, 1u}) {
            for (const char* name : {SocketBase::SIGNAL_CONNECT, SocketBase::SIGNAL_CLOSE}) {
                locator.getSocket(index)->addSignalListener(name, [this, name](const std::any& id) {
                    // Notes the name and the socket id, as in "close 1", so a test can compare
                    // which signals came, how often and in what order.
                    signals.push_back(std::string(name) + " " + std::to_string(std::any_cast<std::uint32_t>(id)));
                });
            }
        }
    }

    bool until(const std::function<bool()>& done) {
        return pollUntil(done, [this] { pollAll(); });
    }

    void pollAll() {
        locator.pollSockets();
        loginServer.poll();
        gameServer.poll();
    }

    // Used where a test expects that nothing happens and so has no condition to wait for. The 200
    // rounds give a stray signal the chance to show up.
    void settle() {
        for (int i = 0; i < 200; ++i) {
            pollAll();
        }
    }

    // A failed ASSERT leaves this method but not the test that called it.
    void connectBoth() {
        locator.connect(0, "127.0.0.1", loginServer.port());
        locator.connect(1, "127.0.0.1", gameServer.port());
        ASSERT_TRUE(until([&] { return locator.isConnectedSocket(0) && locator.isConnectedSocket(1); }));
        // The two connections complete in either order.
        std::sort(signals.begin(), signals.end());
        ASSERT_EQ(signals, (std::vector<std::string>{"connect 0", "connect 1"}));
        // Tests that start from here see just the signals raised after connecting.
        signals.clear();
    }

    testsupport::LogCapture log;
    ScriptedPeer loginServer;
    ScriptedPeer gameServer;
    QueueingLocator locator;
    std::vector<std::string> signals;
};

} // namespace

TEST_F(SocketTransportLoopbackTest, ThePingLeavesAsFourBytes) {
    connectBoth();
    locator.sendBytes(1, Bytes{0x08, 0x10});
    ASSERT_TRUE(until([&] { return gameServer.frames().size() == 1; }));
    EXPECT_EQ(gameServer.receivedBytes(), (Bytes{0x02, 0x00, 0x08, 0x10}));
    // The body is the id alone, low byte first: 0x08 + 0x10 * 256 = 4104.
    EXPECT_EQ(gameServer.frames()[0].id, 4104);
}

TEST_F(SocketTransportLoopbackTest, AnswersOfBothServersQueueInArrivalOrder) {
    connectBoth();
    gameServer.onFrame(0x1066, [](ScriptedPeer& peer, const testsupport::PeerFrame&) {
        peer.sendFrame(0x1067, Bytes{0x08, 0x00});
        peer.sendFrame(0x5006, Bytes{0x08, 0x01});
    });
    loginServer.sendFrame(0x1203, Bytes{0x08, 0x02});
    // The login server's frame has to be queued before the game server is asked. Two connections
    // have no order between them, so without this wait the result could vary.
    ASSERT_TRUE(until([&] { return locator.queued().size() == 1; }));
    locator.sendBytes(1, Bytes{0x66, 0x10});
    ASSERT_TRUE(until([&] { return locator.queued().size() == 3; }));
    EXPECT_EQ(locator.queued(), (std::vector<Bytes>{{0x03, 0x12, 0x08, 0x02}, {0x67, 0x10, 0x08, 0x00}, {0x06, 0x50, 0x08, 0x01}}));
}

TEST_F(SocketTransportLoopbackTest, AServerCloseRaisesClosedOnceAfterEveryFrameBeforeIt) {
    connectBoth();
    gameServer.sendFrame(0x1010, Bytes{1});
    gameServer.sendFrame(0x1011, Bytes{2});
    std::size_t queuedAtClose = 0;
    // Reads the queue while the signal is being raised. A count of 2 shows that both frames were
    // queued before the close was announced, not merely by the end of the test.
    locator.getSocket(1)->addSignalListener(SocketBase::SIGNAL_CLOSE,
                                            [&](const std::any&) { queuedAtClose = locator.receiveQueue().size(); });
    gameServer.closeClient();
    ASSERT_TRUE(until([&] { return !locator.isConnectedSocket(1); }));
    // The first close has already ended the wait, so a second one would appear during these polls.
    settle();
    EXPECT_EQ(signals, std::vector<std::string>{"close 1"});
    EXPECT_EQ(queuedAtClose, 2u);
}

TEST_F(SocketTransportLoopbackTest, AClientCloseRaisesNothing) {
    connectBoth();
    locator.disconnect(1);
    locator.closeSocket(0);
    // Waits until both servers have seen the end of their connection, so the check for signals
    // comes after the closes have taken full effect. One slot uses disconnect and the other
    // closeSocket, since neither may raise a signal.
    ASSERT_TRUE(until([&] { return gameServer.clientClosed() && loginServer.clientClosed(); }));
    settle();
    EXPECT_TRUE(signals.empty());
}

TEST_F(SocketTransportLoopbackTest, ConnectWithoutAnAddressReconnectsTheGameSocketToItsLastServer) {
    connectBoth();
    locator.disconnect(1);
    locator.connect(1);
    // The count of 2 proves that a new connection reached the same server, and the frame sent next
    // proves that it carries data.
    ASSERT_TRUE(until([&] { return gameServer.connectionCount() == 2 && locator.isConnectedSocket(1); }));
    locator.sendBytes(1, Bytes{0x08, 0x10});
    ASSERT_TRUE(until([&] { return gameServer.frames().size() == 1; }));
}

TEST_F(SocketTransportLoopbackTest, ASocketClosedWhileConnectingNeverConnectsLater) {
    locator.connect(1, "127.0.0.1", gameServer.port());
    // No poll has run since connect, so the attempt is still pending from the client's point of
    // view.
    locator.closeSocket(1);
    settle();
    EXPECT_TRUE(signals.empty());
    EXPECT_FALSE(locator.isConnectedSocket(1));
}

// Turns as the message tests drive them: the client asks, the server answers with two frames,
// and a few polls follow without any waiting. Both answers are there after their own turn's
// polls: a client that has just written delays its acknowledgement, so a peer with Nagle's
// delay held the second small frame back until after the test had looked.
TEST_F(SocketTransportLoopbackTest, AnswersSentInTurnsArriveWithinTheirTurnWithoutWaiting) {
    connectBoth();
    const auto polls = [this] {
        // A fixed number of rounds without waiting. Using until() here would hide a delayed
        // answer, which is what this test is meant to notice.
        for (int poll = 0; poll < 8; ++poll) {
            pollAll();
        }
    };
    for (std::uint8_t turn = 1; turn <= 5; ++turn) {
        locator.sendBytes(1, Bytes{0x08, 0x10});
        polls();
        gameServer.sendFrame(0x1010, Bytes{turn});
        gameServer.sendFrame(0x1011, Bytes{turn});
        polls();
        // Nothing is taken from the queue, so it grows by two each turn: after turn 3 it must hold
        // 6 entries. A late frame leaves the count short in its own turn.
        ASSERT_EQ(locator.queued().size(), 2u * turn) << "turn " << int{turn};
        EXPECT_EQ(locator.queued().back(), (Bytes{0x11, 0x10, turn}));
    }
}
