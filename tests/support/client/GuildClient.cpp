/*
 * Drives the client over a real loopback connection to a scripted peer, both on the test's thread,
 * so each must be given turns for bytes to pass. Messages go out through the peer, followed by
 * alternating polls and client frames. Replies are collected from the peer's list of frames once
 * the line has gone quiet. Events are read from the journal and alerts from their own list. SetUp
 * connects the two sides and moves both read marks past the start-up.
 */
#include "support/client/GuildClient.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "protocol/ProtoCodec.h"
#include "services/SocketService.h"
#include "support/PollUntil.h"

#include <chrono>

namespace guildtest {

using vexar::EnumEventType;

void GuildClient::SetUp() {
    client.hear({EnumEventType::SHOW_WAIT.name(),         EnumEventType::REMOVE_WAIT.name(),
                 EnumEventType::ERROR_CODE.name(),        EnumEventType::LOADGROUP.name(),
                 EnumEventType::SHOW_GUILD.name(),        EnumEventType::UPDATE_GUILDINFO.name(),
                 EnumEventType::UPDATE_GUILDEVENT.name(), EnumEventType::UPDATE_GUILD_SIGN.name(),
                 EnumEventType::UPDATE_GUILD_SHOP.name(), EnumEventType::UPDATE_GUILDMEMBER.name(),
                 EnumEventType::UPDATE_HAS_GUILD.name(),  EnumEventType::SHOW_VIEWGIFT.name(),
                 EnumEventType::CLOSE_GUILD.name(),       EnumEventType::REMOVE_GUILDTRANSFER.name(),
                 EnumEventType::REMOVE_GUILDPWD.name(),   EnumEventType::REMOVE_GUILDENTRY.name(),
                 EnumEventType::UPDATE_GUILDLIST.name()});
    // The listener is added through the hook that takes the container, before startUp() is called
    // below, so alerts raised during the start-up are collected too. SetUp does not empty the
    // list, so such alerts are still in it when the test begins.
    client.beforeStartUp = [this](platform::Container& container) {
        container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
        });
    };
    ASSERT_TRUE(client.startUp());
    // The peer's own port is used, and the connection is complete only once the peer has accepted
    // it, which is why the loop below polls the peer while the client runs.
    client.container()->find<vexar::SocketService>()->connect(vexar::GlobalVar::g_idCS, "127.0.0.1", peer.port());
    ASSERT_TRUE(client.runUntil([this] {
        peer.poll();
        return peer.clientConnected();
    }));
    guild = client.container()->find<vexar::GuildModel>();
    ASSERT_NE(guild, nullptr);
    player = client.container()->find<vexar::SelfModel>()->playerVO;
    events();
    // This goes through sentFrames(), so it also waits until the client has stopped writing before
    // the mark moves.
    sentBytes();
}

void GuildClient::receive(std::uint16_t id, const google::protobuf::Message& message) {
    peer.sendFrame(id, vexar::ProtoCodec::encode(message));
    // The peer is polled before the client's frame in each round, and several rounds leave time
    // for the message to cross the socket and for its follow-up work to run.
    for (int frame = 0; frame < 8; ++frame) {
        peer.poll();
        client.runFrame();
    }
}

void GuildClient::receive(std::uint16_t id) {
    peer.sendFrame(id);
    for (int frame = 0; frame < 8; ++frame) {
        peer.poll();
        client.runFrame();
    }
}

std::vector<std::string> GuildClient::events() { return client.journalSince(m_mark); }

std::vector<testsupport::PeerFrame> GuildClient::sentFrames() {
    // A frame written right after another waits for the first one's acknowledgement, which
    // loopback delays by up to 40 ms of real time: the frames are taken once nothing more has
    // come for twice that long.
    using Clock = std::chrono::steady_clock;
    std::size_t seen = peer.receivedBytes().size();
    auto lastGrowth = Clock::now();
    // Each growth restarts the quiet period. Bytes arriving at 0 ms and again at 50 ms end the
    // wait just after 130 ms, not 80. Bytes are watched and not frames, so a frame that has come
    // only in part also keeps the wait going.
    testsupport::pollUntil(
        [&] {
            if (peer.receivedBytes().size() != seen) {
                seen = peer.receivedBytes().size();
                lastGrowth = Clock::now();
            }
            return Clock::now() - lastGrowth > std::chrono::milliseconds(80);
        },
        [&] {
            // Frames without time: the client's waits and deadlines stay where the test left them.
            client.runFrame(0);
            peer.poll();
        });
    const auto& frames = peer.frames();
    // The mark counts frames and not bytes. sentBytes() moves the same mark, so frames taken by
    // one of the two methods are not returned by the other.
    std::vector<testsupport::PeerFrame> since(frames.begin() + static_cast<std::ptrdiff_t>(m_read), frames.end());
    m_read = frames.size();
    return since;
}

std::vector<std::uint8_t> GuildClient::sentBytes() {
    std::vector<std::uint8_t> bytes;
    for (const auto& frame : sentFrames()) {
        // The bytes are framed anew from id and payload, so only whole frames appear here, never
        // the start of one still arriving.
        const auto whole = testsupport::frameBytes(frame.id, frame.payload);
        bytes.insert(bytes.end(), whole.begin(), whole.end());
    }
    return bytes;
}

void GuildClient::raise(const platform::EventKey<platform::NoData>& key) {
    dispatcher().dispatch(key);
    client.runFrame();
}

platform::EventDispatcher& GuildClient::dispatcher() { return client.container()->dispatcher(); }

protocol::Channel2U_EnterGuild GuildClient::sampleEntry() {
    protocol::Channel2U_EnterGuild answer;
    answer.set_nret(0);
    auto* record = answer.mutable_tguild();
    record->set_nguilddbid(GUILD);
    record->set_strname("Iron Wolves");
    record->set_nguildlv(3);
    record->set_nresource(5000);
    record->set_nkingdbid(2001);
    record->set_strkingname("Valkyrie");
    record->set_nmembercount(12);
    record->set_strad("Hold the line");
    // Indexed by building type: type 2, for example, gets dbid 72 and level 1. The array needs one
    // entry for each type the loop visits.
    const std::int32_t levels[] = {2, 3, 1, 5};
    for (std::int32_t type = 0; type < 4; ++type) {
        auto* building = answer.add_vbuilds();
        building->set_nbuilddbid(70 + type);
        building->set_nguilddbid(GUILD);
        building->set_nbuildtype(type);
        building->set_nbuildlv(levels[type]);
    }
    auto* bought = answer.add_vshoprec();
    bought->set_nitemid(2);
    bought->set_nbuycount(2);
    return answer;
}

void GuildClient::joinGuild(std::int32_t contribution) {
    // The membership reaches the client as a server message, so its own handler applies it and the
    // player is not edited directly.
    protocol::Channel2U_UserGuildMember push;
    auto* entry = push.add_vmember();
    entry->set_emembertype(2);
    entry->set_nguilddbid(GUILD);
    entry->set_nguilddevote(contribution);
    receive(4296, push);
}

void GuildClient::enter(const protocol::Channel2U_EnterGuild& answer) {
    receive(4291, answer);
}

protocol::msgGuildEvent GuildClient::event(std::int32_t type, const std::string& parts, std::uint32_t time) {
    protocol::msgGuildEvent made;
    made.set_ntype(type);
    made.set_strparam(parts);
    made.set_ntime(time);
    return made;
}

// A missing field gives a marker text, so a comparison fails with a readable message instead of a
// null access. Without markup the text is returned as it stands; with markup the texts of the
// parsed runs are joined, which leaves the colour tags out.
std::string GuildClient::seenText(const std::shared_ptr<platform::TextField>& field) {
    if (!field) {
        return "<missing>";
    }
    if (!field->markup()) {
        return field->text();
    }
    std::string seen;
    for (const auto& run : platform::parseColourMarkup(field->text(), 0)) {
        seen += run.text;
    }
    return seen;
}

} // namespace guildtest
