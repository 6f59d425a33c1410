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
    events();
    sentBytes();
}

void GameServerMessages::receive(std::uint16_t id, const google::protobuf::Message& message) {
    gameSocket->deliver(frameBytes(id, vexar::ProtoCodec::encode(message)));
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

std::vector<PeerFrame> GameServerMessages::sentFrames() {
    std::vector<PeerFrame> frames;
    const auto& bytes = gameSocket->written();
    while (m_read + 4 <= bytes.size()) {
        const std::size_t length = bytes[m_read] | (bytes[m_read + 1] << 8);
        if (length < 2 || m_read + 2 + length > bytes.size()) {
            break;
        }
        const auto id = static_cast<std::uint16_t>(bytes[m_read + 2] | (bytes[m_read + 3] << 8));
        const auto payload = bytes.begin() + static_cast<std::ptrdiff_t>(m_read + 4);
        frames.push_back({id, std::vector<std::uint8_t>(payload, payload + static_cast<std::ptrdiff_t>(length - 2))});
        m_read += 2 + length;
    }
    return frames;
}

platform::EventDispatcher& GameServerMessages::dispatcher() { return client.container()->dispatcher(); }

} // namespace testsupport
