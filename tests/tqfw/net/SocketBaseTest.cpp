/*
 * Drives SocketBase over a fake socket and checks how it turns a byte stream into frame bodies,
 * and connection changes into signals and log lines. The fixture gives the fake to the socket but
 * keeps a raw pointer to it: a test plays the peer through that pointer and reads the outcome from
 * the collected bodies, the captured log and the fake's own records. A frame is a two-byte length,
 * low byte first, and that many bytes of body; SIGNAL_DATA carries the body without the length.
 * Bytes count only after connect(), since an unconnected socket reads nothing.
 */
#include "tqfw/net/socket/SocketBase.h"

#include "support/FakeSocket.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"
#include "support/UncaughtErrorCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

using platform::LogLevel;
using testsupport::FakeSocket;
using testsupport::frameBytes;
using vexar::SocketBase;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Copies the bytes from from up to but not including to, which must not be greater than the size.
// As it is a copy, a temporary frame can be passed in.
Bytes slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

class SocketBaseTest : public ::testing::Test {
protected:
    SocketBaseTest() {
        auto owned = std::make_unique<FakeSocket>();
        fake = owned.get();
        socket = std::make_unique<SocketBase>(1, std::move(owned));
        // Added before any listener of a test, so it records a body first and still has it when a
        // later listener throws or closes the socket.
        socket->addSignalListener(SocketBase::SIGNAL_DATA,
                                  [this](const std::any& body) { bodies.push_back(std::any_cast<const Bytes&>(body)); });
    }

    // May be called again without a close between; the reader then starts over at a frame
    // boundary.
    void connect() {
        socket->connect("10.0.0.7", 8001);
        fake->acceptConnection();
    }

    std::vector<std::string> lines(std::string_view text) const {
        std::vector<std::string> found;
        for (const auto& line : log.lines()) {
            if (line.message.find(text) != std::string::npos) {
                found.push_back(line.message);
            }
        }
        return found;
    }

    testsupport::LogCapture log;
    // Owned by socket, so it must not be used once socket is gone.
    FakeSocket* fake = nullptr;
    std::unique_ptr<SocketBase> socket;
    std::vector<Bytes> bodies;
};

} // namespace

TEST_F(SocketBaseTest, FrameReaderCutsTheStreamWhateverThePieces) {
    const Bytes ping = frameBytes(0x1008);
    const Bytes time = frameBytes(0x5006, Bytes{0x08, 0xe8, 0x07});
    const Bytes empty{0x00, 0x00};
    // Two id bytes and 0xfffd of payload give a body of 0xffff bytes, the longest that the length
    // field can state.
    const Bytes big = frameBytes(0x1234, Bytes(0xfffd, 0x5a));
    struct Case {
        const char* name;
        std::vector<Bytes> pieces;
        std::vector<Bytes> bodies;
    };
    // ping is 4 bytes long and time 7, so the first piece of the first case has 12: two whole
    // frames and half of a header. The reader must hand out both bodies and keep the odd byte
    // until the next piece. A length of 0 is a frame of its own and raises the signal with an
    // empty body.
    const std::vector<Case> cases{
        {"two frames and the first byte of a third",
         {concat({ping, time, slice(ping, 0, 1)}), slice(ping, 1, 2), slice(ping, 2, 4)},
         {slice(ping, 2, 4), slice(time, 2, 7), slice(ping, 2, 4)}},
        {"header alone, body in pieces", {slice(time, 0, 2), slice(time, 2, 3), slice(time, 3, 5), slice(time, 5, 7)},
         {slice(time, 2, 7)}},
        {"length 0 before a frame", {concat({empty, ping})}, {Bytes{}, slice(ping, 2, 4)}},
        {"length 0 at the end of a piece", {empty, ping}, {Bytes{}, slice(ping, 2, 4)}},
        {"the largest frame", {slice(big, 0, 40000), slice(big, 40000, big.size())}, {slice(big, 2, big.size())}},
    };
    for (const auto& c : cases) {
        // All cases share one socket, so the bodies of the previous one have to go first.
        bodies.clear();
        connect();
        for (const auto& piece : c.pieces) {
            fake->deliver(piece);
        }
        EXPECT_EQ(bodies, c.bodies) << c.name;
        EXPECT_EQ(fake->bytesAvailable(), 0u) << c.name;
    }
}

TEST_F(SocketBaseTest, AThrowingDataHandlerEndsAloneAndTheNextFrameOfTheSameReadArrives) {
    testsupport::UncaughtErrorCapture errors;
    bool thrown = false;
    socket->addSignalListener(SocketBase::SIGNAL_DATA, [&](const std::any&) {
        // exchange returns the old value, so only the first call throws. The second frame then
        // shows that the reader went on, and the single captured message that the error was not
        // lost.
        if (!std::exchange(thrown, true)) {
            throw std::runtime_error("no handler for the body");
        }
    });
    connect();
    const Bytes ping = frameBytes(0x1008);
    fake->deliver(concat({ping, ping}));
    EXPECT_EQ(bodies.size(), 2u);
    EXPECT_EQ(errors.messages(), std::vector<std::string>{"no handler for the body"});
}

TEST_F(SocketBaseTest, FrameReaderCutsAStreamFedByteByByte) {
    connect();
    const Bytes stream = concat({frameBytes(0x1001, Bytes{1, 2, 3}), frameBytes(0x1002)});
    // Even the two length bytes arrive apart, so the reader cannot count on a complete header.
    for (const auto byte : stream) {
        fake->deliver(Bytes{byte});
    }
    EXPECT_EQ(bodies, (std::vector<Bytes>{{0x01, 0x10, 1, 2, 3}, {0x02, 0x10}}));
}

TEST_F(SocketBaseTest, AShortBodyLogsHowManyBytesAreMissingOnEachLaterPiece) {
    connect();
    // The body is 2 + 8 = 10 bytes. The first 3 of them leave 7 missing and the next 4 leave 3;
    // the last piece completes the body and logs nothing.
    const Bytes frame = frameBytes(0x1001, Bytes(8, 7));
    fake->deliver(slice(frame, 0, 2));
    EXPECT_TRUE(lines("package need").empty()) << "the header alone waits silently";
    fake->deliver(slice(frame, 2, 5));
    fake->deliver(slice(frame, 5, 9));
    EXPECT_TRUE(bodies.empty());
    fake->deliver(slice(frame, 9, frame.size()));
    EXPECT_EQ(lines("package need"), (std::vector<std::string>{"{SocketBase.onData}: package need7bytes more",
                                                               "{SocketBase.onData}: package need3bytes more"}));
    ASSERT_EQ(bodies.size(), 1u);
}

TEST_F(SocketBaseTest, ANewConnectionBeginsAtAFrameBoundary) {
    connect();
    // The header promises 5 bytes and only 2 arrive. A reader that kept this state would take the
    // first bytes of the next connection as the missing 3.
    fake->deliver(slice(frameBytes(0x1001, Bytes{1, 2, 3}), 0, 4));
    connect();
    fake->deliver(frameBytes(0x1002));
    EXPECT_EQ(bodies, (std::vector<Bytes>{{0x02, 0x10}}));
}

TEST_F(SocketBaseTest, NothingIsReadWhileTheSocketIsNotConnected) {
    fake->deliver(frameBytes(0x1002));
    EXPECT_TRUE(bodies.empty());
}

TEST_F(SocketBaseTest, AListenerClosingTheSocketStopsTheReader) {
    connect();
    // Both frames come in one read, so the reader has to look at the connection again after each
    // signal and not finish what it has already received.
    socket->addSignalListener(SocketBase::SIGNAL_DATA, [this](const std::any&) { socket->close(); });
    fake->deliver(concat({frameBytes(0x1001), frameBytes(0x1002)}));
    EXPECT_EQ(bodies.size(), 1u);
}

TEST_F(SocketBaseTest, ConnectionChangesRaiseTheirSignalWithTheIdAndLog) {
    struct Case {
        const char* signal;
        std::function<void(FakeSocket&)> happen;
        LogLevel level;
        const char* line;
    };
    const std::vector<Case> cases{
        {SocketBase::SIGNAL_CONNECT, [](FakeSocket& f) { f.acceptConnection(); }, LogLevel::Info,
         "{SocketBase.onConnect}: connected to the server 10.0.0.7:8001 successfully"},
        {SocketBase::SIGNAL_CLOSE, [](FakeSocket& f) { f.peerClose(); }, LogLevel::Warning,
         "{SocketBase.onClose}: the socket 10.0.0.7:8001 had been disconnected"},
        {SocketBase::SIGNAL_IO_ERROR, [](FakeSocket& f) { f.failConnection(false); }, LogLevel::Error,
         "{SocketBase.onIOError}: the socket 10.0.0.7:8001 throw IO_ERROR"},
        {SocketBase::SIGNAL_SECURITY_ERROR, [](FakeSocket& f) { f.failConnection(true); }, LogLevel::Error,
         "{SocketBase.onSecurityError}: the socket 10.0.0.7:8001 throw SECURITY_ERROR"},
    };
    for (const auto& c : cases) {
        socket->connect("10.0.0.7", 8001);
        // Drops the line that connect() has just logged, so that the count below covers only the
        // event itself.
        log.clear();
        std::vector<std::uint32_t> ids;
        // A count the log does not reach here, so a signal that never comes cannot pass for one
        // raised before the log line.
        std::size_t linesBeforeSignal = 99;
        auto connection = socket->addSignalListener(c.signal, [&](const std::any& id) {
            ids.push_back(std::any_cast<std::uint32_t>(id));
            linesBeforeSignal = log.lines().size();
        });
        c.happen(*fake);
        EXPECT_EQ(ids, std::vector<std::uint32_t>{1}) << c.signal;
        EXPECT_TRUE(log.contains(c.level, c.line)) << c.signal;
        // Only a successful connect logs before it signals; the other three signal first. Turning
        // one side into a string compares the text and not the pointers.
        const bool logFirst = std::string(c.signal) == SocketBase::SIGNAL_CONNECT;
        EXPECT_EQ(linesBeforeSignal, logFirst ? 1u : 0u) << c.signal << ": order of log line and signal";
        // The listener refers to locals of this round, so it must be gone before they are.
        connection.disconnect();
    }
}

TEST_F(SocketBaseTest, ACloseByTheClientRaisesNoSignal) {
    connect();
    int closes = 0;
    socket->addSignalListener(SocketBase::SIGNAL_CLOSE, [&](const std::any&) { ++closes; });
    socket->close();
    EXPECT_FALSE(socket->connected());
    // The connection really was closed; SIGNAL_CLOSE is kept for a close that comes from the other
    // side.
    EXPECT_EQ(fake->closeCalls(), 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(SocketBaseTest, DoConnectWithoutAHostReusesTheLastHostAndPort) {
    socket->doConnect("10.0.0.7", 8001);
    socket->doConnect();
    socket->connect("10.0.0.8", 9000);
    // All three calls reach the connection, even without a close between them. Request 1 is the
    // one made without a host.
    ASSERT_EQ(fake->connectRequests().size(), 3u);
    EXPECT_EQ(fake->connectRequests()[1].host, "10.0.0.7");
    EXPECT_EQ(fake->connectRequests()[1].port, 8001);
    EXPECT_EQ(socket->host(), "10.0.0.8");
    EXPECT_EQ(socket->port(), 9000);
    EXPECT_EQ(lines("{SocketBase.connect}: connecting to ").back(), "{SocketBase.connect}: connecting to 10.0.0.8:9000");
}

TEST_F(SocketBaseTest, SendWritesWhileConnectedAndOtherwiseDropsWithALogLine) {
    socket->send(Bytes{1, 2});
    EXPECT_TRUE(log.contains(LogLevel::Info, "{SocketBase.send}: you must connect to the server first"));
    connect();
    socket->send(Bytes{3, 4});
    // Only the second send is there: bytes sent while unconnected are dropped, not kept for later.
    EXPECT_EQ(fake->written(), (Bytes{3, 4}));
}

TEST_F(SocketBaseTest, PollRunsTheConnectionsNotifications) {
    socket->poll();
    socket->poll();
    EXPECT_EQ(fake->polls(), 2);
}

TEST_F(SocketBaseTest, NamedSignalsFollowTheDispatcherRules) {
    EXPECT_TRUE(socket->hasSignal(SocketBase::SIGNAL_CLOSE));
    EXPECT_FALSE(socket->hasSignalListener(SocketBase::SIGNAL_CLOSE));
    EXPECT_FALSE(socket->dispatchSignals(SocketBase::SIGNAL_CLOSE, 5)) << "no listener";

    // Listening does not create a signal. An unknown name gives back a connection that is not
    // connected, and initSignal() has to come first.
    EXPECT_FALSE(socket->addSignalListener("custom", [](const std::any&) {}).connected()) << "unknown name ignored";
    EXPECT_FALSE(socket->hasSignal("custom"));
    socket->initSignal("custom");
    std::vector<int> values;
    auto every = socket->addSignalListener("custom", [&](const std::any& v) { values.push_back(std::any_cast<int>(v)); });
    // The last argument makes this listener fire once: it adds 10 for the first dispatch and
    // nothing for the second. With every removed as well, nobody is left, so the third dispatch
    // returns false.
    socket->addSignalListener("custom", [&](const std::any& v) { values.push_back(10 * std::any_cast<int>(v)); }, true);
    EXPECT_TRUE(socket->dispatchSignals("custom", 1));
    EXPECT_TRUE(socket->dispatchSignals("custom", 2));
    socket->removeSignalListener("custom", every);
    EXPECT_FALSE(socket->dispatchSignals("custom", 3));
    EXPECT_EQ(values, (std::vector<int>{1, 10, 2}));
}

TEST_F(SocketBaseTest, DestroyCutsEveryListenerAndStopsListeningToTheConnection) {
    int connects = 0;
    socket->addSignalListener(SocketBase::SIGNAL_CONNECT, [&](const std::any&) { ++connects; });
    socket->destroy();
    // The fake still accepts and delivers after destroy(), but the socket no longer listens to it:
    // no signal, no body and no log line of the connect may follow.
    connect();
    fake->deliver(frameBytes(0x1001));
    EXPECT_EQ(connects, 0);
    EXPECT_TRUE(bodies.empty());
    EXPECT_FALSE(socket->hasSignalListener(SocketBase::SIGNAL_DATA));
    EXPECT_FALSE(log.containsAny("onConnect"));
}
