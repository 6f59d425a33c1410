// Sending, the handler table, decoding one entry per call and the socket events, over
// hand-driven connections.
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "protocol/common.pb.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "services/SocketServiceHarness.h"
#include "services/ids/CommonIds.h"
#include "services/ids/LoginIds.h"
#include "services/ids/PlayerIds.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

using nettest::Bytes;
using nettest::EventLog;
using nettest::frameOf;
using nettest::joined;
using nettest::serverTimeFrame;
using platform::LogLevel;
using testsupport::frameBytes;
using vexar::EnumEventType;
using vexar::MessageVO;
using vexar::SocketService;

namespace {

constexpr std::uint16_t SERVER_TIME = 20486;
constexpr std::uint16_t DAY_UPDATE = 4264;

protocol::Channel2U_ServerTime serverTime(std::uint32_t seconds) {
    protocol::Channel2U_ServerTime message;
    message.set_nservertime(seconds);
    return message;
}

// Entries are decoded only when a test calls displayFrame(), frame() or parsePkg(), so tests can
// check the state between two entries.
class SocketServiceTest : public ::testing::Test, public nettest::FakeSocketHarness {
protected:
    SocketServiceTest() {
        service->registerHandler("20486", SocketService::MessageType::of<protocol::Channel2U_ServerTime>());
        service->registerHandler("4264", SocketService::NO_BODY);
    }

    // Opens the slot and handles its socket event "1", so that only what follows is recorded.
    void connected(std::uint32_t index) {
        open(index);
        // The accepted connection is itself a queued entry. Unless it is handled here, the first
        // display frame of a test would raise "1" instead of the first message delivered.
        displayFrame();
        events.clear();
    }

    // Besides the registered ids the log listens for "5" and "4360", which have no handler, and
    // for all four socket events, so that a wrongly raised one would be seen.
    EventLog events{dispatcher(),
                    {"0", "1", "2", "3", "4264", "20486", "5", "4360", EnumEventType::REMOVE_WAIT.name(),
                     EnumEventType::REMOVE_GUIDE.name(), EnumEventType::SHOW_ALERT.name()}};
    testsupport::LogCapture log;
};

// Returns 0 when the entry has another id, another class or a null message. Tests therefore send
// nonzero times, so that a failed read cannot pass for a real value.
std::uint32_t serverTimeOf(const EventLog::Entry& entry) {
    const platform::Event event(entry.type, entry.data);
    const auto* message = event.as(vexar::EnumProto::S2U_NMID_ServerTime);
    return message && *message ? (*message)->nservertime() : 0;
}

} // namespace

TEST_F(SocketServiceTest, ThePingLeavesAsFourBytesAndIsLoggedAsSent) {
    open(1);
    service->send(vexar::EnumProto::U2CHANEL_NMID_Ping);
    EXPECT_EQ(game->written(), (Bytes{0x02, 0x00, 0x08, 0x10}));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Protocol 0x1008 has been sent"));
}

TEST_F(SocketServiceTest, AMessageLeavesAsItsIdFollowedByItsEncoding) {
    open(0);
    const auto message = serverTime(1466000000);
    service->sendMessage(0, "4097", &message);
    // The string id "4097" must come out as the same two-byte number that frameOf writes from an
    // integer.
    EXPECT_EQ(login->written(), frameOf(4097, message));
}

TEST_F(SocketServiceTest, ATypedIdGoesWithItsMessageToItsOwnServer) {
    open(0);
    open(1);
    protocol::U2LS_RoleLogin role;
    role.set_nroledbid(300);
    // No socket index is passed: the typed id alone decides the server. 4612 must appear only on
    // the login connection and 4104 only on the game connection.
    service->send(vexar::EnumProto::U2LS_NMID_ChooseRoleLogin, role);
    service->send(vexar::EnumProto::U2CHANEL_NMID_Ping);
    EXPECT_EQ(login->written(), frameOf(4612, role));
    EXPECT_EQ(game->written(), frameBytes(4104));
}

TEST_F(SocketServiceTest, ATypedRegistrationDecodesIntoTheClassOfTheId) {
    service->registerHandler(vexar::EnumProto::CHANEL2U_NMID_MONEY);
    // The fixture's log does not listen for 4183, so this test needs its own.
    EventLog coins{dispatcher(), {"4183"}};
    connected(1);
    protocol::Channel2U_UserCoin sent;
    sent.set_ngold(70);
    game->deliver(frameOf(4183, sent));
    displayFrame();
    ASSERT_EQ(coins.entries().size(), 1u);
    const platform::Event event(coins.entries()[0].type, coins.entries()[0].data);
    const auto* received = event.as(vexar::EnumProto::CHANEL2U_NMID_MONEY);
    ASSERT_TRUE(received && *received);
    EXPECT_EQ((*received)->ngold(), 70);
}

TEST_F(SocketServiceTest, AMessageTooLongForAFrameIsNotReportedAsSent) {
    open(1);
    protocol::msgOrganism organism;
    // Each value from 100,000 to 129,999 takes three bytes as a varint, which makes at least
    // 90,000 bytes. The two-byte length of a frame can express 65,535 at most.
    for (int i = 0; i < 30'000; ++i) {
        organism.add_vcomponents(100'000 + i);
    }
    service->sendMessage(1, "4191", &organism);
    EXPECT_TRUE(game->written().empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "does not fit in a frame"));
    EXPECT_FALSE(log.containsAny("has been sent"));
}

TEST_F(SocketServiceTest, SendingWhileTheGameSocketIsDownShowsTheLostConnectionAlertInstead) {
    service->send(vexar::EnumProto::U2CHANEL_NMID_Ping);
    EXPECT_TRUE(game->written().empty());
    EXPECT_FALSE(log.containsAny("has been sent"));
    // No display frame has run, so these events are raised inside send() itself and not through
    // the queue. The wait and guide are removed before the alert is shown.
    ASSERT_EQ(events.types(),
              (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::REMOVE_GUIDE.name(),
                                        EnumEventType::SHOW_ALERT.name()}));
    const auto* alert = std::any_cast<std::shared_ptr<MessageVO>>(&events.entries()[2].data);
    ASSERT_TRUE(alert && *alert);
    // The literal pins the English text, while the next line pins which constant supplies it.
    EXPECT_EQ((*alert)->message, "Game is disconnected.");
    EXPECT_EQ((*alert)->message, vexar::GlobalString::CS_DISCONNECT);
    EXPECT_FALSE((*alert)->bConfirm);
    const auto* ok = std::get_if<platform::DeferredEvent>(&(*alert)->okEvtType);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->as(EnumEventType::QUIT_GAME));
    EXPECT_TRUE(*ok->as(EnumEventType::QUIT_GAME));
    EXPECT_EQ((*alert)->okText, vexar::GlobalString::BTNNAME_OK);

    // Every later attempt shows it again.
    service->send(vexar::EnumProto::U2CHANEL_NMID_Ping);
    // Three events per attempt, so two attempts give 6.
    EXPECT_EQ(events.entries().size(), 6u);
}

TEST_F(SocketServiceTest, SendingWhileTheLoginSocketIsDownDropsTheFrameWithoutAnAlert) {
    // Passing no message sends the id alone. Unlike the game socket, a login socket that is down
    // leaves only a log line.
    service->sendMessage(0, "4097");
    EXPECT_TRUE(login->written().empty());
    EXPECT_TRUE(events.entries().empty());
    EXPECT_TRUE(log.contains(LogLevel::Info, "you must connect to the server first"));
}

TEST_F(SocketServiceTest, AnIdThatIsNoNumberIsRefused) {
    open(1);
    // "41o4" contains a letter, so a number at the start is not enough, and 65536 is one past the
    // largest 16-bit id. Five ids refused by both calls make the 10 errors counted below.
    for (const char* id : {"", "abc", "41o4", "65536", "-1"}) {
        service->sendMessage(1, id);
        service->registerHandler(id, SocketService::NO_BODY);
    }
    EXPECT_TRUE(game->written().empty());
    EXPECT_EQ(log.count(LogLevel::Error), 10u);
}

class QuietSocketServiceTest : public ::testing::Test, public nettest::FakeSocketHarness {
protected:
    // The ids are given in decimal but logged in hex: 4104 is 0x1008 and 20486 is 0x5006. 4105
    // (0x1009) and 4264 (0x10a8) stay outside the set as the counterexamples.
    QuietSocketServiceTest() : FakeSocketHarness({"4104", "20486"}) {
        service->registerHandler("20486", SocketService::MessageType::of<protocol::Channel2U_ServerTime>());
        service->registerHandler("4264", SocketService::NO_BODY);
    }

    testsupport::LogCapture log;
};

TEST_F(QuietSocketServiceTest, TheNoLogSetLeavesOutTheSentAndProcessedLinesOfItsIds) {
    open(1);
    service->sendMessage(1, "4104");
    service->sendMessage(1, "4105");
    game->deliver(joined({serverTimeFrame(1), frameBytes(DAY_UPDATE)}));
    // Three display frames are needed for two messages, because open() leaves the connection event
    // at the head of the queue.
    for (int i = 0; i < 3; ++i) {
        displayFrame();
    }
    EXPECT_EQ(game->written(), joined({frameBytes(4104), frameBytes(4105)}));
    EXPECT_FALSE(log.containsAny("0x1008"));
    EXPECT_FALSE(log.containsAny("0x5006"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Protocol 0x1009 has been sent"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Protocol 0x10a8 has been processed"));
}

TEST_F(SocketServiceTest, ABurstIsDecodedOneEntryPerDisplayFrameInArrivalOrder) {
    connected(1);
    game->deliver(joined({serverTimeFrame(1), serverTimeFrame(2), frameBytes(DAY_UPDATE)}));
    // Delivery only queues. Nothing is raised until a display frame or the timer asks for an
    // entry.
    EXPECT_TRUE(events.entries().empty());
    std::vector<std::size_t> countAfterEachFrame;
    for (int i = 0; i < 4; ++i) {
        displayFrame();
        countAfterEachFrame.push_back(events.entries().size());
    }
    // The fourth display frame finds the queue empty and adds nothing.
    EXPECT_EQ(countAfterEachFrame, (std::vector<std::size_t>{1, 2, 3, 3}));
    ASSERT_EQ(events.types(), (std::vector<std::string>{"20486", "20486", "4264"}));
    EXPECT_EQ(serverTimeOf(events.entries()[0]), 1u);
    EXPECT_EQ(serverTimeOf(events.entries()[1]), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Protocol 0x5006 has been processed"));
}

TEST_F(SocketServiceTest, TheFiftyMillisecondTimerDecodesWhileDisplayFramesStand) {
    connected(1);
    game->deliver(joined({frameBytes(DAY_UPDATE), frameBytes(DAY_UPDATE), frameBytes(DAY_UPDATE)}));
    // 30 ms is short of the 50 ms interval; the next 20 ms complete it and one entry is decoded.
    frame(30);
    EXPECT_EQ(events.entries().size(), 0u);
    frame(20);
    EXPECT_EQ(events.entries().size(), 1u);
    frame(50);
    EXPECT_EQ(events.entries().size(), 2u);
    // A frame that comes long after still decodes only one entry.
    frame(1000);
    EXPECT_EQ(events.entries().size(), 3u);
}

TEST_F(SocketServiceTest, EveryFrameGetsANewMessageObject) {
    connected(1);
    game->deliver(joined({serverTimeFrame(7), serverTimeFrame(7)}));
    displayFrame();
    displayFrame();
    ASSERT_EQ(events.entries().size(), 2u);
    using Received = std::shared_ptr<const protocol::Channel2U_ServerTime>;
    // Both frames carry the same seconds, so only the addresses can tell the objects apart.
    // Neither may be a shared instance reused for each decoding.
    const auto first = std::any_cast<Received>(events.entries()[0].data);
    const auto second = std::any_cast<Received>(events.entries()[1].data);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), &protocol::Channel2U_ServerTime::default_instance());
}

TEST_F(SocketServiceTest, AMessageAReaderKeepsIsNotOverwrittenByTheNextOfItsId) {
    connected(1);
    using Received = std::shared_ptr<const protocol::Channel2U_ServerTime>;
    std::vector<Received> kept;
    std::vector<std::uint32_t> seenWhileRaised;
    const auto reader = dispatcher().addEventListener("20486", [&](const platform::Event& event) {
        // Copying the shared pointer keeps the message alive after the event is over. Only the odd
        // times 1 and 3 are kept, so a message of the same id is decoded after each of them and
        // would expose a reused object.
        const Received message = *event.as(vexar::EnumProto::S2U_NMID_ServerTime);
        seenWhileRaised.push_back(message->nservertime());
        if (message->nservertime() % 2 == 1) {
            kept.push_back(message);
        }
    });
    game->deliver(joined({serverTimeFrame(1), serverTimeFrame(2), serverTimeFrame(3), serverTimeFrame(4)}));
    for (int i = 0; i < 4; ++i) {
        displayFrame();
    }
    EXPECT_EQ(seenWhileRaised, (std::vector<std::uint32_t>{1, 2, 3, 4}));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->nservertime(), 1u);
    EXPECT_EQ(kept[1]->nservertime(), 3u);
}

TEST_F(SocketServiceTest, AMessageOfTheSameIdHandledByItsListenerLeavesTheOuterEventAsItWas) {
    connected(1);
    std::vector<std::uint32_t> outerBeforeAndAfter;
    bool nestedDone = false;
    const auto reader = dispatcher().addEventListener("20486", [&](const platform::Event& event) {
        // The nested parsePkg() raises the same id and so calls this listener again. The flag is
        // set before that call, which makes the inner run return at once.
        if (nestedDone) {
            return;
        }
        nestedDone = true;
        const auto& message = *event.as(vexar::EnumProto::S2U_NMID_ServerTime);
        outerBeforeAndAfter.push_back(message->nservertime());
        // Decodes the second frame, 20, while the event for 10 is still being dispatched. Reading
        // the outer event again must still give 10.
        service->parsePkg();
        outerBeforeAndAfter.push_back((*event.as(vexar::EnumProto::S2U_NMID_ServerTime))->nservertime());
    });
    game->deliver(joined({serverTimeFrame(10), serverTimeFrame(20)}));
    displayFrame();
    EXPECT_EQ(outerBeforeAndAfter, (std::vector<std::uint32_t>{10, 10}));
    ASSERT_EQ(events.entries().size(), 2u);
    EXPECT_EQ(serverTimeOf(events.entries()[0]), 10u);
    EXPECT_EQ(serverTimeOf(events.entries()[1]), 20u) << "the nested message is raised whole";
}

TEST_F(SocketServiceTest, AMessageIsReadOnlyThroughItsOwnIdAndClass) {
    const std::shared_ptr<const protocol::Channel2U_ServerTime> time =
        std::make_shared<protocol::Channel2U_ServerTime>(serverTime(5));
    const platform::Event withTime("20486", time);
    ASSERT_NE(withTime.as(vexar::EnumProto::S2U_NMID_ServerTime), nullptr);
    EXPECT_EQ(withTime.as(vexar::EnumProto::S2U_NMID_ServerTime)->get(), time.get());
    EXPECT_EQ(withTime.as(vexar::EnumProto::CHANEL2U_NMID_MONEY), nullptr) << "another id";
    // The id matches but the pointer is to another message class, so as() must compare the stored
    // type as well as the id. The last check covers an event that has the right id and no data.
    const platform::Event otherClass("20486", std::shared_ptr<const protocol::msgSlot>());
    EXPECT_EQ(otherClass.as(vexar::EnumProto::S2U_NMID_ServerTime), nullptr);
    EXPECT_EQ(platform::Event("20486").as(vexar::EnumProto::S2U_NMID_ServerTime), nullptr);
}

TEST_F(SocketServiceTest, AnIdWithoutBodyRaisesNoDataAndIgnoresTrailingBytes) {
    connected(1);
    // The payload would not decode as a message, since its last byte is an unfinished varint. A
    // NO_BODY id never looks at it.
    game->deliver(frameBytes(DAY_UPDATE, Bytes{0x08, 0x01, 0xff}));
    displayFrame();
    ASSERT_EQ(events.types(), std::vector<std::string>{"4264"});
    EXPECT_FALSE(events.entries()[0].data.has_value());
}

TEST_F(SocketServiceTest, AnIdWithoutRegistrationIsDroppedWithTheUndefinedWarning) {
    connected(1);
    // Ids 5 and 4360 (0x1108) have no handler. Each dropped frame still uses up one decoding call,
    // so "4264" comes only with the third display frame.
    game->deliver(joined({frameBytes(5), frameBytes(4360, Bytes{0x08, 0x01}), frameBytes(DAY_UPDATE)}));
    displayFrame();
    displayFrame();
    EXPECT_TRUE(events.entries().empty());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Undefined protocol 0x5"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Undefined protocol 0x1108"));
    displayFrame();
    EXPECT_EQ(events.types(), std::vector<std::string>{"4264"});
}

TEST_F(SocketServiceTest, ABodyThatDoesNotDecodeIsDroppedAndTheNextOneIsStillDecoded) {
    connected(1);
    struct Case {
        const char* what;
        Bytes payload;
        const char* error;
    };
    // In the first payload tag 0x08, field 1 as a varint, occurs twice. In the second, 0xff
    // announces a further varint byte that never comes. In the third, 0x0f is field 1 with wire
    // type 7, which protobuf does not define.
    const Case cases[] = {
        {"a field twice", {0x08, 0x01, 0x08, 0x02}, "Channel2U_ServerTime.nservertime cannot be set twice."},
        {"cut short", {0x08, 0xff}, "Channel2U_ServerTime is cut short or malformed."},
        {"a bad wire type", {0x0f}, "Channel2U_ServerTime is cut short or malformed."},
    };
    for (const auto& c : cases) {
        events.clear();
        // The second and third case expect the same text, so a line left over from the one before
        // would satisfy the check.
        log.clear();
        game->deliver(joined({frameBytes(SERVER_TIME, c.payload), serverTimeFrame(9)}));
        displayFrame();
        EXPECT_TRUE(events.entries().empty()) << c.what;
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.error)) << c.what;
        displayFrame();
        ASSERT_EQ(events.entries().size(), 1u) << c.what;
        EXPECT_EQ(serverTimeOf(events.entries()[0]), 9u) << c.what;
    }
}

TEST_F(SocketServiceTest, AFrameTooShortForAnIdIsDroppedAndTheNextOneIsRead) {
    connected(1);
    // Lengths 0 and 1 leave no room for the two-byte id. Both frames are skipped without using up
    // a decoding call, as a single display frame already reaches "4264".
    game->deliver(joined({Bytes{0x00, 0x00}, Bytes{0x01, 0x00, 0x10}, frameBytes(DAY_UPDATE)}));
    displayFrame();
    EXPECT_EQ(events.types(), std::vector<std::string>{"4264"});
}

// A server cannot fake a connection change: a frame with a socket event's id is not one.
TEST_F(SocketServiceTest, AFrameFromTheWireWithASocketEventIdRaisesNoSocketEvent) {
    connected(1);
    // The ids 1 and 0 equal those of the connected and closed events. Frames from a server must
    // stay distinct from the service's own entries even when the numbers agree.
    game->deliver(joined({frameBytes(1, Bytes{0x00}), frameBytes(0, Bytes{0x01})}));
    displayFrame();
    displayFrame();
    EXPECT_TRUE(events.entries().empty());
}

TEST_F(SocketServiceTest, ConnectionChangesBecomeSocketEventsWithTheSocketIndex) {
    service->connect(0, "127.0.0.1", 4000);
    login->acceptConnection();
    service->connect(1, "127.0.0.1", 4001);
    game->failConnection();
    service->connect(1);
    // With true the failure is raised as "3", where the plain one before it was "2". The calls to
    // connect(1) without an address reuse the server given first.
    game->failConnection(true);
    service->connect(1);
    game->acceptConnection();
    game->peerClose();
    // Five changes are queued, and the sixth display frame shows that no further one follows.
    for (int i = 0; i < 6; ++i) {
        displayFrame();
    }
    ASSERT_EQ(events.types(), (std::vector<std::string>{"1", "2", "3", "1", "0"}));
    const std::vector<std::uint32_t> indexes{0, 1, 1, 1, 1};
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        EXPECT_EQ(std::any_cast<std::uint32_t>(events.entries()[i].data), indexes[i]) << i;
    }
    EXPECT_TRUE(log.contains(LogLevel::Info, "Protocol 0x1 has been processed"));
}

TEST_F(SocketServiceTest, MessagesReceivedBeforeACloseAreHandledBeforeItsEvent) {
    connected(1);
    game->deliver(joined({frameBytes(DAY_UPDATE), serverTimeFrame(3)}));
    // The close is queued behind the two messages, so it is raised third and cuts neither of them
    // off.
    game->peerClose();
    for (int i = 0; i < 3; ++i) {
        displayFrame();
    }
    EXPECT_EQ(events.types(), (std::vector<std::string>{"4264", "20486", "0"}));
}

TEST_F(SocketServiceTest, AGameServerThatFloodsPastTheBoundEndsAsALostConnection) {
    connected(1);
    Bytes flood;
    // The <= makes one frame more than the bound allows, and they are delivered in one piece, with
    // no decoding in between to make room.
    for (std::size_t i = 0; i <= SocketService::MAX_QUEUED_ENTRIES; ++i) {
        const Bytes frame = frameBytes(DAY_UPDATE);
        flood.insert(flood.end(), frame.begin(), frame.end());
    }
    game->deliver(flood);
    EXPECT_TRUE(log.contains(LogLevel::Error, "socket 1 sent past its bound"));
    EXPECT_FALSE(service->isConnectedSocket(1));
    // The cadence stays one entry per call: the broken connection's event is all that is left.
    displayFrame();
    displayFrame();
    ASSERT_EQ(events.types(), std::vector<std::string>{"0"});
    EXPECT_EQ(std::any_cast<std::uint32_t>(events.entries()[0].data), 1u);
}

TEST_F(SocketServiceTest, ALaterRegistrationReplacesTheEarlierOne) {
    // The fixture has already registered 20486 with a message class. With NO_BODY in its place the
    // event carries no data, although the frame has a body.
    service->registerHandler("20486", SocketService::NO_BODY);
    connected(1);
    game->deliver(serverTimeFrame(3));
    displayFrame();
    ASSERT_EQ(events.types(), std::vector<std::string>{"20486"});
    EXPECT_FALSE(events.entries()[0].data.has_value());
}

TEST_F(SocketServiceTest, TheIdsOfSocketEventsCannotBeRegistered) {
    for (const char* id : {"0", "1", "2", "3"}) {
        service->registerHandler(id, SocketService::MessageType::of<protocol::Channel2U_ServerTime>());
    }
    EXPECT_EQ(log.count(LogLevel::Error), 4u);
    open(1);
    displayFrame();
    ASSERT_EQ(events.types(), std::vector<std::string>{"1"});
    // Had a registration taken effect, "1" would be tied to a message class. It still carries the
    // socket index as a plain number.
    EXPECT_EQ(std::any_cast<std::uint32_t>(events.entries()[0].data), 1u);
}
