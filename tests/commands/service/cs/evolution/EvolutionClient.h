// The whole client over the sample tables with a fake game-server connection, for the evolution
// chamber's tests: messages arrive as bytes and are handled, requests are read back as frames,
// the events heard and the alerts shown are kept in order, and the player gets mechs with pairs
// and training slots made from the training table. The connection is a fake one, or a scripted
// game server on loopback for the tests of the panes whose mediators send their requests
// themselves (the mediators keep the socket service of the start-up).
#pragma once

#include "platform/container/Container.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/DeferredEvent.h"
#include "platform/events/EventKey.h"
#include "support/ChildPath.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
class PingModel;
class PlayerVO;
class SelfModel;
class TrainingVO;
class VexarWithPilotVO;
} // namespace vexar

namespace evolutiontest {

class EvolutionClient : public testing::Test {
protected:
    void SetUp() override;

    void receive(std::uint16_t id, const google::protobuf::Message& message);
    // The frames written on the game-server connection since the last call.
    std::vector<testsupport::PeerFrame> sent();
    // The events heard since the last call, in order.
    std::vector<std::string> events();
    template <typename M> static M decoded(const testsupport::PeerFrame& frame) {
        M message;
        EXPECT_TRUE(message.ParseFromArray(frame.payload.data(), static_cast<int>(frame.payload.size())));
        return message;
    }
    template <typename T> void raise(const platform::EventKey<T>& key, T data) {
        client.container()->dispatcher().dispatch(key, std::move(data));
        client.runFrame();
    }
    void raise(const platform::EventKey<platform::NoData>& key) {
        client.container()->dispatcher().dispatch(key);
        client.runFrame();
    }
    // A pair of a new mech of the player's (quality, level, experience within the level).
    std::shared_ptr<vexar::VexarWithPilotVO> pair(std::uint32_t dbid, std::uint32_t mechDbid, std::uint32_t quality = 3,
                                                  std::int32_t level = 3, bool inMainTroop = false);
    // Slot index made from its table row, open or not, with the pair and end time given.
    std::shared_ptr<vexar::TrainingVO> slot(std::int32_t index, bool open,
                                            const std::shared_ptr<vexar::VexarWithPilotVO>& pair = nullptr,
                                            double endTime = 0);
    void serverTime(double seconds);
    const std::vector<std::string>& alerts() const { return m_alerts; }
    // Each loader group asked for: its name and the event after it ("citygroup SHOW_CITY").
    const std::vector<std::string>& loads() const { return m_loads; }
    // Raises the OK event of the last alert shown; false when it has none.
    bool confirmLast();
    // Loads the pilot group and opens the chamber on the pane, as the city does.
    void openChamber(std::int32_t pane);
    // A finger down and up at the centre of the object, then a frame.
    void tap(const platform::DisplayObject& object);
    // A finger moved across the screen at mid height, then a second of frames.
    void swipe(double fromX, double toX);

    // Whether the game server is the scripted one on loopback.
    virtual bool overLoopback() const { return false; }

    // The events the journal notes.
    virtual std::vector<std::string> heard() const;

    testsupport::ClientHarness client;
    testsupport::FakeSocket* gameSocket = nullptr;
    testsupport::ScriptedPeer peer;
    std::shared_ptr<vexar::SelfModel> selfModel;
    std::shared_ptr<vexar::PlayerVO> player;
    std::shared_ptr<vexar::PingModel> ping;

private:
    std::size_t m_read = 0;
    std::size_t m_mark = 0;
    std::vector<std::string> m_alerts;
    std::vector<std::string> m_loads;
    std::vector<platform::DeferredEvent> m_oks;
};

} // namespace evolutiontest
