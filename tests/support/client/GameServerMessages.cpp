/*
 * Runs the client against a fake game socket and lets a test look at what happened in steps.
 * Incoming messages are framed, put on the socket and given four frames to be handled. Two marks
 * remember how far the journal and the written bytes have been read, so each look returns only
 * what is new. SetUp must have run before any other method, since they go through the socket and
 * container it obtains.
 */
#include "support/client/GameServerMessages.h"

#include "models/SelfModel.h"
#include "platform/container/Container.h"
#include "protocol/ProtoCodec.h"
#include "support/FakeSocket.h"

#include <algorithm>

namespace testsupport {

void GameServerMessages::SetUp() {
    client.hear(heard());
    ASSERT_TRUE(client.startUp());
    gameSocket = &client.connectFakeGameServer();
    const auto self = client.container()->find<vexar::SelfModel>();
    ASSERT_NE(self, nullptr);
    player = self->playerVO;
    // Both results are dropped on purpose: the calls move the marks past the start-up, so a test's
    // first look holds only what it caused itself.
    events();
    sentBytes();
}

void GameServerMessages::restart() {
    client.stop();
    ASSERT_TRUE(client.startUp());
    gameSocket = &client.connectFakeGameServer();
    const auto self = client.container()->find<vexar::SelfModel>();
    ASSERT_NE(self, nullptr);
    player = self->playerVO;
    // The journal carries on across a restart, so its mark moves to the end, while the new
    // socket's written bytes are counted from zero.
    m_mark = client.journal().size();
    m_read = 0;
}

void GameServerMessages::receive(std::uint16_t id, const google::protobuf::Message& message) {
    deliver(frameBytes(id, vexar::ProtoCodec::encode(message)));
}

void GameServerMessages::deliver(const std::vector<std::uint8_t>& bytes) {
    gameSocket->deliver(bytes);
    for (int frame = 0; frame < 4; ++frame) {
        client.runFrame();
    }
}

void GameServerMessages::raise(const platform::EventKey<platform::NoData>& key) {
    dispatcher().dispatch(key);
    client.runFrame();
}

std::vector<std::string> GameServerMessages::events() {
    return client.journalSince(m_mark);
}

testing::AssertionResult GameServerMessages::beganWith(const std::vector<std::string>& first) {
    const auto raised = events();
    // The size is checked first because std::equal reads as many raised events as there are
    // expected ones.
    if (raised.size() >= first.size() && std::equal(first.begin(), first.end(), raised.begin())) {
        return testing::AssertionSuccess();
    }
    std::string text;
    for (const auto& name : raised) {
        text += name + " ";
    }
    return testing::AssertionFailure() << "raised: " << text;
}

std::vector<std::uint8_t> GameServerMessages::sentBytes() {
    const auto& bytes = gameSocket->written();
    std::vector<std::uint8_t> since(bytes.begin() + static_cast<std::ptrdiff_t>(m_read), bytes.end());
    m_read = bytes.size();
    return since;
}

std::vector<PeerFrame> GameServerMessages::sentFrames() { return wholeFrames(gameSocket->written(), m_read); }

platform::EventDispatcher& GameServerMessages::dispatcher() { return client.container()->dispatcher(); }

} // namespace testsupport
