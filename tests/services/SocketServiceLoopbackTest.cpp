// The socket service over real TCP connections to scripted login and game servers on loopback,
// decoding on the 50 ms timer of its frame loop.
#include "commands/service/DisconnectedCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "protocol/common.pb.h"
#include "services/SocketServiceHarness.h"
#include "services/ids/CommonIds.h"
#include "services/ids/LoginIds.h"
#include "support/LogCapture.h"
#include "support/PollUntil.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

using nettest::Bytes;
using nettest::EventLog;
using nettest::joined;
using nettest::serverTimeFrame;
using platform::LogLevel;
using testsupport::frameBytes;
using testsupport::pollUntil;
using testsupport::ScriptedPeer;
using vexar::EnumEventType;
using vexar::SocketService;

namespace {

constexpr std::uint16_t DAY_UPDATE = 4264;

class SocketServiceLoopbackTest : public ::testing::Test, public nettest::ServiceHarness {
protected:
    // The two registrations cover a message with a body and one without. DisconnectedCMD is bound
    // to socket event "0", so a closed connection runs the real command and its alert can be
    // observed in the event log.
    SocketServiceLoopbackTest() {
        service->registerHandler("20486", SocketService::MessageType::of<protocol::Channel2U_ServerTime>());
        service->registerHandler("4264", SocketService::NO_BODY);
        add(platform::BeanAddition::command<vexar::DisconnectedCMD>("0"));
    }

    // Advances the manual clock by exactly one decoding interval, so the timer comes due once per
    // step, then lets both scripted servers do their socket work. Without the polls the servers
    // would neither accept nor read.
    void step() {
        frame(static_cast<std::int64_t>(SocketService::DECODE_INTERVAL_MS));
        loginServer.poll();
        gameServer.poll();
    }

    bool until(const std::function<bool()>& done) {
        return pollUntil(done, [this] { step(); });
    }

    // Waits for at least count events, not exactly count. A test that must rule out extra ones
    // calls settle() afterwards and compares the whole list.
    bool untilEvents(std::size_t count) {
        return until([&] { return events.entries().size() >= count; });
    }

    // Runs 100 further steps, 5000 ms on the manual clock, to give an unwanted event the chance to
    // show up before a test asserts that there is none.
    void settle() {
        for (int i = 0; i < 100; ++i) {
            step();
        }
    }

    // Both connections must be up before the log is cleared. The two events awaited are the
    // sockets' "1" events, which may come in either order, and clearing them lets tests count from
    // zero.
    void connectBoth() {
        service->connect(0, "127.0.0.1", loginServer.port());
        service->connect(1, "127.0.0.1", gameServer.port());
        ASSERT_TRUE(untilEvents(2));
        events.clear();
    }

    // Turns each entry into text that is easy to compare. A server time of 5 becomes "20486 5", a
    // close of socket 1 becomes "0 1", and an event with neither kind of data is just its type.
    std::vector<std::string> decoded() const {
        std::vector<std::string> texts;
        for (const auto& entry : events.entries()) {
            const platform::Event event(entry.type, entry.data);
            if (const auto* time = event.as(vexar::EnumProto::S2U_NMID_ServerTime)) {
                texts.push_back(entry.type + " " + std::to_string((*time)->nservertime()));
            } else if (const auto* index = event.dataAs<std::uint32_t>()) {
                texts.push_back(entry.type + " " + std::to_string(*index));
            } else {
                texts.push_back(entry.type);
            }
        }
        return texts;
    }

    testsupport::LogCapture log;
    ScriptedPeer loginServer;
    ScriptedPeer gameServer;
    // dispatcher() belongs to the container in the ServiceHarness base, which is built before
    // these members and destroyed after them, so the log's listeners never outlive it. An event
    // type missing from this list is not recorded.
    EventLog events{dispatcher(), {"0", "1", "2", "4264", "20486", EnumEventType::SHOW_ALERT.name()}};
};

} // namespace

TEST_F(SocketServiceLoopbackTest, ThePingReachesTheGameServerAsFourBytes) {
    connectBoth();
    service->send(vexar::EnumProto::U2CHANEL_NMID_Ping);
    ASSERT_TRUE(until([&] { return gameServer.frames().size() == 1; }));
    // The length 2 counts only the id, and both numbers are little-endian: 02 00, then 08 10 for
    // 0x1008, which is 4104.
    EXPECT_EQ(gameServer.receivedBytes(), (Bytes{0x02, 0x00, 0x08, 0x10}));
    EXPECT_TRUE(loginServer.frames().empty());
}

TEST_F(SocketServiceLoopbackTest, JoinedAndSplitFramesAreEachRaisedOnceWhole) {
    connectBoth();
    const Bytes third = serverTimeFrame(3);
    // The stream is cut inside the third frame's two-byte length, so even its size is unknown
    // until the rest arrives.
    gameServer.sendRaw(joined({serverTimeFrame(1), frameBytes(DAY_UPDATE), {third[0]}}));
    ASSERT_TRUE(untilEvents(2));
    settle();
    EXPECT_EQ(decoded(), (std::vector<std::string>{"20486 1", "4264"}));
    gameServer.sendRaw(std::span(third).subspan(1));
    ASSERT_TRUE(untilEvents(3));
    EXPECT_EQ(decoded().back(), "20486 3");
}

TEST_F(SocketServiceLoopbackTest, AHeaderAloneWaitsForItsBody) {
    connectBoth();
    const Bytes frame = serverTimeFrame(77);
    gameServer.sendRaw(std::span(frame).first(2));
    settle();
    EXPECT_TRUE(events.entries().empty());
    gameServer.sendRaw(std::span(frame).subspan(2, 1));
    // 77 encodes in two bytes, so the frame has 2 + 2 + 2 = 6 bytes. After the length and one more
    // byte, 3 are outstanding, and the log line reads "package need3bytes more".
    ASSERT_TRUE(until([&] {
        return log.contains(LogLevel::Info, "package need" + std::to_string(frame.size() - 3) + "bytes more");
    }));
    gameServer.sendRaw(std::span(frame).subspan(3));
    ASSERT_TRUE(untilEvents(1));
    EXPECT_EQ(decoded(), std::vector<std::string>{"20486 77"});
}

TEST_F(SocketServiceLoopbackTest, AFrameOfLengthZeroIsDroppedAndTheNextIsRead) {
    connectBoth();
    gameServer.sendRaw(joined({{0x00, 0x00}, frameBytes(DAY_UPDATE)}));
    ASSERT_TRUE(untilEvents(1));
    settle();
    EXPECT_EQ(decoded(), std::vector<std::string>{"4264"});
}

TEST_F(SocketServiceLoopbackTest, FramesOfBothServersAreHandledInArrivalOrderWhicheverSocketBroughtThem) {
    connectBoth();
    loginServer.sendRaw(serverTimeFrame(1));
    // TCP gives no order between two connections. Waiting for each event before the other server
    // sends is what fixes the arrival order.
    ASSERT_TRUE(untilEvents(1));
    gameServer.sendFrame(DAY_UPDATE);
    ASSERT_TRUE(untilEvents(2));
    loginServer.sendRaw(serverTimeFrame(2));
    ASSERT_TRUE(untilEvents(3));
    EXPECT_EQ(decoded(), (std::vector<std::string>{"20486 1", "4264", "20486 2"}));
}

TEST_F(SocketServiceLoopbackTest, AGameServerCloseHandlesWhatArrivedBeforeThenShowsTheLostConnectionAlert) {
    connectBoth();
    gameServer.sendRaw(serverTimeFrame(5));
    gameServer.sendFrame(DAY_UPDATE);
    gameServer.sendRaw(serverTimeFrame(6));
    gameServer.closeClient();
    // Five events are due: the three frames, the close "0 1", and the alert that follows from it.
    // The close must not overtake frames already received.
    ASSERT_TRUE(untilEvents(5));
    settle();
    EXPECT_EQ(decoded(), (std::vector<std::string>{"20486 5", "4264", "20486 6", "0 1",
                                                   EnumEventType::SHOW_ALERT.name()}));
    const auto alert = std::any_cast<std::shared_ptr<vexar::MessageVO>>(events.entries().back().data);
    EXPECT_EQ(alert->message, vexar::GlobalString::CS_DISCONNECT);
    // okEvtType is a variant, so the pointer form of get_if is checked before the event inside is
    // read.
    const auto* ok = std::get_if<platform::DeferredEvent>(&alert->okEvtType);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(ok->as(EnumEventType::QUIT_GAME), nullptr);
    EXPECT_TRUE(*ok->as(EnumEventType::QUIT_GAME));
    EXPECT_FALSE(alert->bConfirm);
}

TEST_F(SocketServiceLoopbackTest, ALoginServerCloseShowsNothing) {
    connectBoth();
    loginServer.closeClient();
    ASSERT_TRUE(untilEvents(1));
    settle();
    // The close itself is still raised as "0 0"; only the alert is left out for socket 0.
    EXPECT_EQ(decoded(), std::vector<std::string>{"0 0"});
}

TEST_F(SocketServiceLoopbackTest, ConnectWithoutAnAddressReconnectsTheGameSocketToItsLastServer) {
    connectBoth();
    service->disconnect(1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "The client is closing the socket 1"));
    service->connect(1);
    ASSERT_TRUE(untilEvents(1));
    settle();
    // The single event is the new connection. A disconnect asked for by the client raises no "0",
    // otherwise "0 1" would stand before it.
    EXPECT_EQ(decoded(), std::vector<std::string>{"1 1"});
    EXPECT_EQ(gameServer.connectionCount(), 2u);
    EXPECT_EQ(loginServer.connectionCount(), 1u);
    service->send(vexar::EnumProto::U2CHANEL_NMID_Ping);
    ASSERT_TRUE(until([&] { return gameServer.frames().size() == 1; }));
}

TEST_F(SocketServiceLoopbackTest, AFailedConnectionIsTheSocketEventTwo) {
    // The peer is destroyed when the lambda returns, which leaves a port number that had just been
    // in use but where nobody listens any more, so the connection attempt is refused.
    const std::uint16_t closedPort = [] {
        ScriptedPeer gone;
        return gone.port();
    }();
    service->connect(1, "127.0.0.1", closedPort);
    ASSERT_TRUE(untilEvents(1));
    EXPECT_EQ(decoded(), std::vector<std::string>{"2 1"});
}
