// The whole client in-process for the chat tests (testsupport::ClientHarness), connected to the
// game server over a hand-driven socket: what the client sends is read back frame by frame, and
// what the server would send is delivered as bytes, so the socket service decodes it and the
// client's own bindings run. The player is Commander (1001); the city group, which holds the chat
// panel's layout, is loaded; the chat events are noted with their data.
#pragma once

#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"

#include <any>
#include <cstdint>
#include <google/protobuf/message.h>
#include <memory>
#include <string>
#include <vector>

namespace protocol {
class Channel2U_Chat;
}

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform

namespace vexar {
class ChatPanel;
class GuildModel;
class SelfModel;
} // namespace vexar

namespace chattest {

inline constexpr std::uint32_t OWN_ID = 1001;
inline constexpr std::uint32_t OTHER_ID = 2002;

// A relayed line as the game server writes it.
protocol::Channel2U_Chat line(std::int32_t mode, const std::string& text,
                              const std::string& talker = "Wingman", std::uint32_t talkerId = OTHER_ID);

class ChatClient {
public:
    // The window the client runs in; 1136 x 640 makes the wide stage.
    explicit ChatClient(platform::ScreenSize window = {960, 640});

    // Delivers the message as the game server's frame with that id and runs the frame that reads
    // it.
    void deliver(std::uint16_t id, const google::protobuf::Message& message);
    // The frames written to the game server, each as id and payload.
    std::vector<testsupport::PeerFrame> sent() const;
    // Frames of the given length until ms of client time have passed.
    void advance(std::int64_t ms, std::int64_t frameMs = 16);

    // A window on the user-interface layer that hosts the chat panel, as the city does.
    std::shared_ptr<platform::Sprite> addHost();
    // The cached panel (made and cached when there is none) as a host takes it: added as the
    // host's top-most child, then init.
    std::shared_ptr<vexar::ChatPanel> hostPanel(platform::Sprite& host);
    // A finger down and up at the centre of what the object covers on the stage, then a frame.
    void tap(const platform::DisplayObject& object);

    // The chat events heard since the start or the last forget(), in order.
    const std::vector<std::string>& events() const { return m_events; }
    // The texts of the alerts and of the marquee, in order.
    const std::vector<std::string>& alerts() const { return m_alerts; }
    const std::vector<std::string>& marquee() const { return m_marquee; }
    void forget();

    std::shared_ptr<vexar::SelfModel> selfModel();
    std::shared_ptr<vexar::GuildModel> guildModel();

    testsupport::ClientHarness client;

private:
    testsupport::FakeSocket* m_gameSocket = nullptr;
    std::vector<std::string> m_events;
    std::vector<std::string> m_alerts;
    std::vector<std::string> m_marquee;
    platform::ConnectionBag m_listening;
};

} // namespace chattest
