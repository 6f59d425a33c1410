/*
 * Starts a complete client, connects it to a fake game server and gives it a player and the loaded
 * city group, so that chat tests can drive it from both ends. Messages go in as encoded frames and
 * are read by running a display frame, while outgoing frames are read back from the socket's
 * written bytes. Listeners on the client's dispatcher collect event types, alert texts and marquee
 * texts until they are cleared. The constructor's order matters: the listeners are hooked in
 * before start-up, and the player can be set only once the model exists.
 */
#include "commands/chat/ChatClient.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/GuildModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/loader/LoaderQueue.h"
#include "protocol/ProtoCodec.h"
#include "protocol/chat.pb.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/chat/ChatPanel.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace chattest {

using vexar::EnumEventType;

// The guild name and id are the same for each line, and the sns id is derived from the talker:
// "Wingman" gives "sns-Wingman".
protocol::Channel2U_Chat line(std::int32_t mode, const std::string& text, const std::string& talker,
                              std::uint32_t talkerId) {
    protocol::Channel2U_Chat chat;
    chat.set_nmode(mode);
    chat.set_strcontent(text);
    chat.set_strtalkername(talker);
    chat.set_strtalkersnsid("sns-" + talker);
    chat.set_strtalkerguild("Iron Wolves");
    chat.set_nguilddbid(77);
    chat.set_ntalkserdbid(static_cast<std::int32_t>(talkerId));
    return chat;
}

ChatClient::ChatClient(platform::ScreenSize window) {
    client.windowSize = window;
    client.runtime.setScreenSize(window);
    client.beforeStartUp = [this](platform::Container& container) {
        auto& dispatcher = container.dispatcher();
        for (const char* type : {EnumEventType::UPDATE_CHAT.name(), EnumEventType::SHOW_ALERT.name(),
                                 EnumEventType::APPEND_MARQUEE.name(), EnumEventType::ERROR_CODE.name()}) {
            // The returned connection is kept in m_listening, so the listeners belong to this
            // object, whose members they write to.
            m_listening += dispatcher.addEventListener(type, [this](const platform::Event& event) {
                m_events.push_back(event.type);
                // The type of the data decides where its text goes: a message object is an alert,
                // a plain string is marquee text. An event with other data is noted by its type
                // alone.
                if (const auto* alert = event.dataAs<std::shared_ptr<vexar::MessageVO>>(); alert && *alert) {
                    m_alerts.push_back((*alert)->message);
                } else if (const auto* text = event.dataAs<std::string>()) {
                    m_marquee.push_back(*text);
                }
            });
        }
    };
    EXPECT_TRUE(client.startUp());
    m_gameSocket = &client.connectFakeGameServer();

    auto player = std::make_shared<vexar::PlayerVO>();
    player->dbID = OWN_ID;
    player->name = "Commander";
    // A relayed line counts as the player's own when its talker id is this dbID, so tests send
    // OWN_ID for that.
    selfModel()->playerVO = player;

    auto cityGroup = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    cityGroup->init("citygroup");
    client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, cityGroup);
    // Loading is spread over frames, so frames are run until the layout can be found.
    EXPECT_TRUE(client.runUntil([this] { return client.loaders->content("citylayout") != nullptr; }))
        << "the city group did not load";
    // Drops what start-up and loading raised, so each test begins with empty lists.
    forget();
}

void ChatClient::deliver(std::uint16_t id, const google::protobuf::Message& message) {
    m_gameSocket->deliver(testsupport::frameBytes(id, vexar::ProtoCodec::encode(message)));
    // The socket service reads one frame on each display frame.
    client.runFrame();
}

std::vector<testsupport::PeerFrame> ChatClient::sent() const {
    // Reading restarts at the first byte on each call, so the result holds all whole frames
    // written so far, not just the new ones.
    std::size_t from = 0;
    return testsupport::wholeFrames(m_gameSocket->written(), from);
}

void ChatClient::advance(std::int64_t ms, std::int64_t frameMs) {
    // frameMs must be above zero, as the loop advances by it. The last frame is cut to fit: 100 ms
    // in frames of 16 makes six full frames and one of 4.
    for (std::int64_t passed = 0; passed < ms; passed += frameMs) {
        client.runFrame(std::min(frameMs, ms - passed));
    }
}

std::shared_ptr<platform::Sprite> ChatClient::addHost() {
    auto host = std::make_shared<platform::Sprite>();
    host->setName("host");
    // As entering the city puts away the login's windows.
    const auto views = client.viewManager();
    views->removeAll(vexar::TQViewManager::UI_LAYER, {.keepHidden = true});
    views->addView(host, vexar::TQViewManager::UI_LAYER);
    return host;
}

std::shared_ptr<vexar::ChatPanel> ChatClient::hostPanel(platform::Sprite& host) {
    auto panel = vexar::cachedOrNewWindow<vexar::ChatPanel>();
    host.addChild(panel);
    panel->init();
    return panel;
}

void ChatClient::tap(const platform::DisplayObject& object) {
    const platform::Rect bounds = object.getBounds(nullptr);
    const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    auto& stage = client.engine().stage();
    // The touch is given to the stage at a point, not to the object, so it takes the same way in
    // as a player's finger.
    stage.handleTouch(1, platform::TouchPhase::Began, centre);
    stage.handleTouch(1, platform::TouchPhase::Ended, centre);
    client.runFrame();
}

void ChatClient::forget() {
    m_events.clear();
    m_alerts.clear();
    m_marquee.clear();
}

std::shared_ptr<vexar::SelfModel> ChatClient::selfModel() {
    return client.container()->find<vexar::SelfModel>();
}

std::shared_ptr<vexar::GuildModel> ChatClient::guildModel() {
    return client.container()->find<vexar::GuildModel>();
}

} // namespace chattest
