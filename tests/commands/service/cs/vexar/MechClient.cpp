/*
 * Runs a whole client against a fake game socket: messages go in as encoded frames, the client
 * runs a few of its own frames, and what it wrote is cut back into frames for the test to compare.
 * SetUp has to come first, because it creates the socket, service and player the other helpers
 * use. receivePage builds on fill and receive. The read position m_read is kept between calls, so
 * sent returns just the frames written since the call before.
 */
#include "MechClient.h"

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
    record.set_block(mech.locked ? 1 : 0);
    record.set_nori(mech.goldEgg ? 1 : 0);
    record.set_npluslv(mech.plusLv);
    for (const std::int32_t component : mech.components) {
        record.add_vcomponents(component);
    }
}

void MechClient::SetUp() {
    ASSERT_TRUE(client.startUp());
    auto login = std::make_unique<testsupport::FakeSocket>();
    auto game = std::make_unique<testsupport::FakeSocket>();
    // The raw pointer is taken before the socket moves into the service, which owns it from then
    // on.
    gameSocket = game.get();
    service = std::make_shared<vexar::SocketService>(std::move(login), std::move(game));
    client.container()->addBean(platform::BeanAddition::of(service));
    for (const auto& registration : vexar::RegProtosCMD::registrations()) {
        service->registerHandler(registration.id, registration.type);
    }
    service->connect(vexar::GlobalVar::g_idCS, "127.0.0.1", 2);
    gameSocket->acceptConnection();
    client.runFrame();
    selfModel = client.container()->find<vexar::SelfModel>();
    ASSERT_NE(selfModel, nullptr);
    player = selfModel->playerVO;
    // Discards whatever connecting wrote, so a test's first sent() holds that test's own requests.
    sent();
}

void MechClient::receive(std::uint16_t id, const google::protobuf::Message& message) {
    gameSocket->deliver(testsupport::frameBytes(id, vexar::ProtoCodec::encode(message)));
    for (int frame = 0; frame < 4; ++frame) {
        client.runFrame();
    }
}

void MechClient::receivePage(std::initializer_list<Organism> mechs, std::int32_t finished) {
    protocol::Channel2U_AllOrganism page;
    for (const Organism& mech : mechs) {
        fill(*page.add_vorganisms(), mech);
    }
    page.set_bfinished(finished);
    receive(4108, page);
}

std::vector<testsupport::PeerFrame> MechClient::sent() {
    std::vector<testsupport::PeerFrame> frames;
    const auto& bytes = gameSocket->written();
    while (m_read + 4 <= bytes.size()) {
        // The low byte comes first, and the length counts the two id bytes but not itself. A
        // 5-byte payload has length 7, so 7 - 2 bytes are copied and m_read moves on by 9.
        const std::size_t length = bytes[m_read] | (bytes[m_read + 1] << 8);
        const auto id = static_cast<std::uint16_t>(bytes[m_read + 2] | (bytes[m_read + 3] << 8));
        const auto payload = bytes.begin() + static_cast<std::ptrdiff_t>(m_read + 4);
        frames.push_back({id, std::vector<std::uint8_t>(payload, payload + static_cast<std::ptrdiff_t>(length - 2))});
        m_read += 2 + length;
    }
    return frames;
}

std::vector<std::uint32_t> MechClient::mechIds() const {
    std::vector<std::uint32_t> ids;
    for (const auto& mech : player->vexarVec) {
        ids.push_back(mech->dbID);
    }
    return ids;
}

} // namespace mechtest
