/*
 * Connects the client to a scripted peer on loopback and exchanges mech messages with it. Test
 * data starts as plain Organism values, is copied into protobuf records, and reaches the player's
 * mech list through the client's own message handling. Peer and client share one thread, so the
 * methods that send or collect frames give both of them turns.
 */
#include "support/client/MechClient.h"

#include "commands/init/RegProtosCMD.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "protocol/ProtoCodec.h"
#include "protocol/vexar.pb.h"
#include "services/SocketService.h"

namespace mechtest {

void fill(protocol::msgOrganism& record, const Organism& mech) {
    record.set_ndbid(mech.dbid);
    record.set_nid(mech.id);
    record.set_equality(mech.quality);
    record.set_nlevel(mech.level);
    record.set_nexp(mech.exp);
    // The two flags travel as the integers 1 and 0, not as booleans.
    record.set_block(mech.locked ? 1 : 0);
    record.set_nori(mech.goldEgg ? 1 : 0);
    record.set_npluslv(mech.plusLv);
    for (const std::int32_t component : mech.components) {
        record.add_vcomponents(component);
    }
}

void MechClient::SetUp() {
    ASSERT_TRUE(client.startUp());
    service = client.container()->find<vexar::SocketService>();
    ASSERT_NE(service, nullptr);
    service->connect(vexar::GlobalVar::g_idCS, "127.0.0.1", peer.port());
    ASSERT_TRUE(client.runUntil([this] {
        peer.poll();
        return peer.clientConnected();
    }));
    selfModel = client.container()->find<vexar::SelfModel>();
    ASSERT_NE(selfModel, nullptr);
    player = selfModel->playerVO;
    // Discards whatever the client wrote while connecting, so the first call in a test returns
    // only later frames.
    sent();
}

void MechClient::receive(std::uint16_t id, const google::protobuf::Message& message) {
    const auto body = vexar::ProtoCodec::encode(message);
    peer.sendFrame(id, body);
    for (int frame = 0; frame < 8; ++frame) {
        peer.poll();
        client.runFrame();
    }
}

// A list may be sent as several pages; the caller passes the finished flag with each, and it is
// sent on unchanged.
void MechClient::receivePage(std::initializer_list<Organism> mechs, std::int32_t finished) {
    protocol::Channel2U_AllOrganism page;
    for (const Organism& mech : mechs) {
        fill(*page.add_vorganisms(), mech);
    }
    page.set_bfinished(finished);
    receive(4108, page);
}

std::vector<testsupport::PeerFrame> MechClient::sent() {
    // The client runs before the peer polls, so what a frame writes can be picked up in the same
    // round. The rounds are fixed in number, with no wait for a quiet line.
    for (int frame = 0; frame < 4; ++frame) {
        client.runFrame();
        peer.poll();
    }
    const auto& frames = peer.frames();
    std::vector<testsupport::PeerFrame> since(frames.begin() + static_cast<std::ptrdiff_t>(m_read), frames.end());
    m_read = frames.size();
    return since;
}

std::vector<std::string> MechClient::events() {
    return client.journalSince(m_mark);
}

// The ids keep the order of the player's list, so a comparison checks the order as well as the
// contents.
std::vector<std::uint32_t> MechClient::mechIds() const {
    std::vector<std::uint32_t> ids;
    for (const auto& mech : player->vexarVec) {
        ids.push_back(mech->dbID);
    }
    return ids;
}

} // namespace mechtest
