// The fixture of the message tests: the whole client over the sample tables, started, its game
// socket a fake one on which a test delivers the server's messages as bytes and reads back what
// the client wrote, and the events it heard (those heard() names) noted in order. A fixture that
// derives from it names its events in heard() and calls SetUp() before its own set-up.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/EventKey.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"

#include <cstddef>
#include <cstdint>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexar {
class PlayerVO;
}

namespace testsupport {

class FakeSocket;

class GameServerMessages : public testing::Test {
protected:
    void SetUp() override;

    // The events the journal notes, from the start-up on.
    virtual std::vector<std::string> heard() const { return {}; }

    // The message arrives on the game-server connection and is handled (four frames run).
    void receive(std::uint16_t id, const google::protobuf::Message& message);
    // The bytes arrive as they stand (a frame written by hand, a damaged one), then four frames.
    void deliver(const std::vector<std::uint8_t>& bytes);
    // The event raised on the client's dispatcher, then one frame.
    template <typename T> void raise(const platform::EventKey<T>& key, T data) {
        dispatcher().dispatch(key, std::move(data));
        client.runFrame();
    }
    void raise(const platform::EventKey<platform::NoData>& key);

    // The client ends as a killed process would and starts again over the stores it kept, its game
    // socket a new fake one; the marks of events() and sentBytes() start afresh.
    void restart();

    // The events heard since the last call, in order.
    std::vector<std::string> events();
    // The events since the last call begin with these.
    testing::AssertionResult beganWith(const std::vector<std::string>& first);
    // The bytes the client wrote on the game-server connection since the last look.
    std::vector<std::uint8_t> sentBytes();
    // The whole frames among them, each as id and payload; a frame not yet written whole waits
    // for the next look.
    std::vector<PeerFrame> sentFrames();
    template <typename M> static M decoded(const PeerFrame& frame) {
        M message;
        EXPECT_TRUE(message.ParseFromArray(frame.payload.data(), static_cast<int>(frame.payload.size())));
        return message;
    }

    platform::EventDispatcher& dispatcher();

    ClientHarness client;
    FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::PlayerVO> player;

private:
    std::size_t m_mark = 0;
    std::size_t m_read = 0;
};

} // namespace testsupport
