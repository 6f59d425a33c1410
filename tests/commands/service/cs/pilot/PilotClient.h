// The fixture of the pilot tests in the whole client over the sample tables: a started client
// whose game socket is a fake one, on which a test delivers server messages and reads the frames
// the client wrote, with the events it raised noted in order, and builders of pilot records.
#pragma once

#include "platform/container/Container.h"
#include "platform/events/EventKey.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"

#include <cstdint>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace protocol {
class msgPilot;
}

namespace vexar {
class PilotVO;
class PlayerVO;
class SelfModel;
class VexarWithPilotVO;
} // namespace vexar

namespace testsupport {
class FakeSocket;
}

namespace pilottest {

// An owned pilot of the sample pilot table.
struct Pilot {
    std::int32_t dbid = 0;
    std::int32_t id = 1001;
    std::int32_t wash = 0;
    std::vector<std::int32_t> talents = {};
    std::int32_t pendingWash = 0;
    std::int32_t lock = 0;
    std::uint32_t lockEnd = 0;
};

void fill(protocol::msgPilot& record, const Pilot& pilot);

class PilotClient : public testing::Test {
protected:
    void SetUp() override;

    // The message arrives on the game-server connection and is handled.
    void receive(std::uint16_t id, const google::protobuf::Message& message);
    // One part of the roster.
    void receiveRoster(std::initializer_list<Pilot> pilots, std::int32_t finished);
    // The frames the client wrote on the game-server connection since the last call.
    std::vector<testsupport::PeerFrame> sent();
    // The events heard since the last call, in order.
    std::vector<std::string> events();
    template <typename M> static M decoded(const testsupport::PeerFrame& frame) {
        M message;
        EXPECT_TRUE(message.ParseFromArray(frame.payload.data(), static_cast<int>(frame.payload.size())));
        return message;
    }
    // The event raised on the client's dispatcher.
    template <typename T> void raise(const platform::EventKey<T>& key, T data);
    void raise(const platform::EventKey<platform::NoData>& key);

    // The database ids of the player's pilots, in list order.
    std::vector<std::int32_t> pilotIds() const;
    // A pair of the player's holding the mech and the pilot, optionally placed in a troop.
    std::shared_ptr<vexar::VexarWithPilotVO> pair(std::uint32_t dbid, std::uint32_t mechDbid, std::int32_t pilotDbid,
                                                  std::int32_t troopId = 0, std::int32_t pos = 0);
    // The texts of the alerts shown since the start, in order.
    const std::vector<std::string>& alerts() const { return m_alerts; }

    // The events the journal notes.
    virtual std::vector<std::string> heard() const;

    testsupport::ClientHarness client;
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::SelfModel> selfModel;
    std::shared_ptr<vexar::PlayerVO> player;

private:
    std::size_t m_read = 0;
    std::size_t m_mark = 0;
    std::vector<std::string> m_alerts;
};

template <typename T> void PilotClient::raise(const platform::EventKey<T>& key, T data) {
    client.container()->dispatcher().dispatch(key, std::move(data));
    client.runFrame();
}

} // namespace pilottest
