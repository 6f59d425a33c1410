/*
 * Puts a socket locator through connecting, closing, sending and receiving on hand-driven sockets.
 * The fixture passes the sockets to the locator inside a table and keeps raw pointers to them, so
 * a test plays the server through fakes and reads the outcome from locator and log. What sendBytes
 * sends gets a two-byte length and shows up in written(); what deliver() brings in is cut into
 * frames and shows up in queued() without that length. A slot has to be opened before data can
 * flow through it.
 */
#include "QueueingLocator.h"
#include "tqfw/net/socket/SocketLocator.h"
#include "platform/signal/Connection.h"
#include "support/FakeSocket.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::LogLevel;
using testsupport::FakeSocket;
using testsupport::frameBytes;
using vexar::SocketBase;
using vexar::SocketLocator;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A locator with the client's table: slot 0 and slot 1 on hand-driven sockets, slot 2 empty.
class SocketLocatorTest : public ::testing::Test {
protected:
    SocketLocatorTest() {
        SocketLocator::SocketTable table;
        for (std::uint32_t id : {0u, 1u}) {
            auto socket = std::make_unique<FakeSocket>();
            // The pointer is noted before the move, because ownership goes to the SocketBase and
            // then with the table to the locator. It is valid only while the locator keeps that
            // table.
            fakes.push_back(socket.get());
            table.push_back(std::make_unique<SocketBase>(id, std::move(socket)));
        }
        table.push_back(nullptr);
        locator.sockets(std::move(table));
    }

    // The port is 4000 plus the index, so slot 1 asks for 4001, the port the reconnect test
    // expects. Slot 2 has no entry in fakes and can't be opened here.
    void open(std::uint32_t index) {
        locator.connect(index, "127.0.0.1", 4000 + static_cast<std::int32_t>(index));
        fakes[index]->acceptConnection();
    }

    testsupport::LogCapture log;
    QueueingLocator locator;
    std::vector<FakeSocket*> fakes;
};

} // namespace

TEST_F(SocketLocatorTest, GetSocketGivesTheSlotsSocketNoneForSlotTwoAndThrowsBeyondTheTable) {
    EXPECT_EQ(locator.getSocket(0)->id(), 0u);
    EXPECT_EQ(locator.getSocket(1)->id(), 1u);
    EXPECT_EQ(locator.getSocket(2), nullptr);
    // Caught by hand because the text has to match as well as the type. Index 3 equals the table's
    // size, so it is the first one out of range, while the empty slot 2 is a valid index.
    try {
        locator.getSocket(3);
        FAIL() << "index 3 must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "无法找到 socket 编号：3");
    }
    EXPECT_THROW(locator.isConnectedSocket(7), std::out_of_range);
}

TEST_F(SocketLocatorTest, ConnectLeavesAConnectedSocketAloneAndReconnectsToTheLastAddress) {
    open(1);
    locator.connect(1, "10.1.1.1", 1);
    EXPECT_EQ(fakes[1]->connectRequests().size(), 1u) << "a connected socket is left alone";
    fakes[1]->peerClose();
    locator.connect(1);
    ASSERT_EQ(fakes[1]->connectRequests().size(), 2u);
    EXPECT_EQ(fakes[1]->connectRequests()[1].host, "127.0.0.1");
    EXPECT_EQ(fakes[1]->connectRequests()[1].port, 4001);
}

TEST_F(SocketLocatorTest, DisconnectLogsOnlyWhenItClosesAConnectedSocket) {
    // Slot 1 was never connected, so there is nothing to close and nothing to report.
    locator.disconnect(1);
    EXPECT_FALSE(log.containsAny("closing"));
    EXPECT_EQ(fakes[1]->closeCalls(), 0);
    open(1);
    EXPECT_TRUE(locator.isConnectedSocket(1));
    locator.disconnect(1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "The client is closing the socket 1"));
    EXPECT_FALSE(locator.isConnectedSocket(1));
}

TEST_F(SocketLocatorTest, CloseSocketClosesWithoutALogLine) {
    open(0);
    locator.closeSocket(0);
    EXPECT_FALSE(locator.isConnectedSocket(0));
    EXPECT_FALSE(log.containsAny("closing"));
}

TEST_F(SocketLocatorTest, EmptySlotIsLoggedNotDereferenced) {
    locator.connect(2, "127.0.0.1", 1);
    locator.disconnect(2);
    locator.closeSocket(2);
    EXPECT_FALSE(locator.isConnectedSocket(2));
    EXPECT_FALSE(locator.sendBytes(2, Bytes{1, 2}));
    // Five calls reach the empty slot but four errors are expected, so they don't log one each.
    EXPECT_EQ(log.count(LogLevel::Error), 4u);
}

TEST_F(SocketLocatorTest, SendBytesFramesTheBodyWithItsLittleEndianLength) {
    open(1);
    EXPECT_TRUE(locator.sendBytes(1, Bytes{0x08, 0x10}));
    EXPECT_EQ(fakes[1]->written(), (Bytes{0x02, 0x00, 0x08, 0x10}));

    const Bytes largest(SocketLocator::MAX_BODY_LENGTH, 0x11);
    EXPECT_TRUE(locator.sendBytes(1, largest));
    const Bytes& written = fakes[1]->written();
    // written() still holds the four bytes of the first frame, so the second length sits at 4 and
    // 5. Both bytes are 0xff because 65535 is the largest number two bytes can hold.
    ASSERT_EQ(written.size(), 4u + 2u + largest.size());
    EXPECT_EQ(written[4], 0xff);
    EXPECT_EQ(written[5], 0xff);
}

TEST_F(SocketLocatorTest, SendBytesRefusesABodyTooLongForAFrame) {
    open(1);
    // A body of 65536 bytes has a length that no longer fits the prefix. It has to be refused
    // before the first byte is written, or the receiver would lose track of where frames begin.
    EXPECT_FALSE(locator.sendBytes(1, Bytes(SocketLocator::MAX_BODY_LENGTH + 1, 0)));
    EXPECT_TRUE(fakes[1]->written().empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "65536 bytes"));
}

TEST_F(SocketLocatorTest, SendHandsBytesOnUnframed) {
    open(0);
    locator.send(0, Bytes{});
    locator.send(0, Bytes{5, 6});
    EXPECT_EQ(fakes[0]->written(), (Bytes{5, 6}));
}

TEST_F(SocketLocatorTest, BodiesOfBothSocketsQueueInArrivalOrder) {
    open(0);
    open(1);
    fakes[1]->deliver(frameBytes(0x1010, Bytes{1}));
    fakes[0]->deliver(frameBytes(0x1004, Bytes{2}));
    fakes[1]->deliver(frameBytes(0x5006));
    // Entries keep the message id, low byte first, so 0x1004 reads 04 10. The last frame has no
    // payload and its entry is the bare id.
    EXPECT_EQ(locator.queued(), (std::vector<Bytes>{{0x10, 0x10, 1}, {0x04, 0x10, 2}, {0x06, 0x50}}));
}

TEST_F(SocketLocatorTest, ASocketTheClientClosesLeavesNothingInTheQueue) {
    for (const bool quietly : {false, true}) {
        open(0);
        open(1);
        // The frames of socket 1 lie on both sides of the one from socket 0, so dropping them must
        // pick entries by socket and not cut off one end of the queue.
        fakes[1]->deliver(frameBytes(0x1010, Bytes{1}));
        fakes[0]->deliver(frameBytes(0x1004, Bytes{2}));
        fakes[1]->deliver(frameBytes(0x1011, Bytes{3}));
        if (quietly) {
            locator.closeSocket(1);
        } else {
            locator.disconnect(1);
        }
        EXPECT_EQ(locator.queued(), (std::vector<Bytes>{{0x04, 0x10, 2}})) << (quietly ? "closeSocket" : "disconnect");
        locator.closeSocket(0);
        EXPECT_TRUE(locator.queued().empty());
    }
}

TEST_F(SocketLocatorTest, FramesWithoutAMessageIdOrWithALocalEventIdAreDroppedWithAWarning) {
    open(1);
    struct Case {
        Bytes frame;
        const char* warning;
    };
    // A body needs at least two bytes to hold an id, so lengths 0 and 1 are refused before an id
    // is looked at. Ids 0 to 3 are refused with or without a payload.
    const std::vector<Case> dropped{
        {{0x00, 0x00}, "dropped a frame of 0 bytes"},
        {{0x01, 0x00, 0x07}, "dropped a frame of 1 bytes"},
        {frameBytes(0, Bytes{1}), "local event id 0"},
        {frameBytes(1, Bytes{1}), "local event id 1"},
        {frameBytes(2), "local event id 2"},
        {frameBytes(3, Bytes{1}), "local event id 3"},
    };
    for (const auto& c : dropped) {
        // Cleared so that a warning from an earlier case can't satisfy this one.
        log.clear();
        fakes[1]->deliver(c.frame);
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.warning)) << c.warning;
    }
    EXPECT_TRUE(locator.queued().empty());
    fakes[1]->deliver(frameBytes(4));
    EXPECT_EQ(locator.queued(), (std::vector<Bytes>{{0x04, 0x00}})) << "4 is the first id that is not a local event";
}

TEST_F(SocketLocatorTest, ReplacingTheTableStopsQueueingFromTheOldSockets) {
    open(1);
    auto kept = std::make_unique<FakeSocket>();
    FakeSocket* fresh = kept.get();
    SocketLocator::SocketTable table;
    table.push_back(std::make_unique<SocketBase>(0, std::move(kept)));
    // The old sockets go with the old table; only the new one is heard.
    locator.sockets(std::move(table));
    // The pointers in fakes must not be used from here on.
    locator.connect(0, "127.0.0.1", 1);
    fresh->acceptConnection();
    fresh->deliver(frameBytes(0x1004));
    EXPECT_EQ(locator.queued().size(), 1u);
    EXPECT_THROW(locator.getSocket(1), std::out_of_range);
}

TEST_F(SocketLocatorTest, PollSocketsPollsEverySocketOfTheTable) {
    locator.pollSockets();
    // The empty slot 2 is in the table as well, and polling has to pass over it.
    EXPECT_EQ(fakes[0]->polls(), 1);
    EXPECT_EQ(fakes[1]->polls(), 1);
}

TEST_F(SocketLocatorTest, APeerThatFloodsPastTheBoundIsCutOffAsABrokenConnection) {
    // fits is the number of frames one socket may have waiting. With no payload a body is just its
    // two-byte id and the number of entries is the limit. In the second case the id brings the
    // body up to exactly MAX_BODY_LENGTH, so the division, rounded down, gives the number that
    // fits.
    const struct {
        const char* bound;
        std::size_t payload;
        std::size_t fits;
    } cases[] = {
        {"entries", 0, SocketLocator::MAX_QUEUED_ENTRIES},
        {"bytes", SocketLocator::MAX_BODY_LENGTH - 2,
         SocketLocator::MAX_QUEUED_BYTES / SocketLocator::MAX_BODY_LENGTH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bound);
        log.clear();
        open(0);
        open(1);
        std::vector<std::uint32_t> closed;
        platform::ScopedConnection listening =
            locator.getSocket(1)->addSignalListener(SocketBase::SIGNAL_CLOSE, [&](const std::any& id) {
                closed.push_back(std::any_cast<std::uint32_t>(id));
            });
        const Bytes payload(c.payload, 0x33);
        const Bytes frame = frameBytes(0x1010, payload);
        // This frame goes first so that it heads the queue. It does not count against socket 1,
        // which can still queue its full share behind it.
        fakes[0]->deliver(frameBytes(0x1004));
        Bytes flood;
        for (std::size_t i = 0; i < c.fits; ++i) {
            flood.insert(flood.end(), frame.begin(), frame.end());
        }
        fakes[1]->deliver(flood);
        ASSERT_EQ(locator.receiveQueue().size(), c.fits + 1);

        // As long as the decoder keeps up, the peer may go on.
        ASSERT_TRUE(locator.takeEntry());
        // The first entry taken came from socket 0, and this one from socket 1. That frees one
        // place in socket 1's share, which the next frame fills again.
        ASSERT_TRUE(locator.takeEntry());
        fakes[1]->deliver(frame);
        EXPECT_TRUE(locator.isConnectedSocket(1));
        EXPECT_TRUE(closed.empty());
        EXPECT_EQ(log.count(LogLevel::Error), 0u);

        // One frame above the share breaks the connection. The queue is then empty because the
        // entry of socket 0 was taken earlier.
        fakes[1]->deliver(frame);
        EXPECT_FALSE(locator.isConnectedSocket(1));
        EXPECT_EQ(closed, std::vector<std::uint32_t>{1});
        EXPECT_TRUE(locator.receiveQueue().empty()) << "what the broken connection queued is dropped";
        EXPECT_TRUE(log.contains(LogLevel::Error, "socket 1 sent past its bound"));
        EXPECT_TRUE(locator.isConnectedSocket(0));

        // A new connection on the socket starts with an empty share of the queue.
        open(1);
        // If the old share still counted, this single frame would break the new connection too.
        fakes[1]->deliver(frame);
        EXPECT_EQ(locator.receiveQueue().size(), 1u);
        locator.closeSocket(0);
        locator.closeSocket(1);
    }
}
