/*
 * Checks how a socket buffers bytes between the wire and its reader, using a fake whose connection
 * and arrivals are set off by hand. Delivered bytes queue up until they are read, and written
 * bytes wait until a flush passes them on.
 */
#include "platform/net/Socket.h"
#include "support/FakeSocket.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using platform::Endian;
using testsupport::FakeSocket;

namespace {

struct ShortCase {
    Endian endian;
    std::uint16_t value;
};

} // namespace

TEST(SocketBuffers, UnsignedShortsFollowTheByteOrderBothWays) {
    // Little endian takes the first byte as the low one, 0x10 * 256 + 0x08 = 0x1008, and big
    // endian gives 0x0810. Writing the value back must produce the same two bytes.
    const std::vector<std::uint8_t> wire{0x08, 0x10};
    for (const auto& [endian, value] : {ShortCase{Endian::LittleEndian, 0x1008}, ShortCase{Endian::BigEndian, 0x0810}}) {
        FakeSocket socket;
        socket.setEndian(endian);
        socket.acceptConnection();
        socket.deliver(wire);
        EXPECT_EQ(socket.readUnsignedShort(), value);
        socket.writeUnsignedShort(value);
        socket.flush();
        EXPECT_EQ(socket.written(), wire);
    }
}

TEST(SocketBuffers, ReadsTakeBytesInArrivalOrderAcrossDeliveries) {
    FakeSocket socket;
    socket.acceptConnection();
    socket.deliver({1, 2, 3});
    EXPECT_EQ(socket.readBytes(2), (std::vector<std::uint8_t>{1, 2}));
    socket.deliver({4, 5});
    EXPECT_EQ(socket.bytesAvailable(), 3u);
    // Asking for more than there is returns what there is: 10 asked for, 3 given.
    EXPECT_EQ(socket.readBytes(10), (std::vector<std::uint8_t>{3, 4, 5}));
    EXPECT_EQ(socket.bytesAvailable(), 0u);
    EXPECT_TRUE(socket.readBytes(1).empty());
}

TEST(SocketBuffers, ShortReadOfAnUnsignedShortLogsAndLeavesTheByte) {
    testsupport::LogCapture log;
    FakeSocket socket;
    socket.acceptConnection();
    socket.deliver({7});
    // A read that comes up short returns 0 and consumes nothing, so the 7 can still be read.
    EXPECT_EQ(socket.readUnsignedShort(), 0);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "fewer than 2 bytes"));
    EXPECT_EQ(socket.readBytes(1), (std::vector<std::uint8_t>{7}));
}

TEST(SocketBuffers, ConnectForgetsUnreadAndUnsentBytes) {
    FakeSocket socket;
    socket.acceptConnection();
    socket.deliver({1, 2});
    socket.writeBytes(std::vector<std::uint8_t>{9});
    socket.connect("127.0.0.1", 1);
    // Connected again, so the flush below would send the 9 if it were still queued.
    socket.acceptConnection();
    EXPECT_EQ(socket.bytesAvailable(), 0u);
    socket.flush();
    EXPECT_TRUE(socket.written().empty());
}
