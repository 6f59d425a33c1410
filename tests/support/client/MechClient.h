// The fixture of the mech tests in the whole client over the sample tables: a started client
// whose own socket service is connected to a scripted game server on loopback, on which a test
// delivers server messages as bytes and reads the frames the client wrote, and helpers that build
// owned-mech records.
#pragma once

#include "protocol/common.pb.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"

#include <cstdint>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
class PlayerVO;
class SelfModel;
class SocketService;
} // namespace vexar

namespace mechtest {

// An owned mech of the sample mech table.
struct Organism {
    std::int32_t dbid = 0;
    std::int32_t id = 101;
    std::int32_t quality = 3;
    std::int32_t level = 1;
    std::int32_t exp = 0;
    std::int32_t plusLv = 0;
    bool locked = false;
    bool goldEgg = false;
    std::vector<std::int32_t> components = {};
};

void fill(protocol::msgOrganism& record, const Organism& mech);

class MechClient : public testing::Test {
protected:
    void SetUp() override;

    // The message arrives on the game-server connection and is handled.
    void receive(std::uint16_t id, const google::protobuf::Message& message);
    // One page of the all-mechs list.
    void receivePage(std::initializer_list<Organism> mechs, std::int32_t finished);
    // The frames the client wrote on the game-server connection since the last call.
    std::vector<testsupport::PeerFrame> sent();
    // The events the journal noted since the last call (those named by client.hear before the
    // start-up), in order.
    std::vector<std::string> events();
    // The database ids of the player's mechs, in list order.
    std::vector<std::uint32_t> mechIds() const;

    testsupport::ScriptedPeer peer;
    testsupport::ClientHarness client;
    std::shared_ptr<vexar::SocketService> service;
    std::shared_ptr<vexar::SelfModel> selfModel;
    std::shared_ptr<vexar::PlayerVO> player;

private:
    std::size_t m_read = 0;
    std::size_t m_mark = 0;
};

} // namespace mechtest
