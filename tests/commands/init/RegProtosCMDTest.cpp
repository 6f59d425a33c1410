// The registrations of incoming messages: the list against the protocol catalogue, and what the
// socket service makes of frames once the start-up step has run.
#include "commands/init/RegProtosCMD.h"

#include "enums/EnumEventType.h"
#include "protocol/ProtoCodec.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "services/SocketServiceHarness.h"
#include "services/ids/CommonIds.h"
#include "services/ids/PlayerIds.h"
#include "support/LogCapture.h"
#include "support/ProtocolDescription.h"
#include "support/ScriptedPeer.h"

#include <fstream>
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

using nettest::Bytes;
using nettest::EventLog;
using platform::LogLevel;
using testsupport::frameBytes;
using vexar::RegProtosCMD;
using vexar::SocketService;

namespace {

// Parses the catalogue again on each call and returns its "ids" object, keyed by the message id
// written as a decimal string, the same form as row.id.
nlohmann::json catalogueIds() {
    std::ifstream in(testsupport::protocolDescriptionPath());
    return nlohmann::json::parse(in)["ids"];
}

bool isIncoming(const std::string& direction) {
    // Only the end of the text is compared, so the sender may be anyone as long as the client
    // receives.
    return direction.ends_with("to client");
}

} // namespace

TEST(RegProtosCMD, RowsStandInNumericOrderOfIncomingIdsOnceEachAndNoneIsASocketEvent) {
    const auto rows = RegProtosCMD::registrations();
    ASSERT_FALSE(rows.empty());
    const auto ids = catalogueIds();
    // Starting at 0 and asking for strictly greater ids catches both disorder and repeats: after
    // 4264, another 4264 fails just as 4263 would.
    unsigned long previous = 0;
    for (const auto& row : rows) {
        const unsigned long id = std::stoul(row.id);
        // Ids below 4 are the socket's own events, which a message must not share.
        EXPECT_GE(id, 4u) << row.id;
        EXPECT_GT(id, previous) << row.id << ": out of order or twice";
        previous = id;
        // Has to stop the test here, because indexing a const JSON object with a key it lacks is
        // undefined.
        ASSERT_TRUE(ids.contains(row.id)) << row.id;
        EXPECT_TRUE(isIncoming(ids[row.id]["direction"].get<std::string>()))
            << row.id << " is sent, not received";
    }
}

TEST(RegProtosCMD, EachRowNamesTheCataloguesBodyClassOrNoBody) {
    const auto ids = catalogueIds();
    for (const auto& row : RegProtosCMD::registrations()) {
        const auto& described = ids[row.id];
        const SocketService::MessageType type = row.type;
        // Both directions are checked: a row without a body must have no class in the catalogue,
        // and a row with one must name that same class.
        if (!type.hasBody()) {
            EXPECT_FALSE(described.contains("class")) << row.id << " has a body";
        } else {
            ASSERT_TRUE(described.contains("class")) << row.id << " has no body";
            // The descriptor's short name is compared, without its protobuf package.
            EXPECT_EQ(type.descriptor()->name(), described["class"].get<std::string>()) << row.id;
        }
    }
}

namespace {

// A socket service on a fake socket, with the registrations made by the real command through its
// event.
class RegisteredServiceTest : public ::testing::Test, public nettest::FakeSocketHarness {
protected:
    // The log members are built before this body runs, so they already listen during registration.
    // The rows are registered before the socket opens, and the last line drops the events raised
    // so far, leaving each test with only its own.
    RegisteredServiceTest() {
        add(platform::BeanAddition::command<RegProtosCMD>(vexar::EnumEventType::INIT_PROTO, true));
        dispatcher().dispatch(vexar::EnumEventType::INIT_PROTO);
        open(1);
        displayFrame();
        events.clear();
    }

    // The frame is run after delivery so that the message has been handled when the test reads the
    // log.
    void receive(const Bytes& frame) {
        game->deliver(frame);
        displayFrame();
    }

    // Only these ids are noted. 4360 is among them although it has no registration, so its absence
    // from the log means that it was dropped, not that nobody listened.
    EventLog events{dispatcher(), {"4264", "4344", "20485", "20486", "4360"}};
    testsupport::LogCapture log;
};

} // namespace

TEST_F(RegisteredServiceTest, EveryRowIsRegisteredWithTheService) {
    for (const auto& row : RegProtosCMD::registrations()) {
        EXPECT_TRUE(service->hasHandler(static_cast<std::uint16_t>(std::stoul(row.id)))) << row.id;
    }
}

TEST_F(RegisteredServiceTest, MessagesWithoutBodyRaiseTheirIdWithoutData) {
    // The two bytes sent along are ignored, as this id is registered without a body. The event
    // still comes, and without data.
    receive(frameBytes(4264, Bytes{0x08, 0x01}));
    receive(frameBytes(4344));
    receive(frameBytes(20485));
    ASSERT_EQ(events.types(), (std::vector<std::string>{"4264", "4344", "20485"}));
    for (const auto& entry : events.entries()) {
        EXPECT_FALSE(entry.data.has_value()) << entry.type;
    }
}

TEST_F(RegisteredServiceTest, TheServerTimeIsDecodedIntoItsClass) {
    // 0x08 is the tag of field 1 as a varint, and 0xe8 0x07 is its value: 0x68 is 104, plus 7
    // times 128, makes 1000.
    receive(frameBytes(20486, Bytes{0x08, 0xe8, 0x07}));
    ASSERT_EQ(events.types(), std::vector<std::string>{"20486"});
    // The log keeps type and data apart, so an event is put together again to read the data
    // through the typed accessor.
    const platform::Event event(events.entries()[0].type, events.entries()[0].data);
    const auto* time = event.as(vexar::EnumProto::S2U_NMID_ServerTime);
    // The first check is that the data has the expected type, the second that the pointer it holds
    // is not null.
    ASSERT_TRUE(time && *time);
    EXPECT_EQ((*time)->nservertime(), 1000u);
}

TEST_F(RegisteredServiceTest, AnUnregisteredIdIsDroppedEvenWhenACommandWaitsForIt) {
    receive(frameBytes(4360, Bytes{0x08, 0x00}));
    EXPECT_TRUE(events.entries().empty());
    // The warning gives the id in hexadecimal: 0x1108 is 4360.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Undefined protocol 0x1108"));
}

TEST_F(RegisteredServiceTest, ThePlayersPushesAreDecodedIntoTheirClasses) {
    // The fixture's log does not listen for these two ids, so the test brings its own.
    EventLog pushes{dispatcher(), {"4183", "4263"}};
    protocol::Channel2U_UserCoin coins;
    // A negative amount shows that the sign survives encoding and decoding.
    coins.set_nsilver(-5);
    coins.set_ngold(70);
    protocol::Channel2U_UserData data;
    data.set_nlevel(20);
    data.set_nhoner(9);
    receive(frameBytes(4183, vexar::ProtoCodec::encode(coins)));
    receive(frameBytes(4263, vexar::ProtoCodec::encode(data)));
    ASSERT_EQ(pushes.types(), (std::vector<std::string>{"4183", "4263"}));
    const platform::Event coinEvent(pushes.entries()[0].type, pushes.entries()[0].data);
    const auto* decodedCoins = coinEvent.as(vexar::EnumProto::CHANEL2U_NMID_MONEY);
    ASSERT_TRUE(decodedCoins && *decodedCoins);
    EXPECT_EQ((*decodedCoins)->nsilver(), -5);
    EXPECT_EQ((*decodedCoins)->ngold(), 70);
    const platform::Event dataEvent(pushes.entries()[1].type, pushes.entries()[1].data);
    const auto* decodedData = dataEvent.as(vexar::EnumProto::CHANEL2U_NMID_UserData);
    ASSERT_TRUE(decodedData && *decodedData);
    EXPECT_EQ((*decodedData)->nlevel(), 20);
    EXPECT_EQ((*decodedData)->nhoner(), 9);
}
