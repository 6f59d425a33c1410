// The fixture of the guild tests in the whole client over the sample tables and layouts: the
// client's own socket service connected to a scripted game server on loopback (the guild's
// windows send some requests themselves), the server's messages sent from it, the bytes the
// client wrote read back, the events the guild raises noted in order, and the guild entered as
// the sample guild 7 ("Iron Wolves", level 3 with 12 of 30 members, prosperity 5000; the hall at
// level 2, the supplies at 3, the shop at 1 and the battleship at its top level 5).
#pragma once

#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace protocol {
class Channel2U_EnterGuild;
class msgGuildEvent;
} // namespace protocol

namespace platform {
class EventDispatcher;
class TextField;
} // namespace platform

namespace vexar {
class GuildModel;
class PlayerVO;
} // namespace vexar

namespace guildtest {

class GuildClient : public testing::Test {
protected:
    static constexpr std::int32_t GUILD = 7;

    void SetUp() override;

    // The message arrives from the game server and is handled.
    void receive(std::uint16_t id, const google::protobuf::Message& message);
    // A message without a body.
    void receive(std::uint16_t id);
    // The events heard since the last call, in order.
    std::vector<std::string> events();
    // The whole frames the client wrote since the last look, and the same as bytes.
    std::vector<testsupport::PeerFrame> sentFrames();
    std::vector<std::uint8_t> sentBytes();
    template <typename M> static M decoded(const testsupport::PeerFrame& frame) {
        M message;
        EXPECT_TRUE(message.ParseFromArray(frame.payload.data(), static_cast<int>(frame.payload.size())));
        return message;
    }
    template <typename T> void raise(const platform::EventKey<T>& key, T data) {
        dispatcher().dispatch(key, std::move(data));
        client.runFrame();
    }
    void raise(const platform::EventKey<platform::NoData>& key);
    platform::EventDispatcher& dispatcher();

    // The sample guild's entry answer: its record, the four buildings and the day's records.
    static protocol::Channel2U_EnterGuild sampleEntry();
    // The membership push making the player a member of the guild with that contribution.
    void joinGuild(std::int32_t contribution = 1200);
    // The entry answer arrives; "guildgroup" then loads and the home shows.
    void enter(const protocol::Channel2U_EnterGuild& answer);
    static protocol::msgGuildEvent event(std::int32_t type, const std::string& parts, std::uint32_t time = 1415001909);
    // What a text field shows to the player: its colour spans read where it reads markup.
    static std::string seenText(const std::shared_ptr<platform::TextField>& field);

    testsupport::ScriptedPeer peer;
    testsupport::ClientHarness client;
    std::shared_ptr<vexar::PlayerVO> player;
    std::shared_ptr<vexar::GuildModel> guild;
    // The texts of the alerts raised.
    std::vector<std::string> alerts;

private:
    std::size_t m_mark = 0;
    std::size_t m_read = 0;
};

} // namespace guildtest
