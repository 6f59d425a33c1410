/*
 * Drives a whole client in-process through login and records what it raises. The constructor
 * prepares listeners that are attached just before start-up, so nothing is noted until start()
 * runs. From then on each step runs one client frame and polls both scripted servers, while events
 * go to the client's journal, their data to m_data and alerts to m_alerts. Tests use either those
 * servers or, after useFakeSockets(), two sockets they drive by hand.
 */
#include "LoginHarness.h"

#include "LoginReplies.h"

#include "commands/init/RegProtosCMD.h"
#include "commands/service/cs/LoginCSAckCMD.h"
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "platform/container/Container.h"
#include "platform/native/FakeNativeExtensions.h"
#include "platform/native/NativeExtensions.h"
#include "protocol/ProtoCodec.h"
#include "services/ids/BossWarIds.h"
#include "support/PollUntil.h"
#include "tqfw/util/ClassDefinition.h"
#include "tqfw/util/ClassSpace.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace logintest {
using vexar::EnumEventType;

// Used both for the journal and for the data listeners, so heard(), since() and lastData() know
// only the events listed here. A test that waits for another event must add it first.
const std::vector<std::string>& LoginHarness::roadEvents() {
    static const std::vector<std::string> events = {
        EnumEventType::SHOW_ZONE.name(),       EnumEventType::START_LOGIN.name(),
        EnumEventType::LOADGROUP.name(),       EnumEventType::SHOW_SELSERVER.name(),
        EnumEventType::SHOW_LOGIN.name(),      EnumEventType::CONNECT_LS.name(),
        EnumEventType::SHOW_WAIT.name(),       EnumEventType::REMOVE_WAIT.name(),
        EnumEventType::SHOW_ALERT.name(),      EnumEventType::ERROR_CODE.name(),
        EnumEventType::SHOW_ROLES.name(),      EnumEventType::UPDATE_LOGIN.name(),
        EnumEventType::QUIT_GAME.name(),       EnumEventType::SHOW_CITY.name(),
        EnumEventType::UPDATE_SELFINFO.name(), vexar::EnumProto::U2CHANEL_NMID_WorldBossInfo.name(),
    };
    return events;
}

LoginHarness::LoginHarness() {
    // Static, so the class is defined once per process however many harnesses the tests build.
    static const bool standInDefined = vexar::ClassSpace::application().define(
        vexar::ClassDefinition::of<RegCharWndStandIn, platform::DisplayObject>(
            vexar::LoginCSAckCMD::REG_CHAR_WND));
    (void)standInDefined;
    client.hear(roadEvents());
    // The game server answers the world boss's ask, which every game login waits for.
    gameServer.onFrame(BOSS_INFO, [](testsupport::ScriptedPeer& peer, const testsupport::PeerFrame&) {
        send(peer, 4388, bossInfo());
    });
    // Attaching before start-up lets events raised by the start-up chain itself be noted as well.
    client.beforeStartUp = [this](platform::Container& container) {
        for (const auto& type : roadEvents()) {
            m_listening +=
                container.dispatcher().addEventListener(type, [this](const platform::Event& event) {
                    m_data.emplace_back(event.type, kept(event.data));
                    // The data must hold an alert and the pointer in it must be non-null. The
                    // message is copied by value, so later changes to the shared object do not
                    // alter the record.
                    if (const auto* alert = event.dataAs<std::shared_ptr<vexar::MessageVO>>();
                        alert && *alert) {
                        m_alerts.push_back(**alert);
                    }
                });
        }
    };
}

std::any LoginHarness::kept(const std::any& data) {
    // A load request goes back to its pool, emptied, once its group has loaded.
    if (const auto* request = std::any_cast<std::shared_ptr<vexar::LoadGroupVO>>(&data); request && *request) {
        return std::make_shared<vexar::LoadGroupVO>(**request);
    }
    // Copies only the std::any: a shared pointer inside still refers to the live object, which
    // shows later changes and stays alive until forget() or the harness goes.
    return data;
}

LoginHarness::~LoginHarness() {
    // The listeners capture this and write into its members, so they are cut off before stop() can
    // raise anything more.
    m_listening.disconnectAll();
    client.stop();
}

bool LoginHarness::start() {
    return client.startUp();
}

// Must run before loginSocket(), gameSocket(), acceptLogin() or acceptGame(), whose pointers are
// null until then. The raw pointers are taken before the sockets are moved into the service, which
// m_fakeService keeps alive.
void LoginHarness::useFakeSockets() {
    auto login = std::make_unique<testsupport::FakeSocket>();
    auto game = std::make_unique<testsupport::FakeSocket>();
    m_loginSocket = login.get();
    m_gameSocket = game.get();
    m_fakeService = std::make_shared<vexar::SocketService>(std::move(login), std::move(game));
    client.container()->addBean(platform::BeanAddition::of(m_fakeService));
    // This service is built here by hand, so the message types it is to decode are registered on
    // it from the same table the client's command offers.
    for (const auto& registration : vexar::RegProtosCMD::registrations()) {
        m_fakeService->registerHandler(registration.id, registration.type);
    }
}

void LoginHarness::acceptLogin() {
    m_loginSocket->acceptConnection();
    step();
}

void LoginHarness::acceptGame() {
    m_gameSocket->acceptConnection();
    step();
}

// The client goes first, so what it sends in this frame can reach the servers in the same step; an
// answer they give is handled in a later frame at the earliest.
void LoginHarness::step(std::int64_t ms) {
    client.runFrame(ms);
    loginServer.poll();
    gameServer.poll();
}

// Each try passes only the default 1 ms of client time. To let a client timer of some length run
// out, use advance().
bool LoginHarness::until(const std::function<bool()>& done) {
    return testsupport::pollUntil(done, [this] { step(); });
}

// Runs whole frames, so it may pass the target: 250 ms at 100 ms a frame makes three frames, 300
// ms. With ms at 0 no frame runs; frameMs must be above 0 for the loop to end.
void LoginHarness::advance(std::int64_t ms, std::int64_t frameMs) {
    for (std::int64_t passed = 0; passed < ms; passed += frameMs) {
        step(frameMs);
    }
}

// Goes through the client's own dispatcher, so an event listed in roadEvents() is recorded here
// just as if the client had raised it.
void LoginHarness::dispatch(const std::string& type, std::any data) {
    client.container()->dispatcher().dispatch(type, std::move(data));
}

// A frame is a two-byte length, a two-byte id and the payload, low byte first. The length counts
// id and payload but not itself: bytes 5 0 10 0 and three more give id 10, a payload of 5 - 2 = 3
// bytes, and the next frame at 7. Fewer than four bytes left at the end are passed over.
std::vector<testsupport::PeerFrame> LoginHarness::framesOf(const testsupport::FakeSocket& socket) {
    std::vector<testsupport::PeerFrame> frames;
    const auto& bytes = socket.written();
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const std::size_t length = bytes[at] | (bytes[at + 1] << 8);
        const std::uint16_t id = static_cast<std::uint16_t>(bytes[at + 2] | (bytes[at + 3] << 8));
        const auto payload = bytes.begin() + static_cast<std::ptrdiff_t>(at + 4);
        frames.push_back(
            {id, std::vector<std::uint8_t>(payload, payload + static_cast<std::ptrdiff_t>(length - 2))});
        at += 2 + length;
    }
    return frames;
}

void LoginHarness::decodeInto(const testsupport::PeerFrame& frame, google::protobuf::Message& message) {
    const auto result = vexar::ProtoCodec::decode(frame.payload, message);
    // EXPECT rather than ASSERT: the test is marked as failed but goes on, and decoded() still
    // returns the message.
    EXPECT_TRUE(result.ok()) << result.error;
}

// Changes the model's own zone object, replacing its whole server list with the one loopback
// entry. The list is set before the zone is chosen, so whatever reacts to the choice already sees
// it. If the zone is missing, ASSERT leaves only this function and the caller continues.
void LoginHarness::chooseZoneAt(const testsupport::ScriptedPeer& server, std::int32_t zoneId) {
    const auto zone = loginModel()->getZone(zoneId);
    ASSERT_NE(zone, nullptr) << "zone " << zoneId << " is not shown";
    zone->vecLS = {vexar::LoginServerVO{"127.0.0.1", server.port()}};
    loginModel()->currZone(zone);
}

std::shared_ptr<platform::FakeExtensionContext> LoginHarness::kit() {
    return client.launcher.natives().latest(platform::NativeExtensions::PUBLISHER_KIT);
}

std::shared_ptr<vexar::LoginModel> LoginHarness::loginModel() {
    return client.container()->find<vexar::LoginModel>();
}

std::shared_ptr<vexar::SelfModel> LoginHarness::selfModel() {
    return client.container()->find<vexar::SelfModel>();
}

std::shared_ptr<vexar::PlatformModel> LoginHarness::platformModel() {
    return client.container()->find<vexar::PlatformModel>();
}

// Needs a started client whose SelfModel holds a player; the reference points into that model, so
// changes through it are seen by the client.
vexar::PlayerVO& LoginHarness::player() {
    return *selfModel()->playerVO;
}

std::shared_ptr<vexar::SocketService> LoginHarness::socketService() {
    return client.container()->find<vexar::SocketService>();
}

// Searches from the newest entry back. The result is empty if the event never came or forget() has
// cleared the data; heard() can still be true then, as the journal is not cleared.
std::any LoginHarness::lastData(const std::string& type) const {
    for (auto entry = m_data.rbegin(); entry != m_data.rend(); ++entry) {
        if (entry->first == type) {
            return entry->second;
        }
    }
    return {};
}

std::vector<std::string> LoginHarness::since(std::size_t count) const {
    const auto& events = journal();
    // The count is capped at the journal's size, so asking past its end gives an empty list. Take
    // journal().size() before an action and pass it here afterwards to get just what the action
    // raised.
    return std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(std::min(count, events.size())),
                                    events.end());
}

// Looks through the whole journal, start-up included; to wait for a repeated event, compare counts
// or use since().
bool LoginHarness::heard(const std::string& type) const {
    const auto& events = journal();
    return std::find(events.begin(), events.end(), type) != events.end();
}

std::string LoginHarness::lastAlertText() const {
    // Empty when no alert was raised, and equally when the last one had an empty message; alerts()
    // tells the two apart.
    return m_alerts.empty() ? std::string() : m_alerts.back().message;
}

} // namespace logintest
