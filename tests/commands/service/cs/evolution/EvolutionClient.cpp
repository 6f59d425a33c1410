/*
 * Starts the client, joins it to a fake socket or a loopback peer, and lets a test drive it by
 * messages, events and touches. SetUp has to finish before the other helpers are used, as it fills
 * the connection and model pointers they share. What the client sends and raises piles up in the
 * connection and the journal; sent() and events() each keep a mark there and return only what came
 * after it. The listeners added at start-up record alerts, their OK events and group loads for
 * later checks.
 */
#include "EvolutionClient.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/TrainingConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/ProtoCodec.h"
#include "services/SocketService.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/evolution/EvolutionChamberWnd.h"
#include "views/WindowOpener.h"

namespace evolutiontest {

using vexar::EnumEventType;

// Only these names reach the journal, so an exact list expected from events() says nothing about
// other events. A fixture that needs more overrides this, and SetUp picks up the override.
std::vector<std::string> EvolutionClient::heard() const {
    return {EnumEventType::SHOW_WAIT.name(),         EnumEventType::REMOVE_WAIT.name(),
            EnumEventType::ERROR_CODE.name(),        EnumEventType::UPDATE_TRAINING.name(),
            EnumEventType::SHOW_ZHANLIEFFECT.name(), EnumEventType::SHOW_ALERT.name(),
            EnumEventType::NEXT_GUIDE.name(),        EnumEventType::LOADGROUP.name(),
            EnumEventType::SHOW_VIEWMS.name(),       EnumEventType::UPDATE_VEXARCHARGE.name(),
            EnumEventType::UPGRADE_VEXARCHARGE.name()};
}

void EvolutionClient::SetUp() {
    client.hear(heard());
    // The hook is set before startUp() so that the listeners are in place for alerts and loads
    // raised while the client starts.
    client.beforeStartUp = [this](platform::Container& container) {
        container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            if (const auto* alert = event.dataAs<std::shared_ptr<vexar::MessageVO>>(); alert && *alert) {
                m_alerts.push_back((*alert)->message);
                const auto* ok = std::get_if<platform::DeferredEvent>(&(*alert)->okEvtType);
                // An alert whose OK event is of another kind stores an empty event, which keeps
                // m_oks in step with m_alerts and lets confirmLast() answer false for it.
                m_oks.push_back(ok ? *ok : platform::DeferredEvent());
            }
        });
        container.dispatcher().addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            if (const auto* request = event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>(); request && *request) {
                m_loads.push_back((*request)->groupName + " " + (*request)->evtAfterLoading.type());
            }
        });
    };
    ASSERT_TRUE(client.startUp());
    if (overLoopback()) {
        client.container()->find<vexar::SocketService>()->connect(vexar::GlobalVar::g_idCS, "127.0.0.1", peer.port());
        // The peer has to be polled between the client's frames, or it wouldn't notice the
        // connection and the wait would fail.
        ASSERT_TRUE(client.runUntil([this] {
            peer.poll();
            return peer.clientConnected();
        }));
    } else {
        gameSocket = &client.connectFakeGameServer();
    }
    selfModel = client.container()->find<vexar::SelfModel>();
    ping = client.container()->find<vexar::PingModel>();
    ASSERT_NE(selfModel, nullptr);
    player = selfModel->playerVO;
    player->freshtask = vexar::GlobalVar::g_totalStep;
    selfModel->bFirst = false;
    // Moves both marks past the start-up, so its events and frames don't show up in a test's first
    // reading.
    events();
    sent();
}

// Returns only after several frames have run, so a test can check the outcome straight away.
// Loopback runs eight, polling the peer before each, as the bytes cross a real socket; the fake
// socket runs four.
void EvolutionClient::receive(std::uint16_t id, const google::protobuf::Message& message) {
    if (overLoopback()) {
        peer.sendFrame(id, vexar::ProtoCodec::encode(message));
        for (int frame = 0; frame < 8; ++frame) {
            peer.poll();
            client.runFrame();
        }
        return;
    }
    gameSocket->deliver(testsupport::frameBytes(id, vexar::ProtoCodec::encode(message)));
    for (int frame = 0; frame < 4; ++frame) {
        client.runFrame();
    }
}

std::vector<testsupport::PeerFrame> EvolutionClient::sent() {
    // Over loopback, frames run first so that requests just written reach the peer, which means
    // this call can also add events. m_read counts frames here, but bytes with the fake socket.
    if (overLoopback()) {
        for (int frame = 0; frame < 4; ++frame) {
            client.runFrame();
            peer.poll();
        }
        const auto& frames = peer.frames();
        std::vector<testsupport::PeerFrame> since(frames.begin() + static_cast<std::ptrdiff_t>(m_read), frames.end());
        m_read = frames.size();
        return since;
    }
    std::vector<testsupport::PeerFrame> frames;
    const auto& bytes = gameSocket->written();
    // The length covers the id and payload, so a length of 6 means 4 payload bytes and moves the
    // mark by 8. Fewer than four bytes left over stay for the next call.
    while (m_read + 4 <= bytes.size()) {
        const std::size_t length = bytes[m_read] | (bytes[m_read + 1] << 8);
        const auto id = static_cast<std::uint16_t>(bytes[m_read + 2] | (bytes[m_read + 3] << 8));
        const auto payload = bytes.begin() + static_cast<std::ptrdiff_t>(m_read + 4);
        frames.push_back({id, std::vector<std::uint8_t>(payload, payload + static_cast<std::ptrdiff_t>(length - 2))});
        m_read += 2 + length;
    }
    return frames;
}

std::vector<std::string> EvolutionClient::events() {
    const auto& journal = client.journal();
    std::vector<std::string> since(journal.begin() + static_cast<std::ptrdiff_t>(m_mark), journal.end());
    m_mark = journal.size();
    return since;
}

// The mech is shared by the player's list and the pair, so a change made through either is seen by
// both. A main-troop pair always takes position 2, so a test wanting several there must place the
// others itself.
std::shared_ptr<vexar::VexarWithPilotVO> EvolutionClient::pair(std::uint32_t dbid, std::uint32_t mechDbid,
                                                               std::uint32_t quality, std::int32_t level,
                                                               bool inMainTroop) {
    auto mech = std::make_shared<vexar::VexarVO>();
    mech->dbID = mechDbid;
    mech->quality = quality;
    mech->level = level;
    mech->name = "Mech " + std::to_string(mechDbid);
    player->vexarVec.push_back(mech);
    auto slot = std::make_shared<vexar::VexarWithPilotVO>();
    slot->dbID = dbid;
    slot->vexar = mech;
    slot->vexarDBID = mechDbid;
    player->vexarWithPilotVec.push_back(slot);
    if (inMainTroop) {
        slot->troopID = vexar::VexarWithPilotVO::MAIN_TROOP;
        slot->pos = 2;
        player->placeInTroop(slot);
    }
    return slot;
}

std::shared_ptr<vexar::TrainingVO> EvolutionClient::slot(std::int32_t index, bool open,
                                                         const std::shared_ptr<vexar::VexarWithPilotVO>& pair,
                                                         double endTime) {
    const auto row = client.container()->find<vexar::TrainingConfig>()->getTrainingByIndex(index);
    // Copies the table's row, so opening the slot or setting its end time leaves the table
    // unchanged; an index without a row gives a blank slot.
    auto training = row ? std::make_shared<vexar::TrainingVO>(*row) : std::make_shared<vexar::TrainingVO>();
    training->bOpen = open;
    training->vexarWithPilot = pair;
    training->endTime = endTime;
    if (pair) {
        // The end time is kept on the pair as well as on the slot, and both must agree.
        pair->endTime = endTime;
    }
    selfModel->vecTraining[static_cast<std::size_t>(index)] = training;
    return training;
}

void EvolutionClient::serverTime(double seconds) {
    ping->serverTime(seconds);
}

// The event stays stored after it is raised, so a second call raises it again unless a newer alert
// has come.
bool EvolutionClient::confirmLast() {
    if (m_oks.empty() || m_oks.back().empty()) {
        return false;
    }
    m_oks.back().raiseOn(client.container()->dispatcher());
    client.runFrame();
    return true;
}

// Goes through the group loader, so it also leaves LOADGROUP in events() and an entry in loads();
// read those away before checking exact lists. A failed wait ends only this helper, not the test
// that called it.
void EvolutionClient::openChamber(std::int32_t pane) {
    auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    request->init("pilotgroup", platform::DeferredEvent::of(EnumEventType::SHOW_EVOLUTION, pane));
    client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    ASSERT_TRUE(client.runUntil([] {
        const auto chamber = vexar::cachedWindow<vexar::EvolutionChamberWnd>();
        return chamber && chamber->stage() && chamber->visible();
    }));
    client.runFrame();
}

void EvolutionClient::tap(const platform::DisplayObject& object) {
    client.tap(object);
}

void EvolutionClient::swipe(double fromX, double toX) {
    client.swipe(fromX, toX);
}

} // namespace evolutiontest
