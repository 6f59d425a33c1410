// The fixture of the troop message tests in the whole client over the sample tables: a started
// client with a fake game socket, on which a test delivers server messages and reads the frames
// the client wrote, with the events it raised noted in order, and the alerts' texts.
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

namespace vexar {
class PlayerVO;
class SelfModel;
class VexarWithPilotVO;
} // namespace vexar

namespace testsupport {
class FakeSocket;
}

namespace formationtest {

// A pair of an owned mech of the sample mech table (dbid = pair dbid + 1000 for its mech).
struct Pair {
    std::int32_t dbid = 0;
    std::int32_t mechId = 101;
    std::int32_t pos = 0;
    std::int32_t troop = 0;
    std::int32_t level = 10;
};

class FormationClient : public testing::Test {
protected:
    void SetUp() override;

    void receive(std::uint16_t id, const google::protobuf::Message& message);
    // The pairs' mechs, then the pairs in one push.
    void receivePairs(std::initializer_list<Pair> pairs);
    std::vector<testsupport::PeerFrame> sent();
    // The events heard since the last call, in order.
    std::vector<std::string> events();
    template <typename T> void raise(const platform::EventKey<T>& key, T data) {
        client.container()->dispatcher().dispatch(key, std::move(data));
        client.runFrame();
    }
    template <typename M> static M decoded(const testsupport::PeerFrame& frame) {
        M message;
        EXPECT_TRUE(message.ParseFromArray(frame.payload.data(), static_cast<int>(frame.payload.size())));
        return message;
    }
    // The pair dbid of each main or help slot, 0 for an empty one.
    std::vector<std::uint32_t> mainTroop() const;
    std::vector<std::uint32_t> helpTroop() const;
    std::shared_ptr<vexar::VexarWithPilotVO> pairOf(std::uint32_t dbid) const;
    const std::vector<std::string>& alerts() const { return m_alerts; }
    // The powers SHOW_ZHANLIEFFECT carried, in order.
    const std::vector<std::int32_t>& powerEffects() const { return m_powers; }

    testsupport::ClientHarness client;
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::SelfModel> selfModel;
    std::shared_ptr<vexar::PlayerVO> player;

private:
    std::size_t m_read = 0;
    std::size_t m_mark = 0;
    std::vector<std::string> m_alerts;
    std::vector<std::int32_t> m_powers;
};

} // namespace formationtest
