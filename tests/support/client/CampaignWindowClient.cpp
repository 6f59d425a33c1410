/*
 * Starts a client against a fake game server and gives it a player past the tutorial and a known
 * set of campaign stages. Server messages go in through receive(), which runs frames so the client
 * can handle them, and what the client writes comes out through sent(), which returns only frames
 * not returned before. Windows are opened by load requests sent through the dispatcher and touched
 * by their place on the stage. Alerts, chosen events and load requests are recorded on the way for
 * the tests to check.
 */
#include "support/client/CampaignWindowClient.h"

#include "commands/common/ShowAlertCMD.h"
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumBattleState.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/ProtoCodec.h"
#include "protocol/battle.pb.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MessageBox.h"
#include "uis/common/SwfHelper.h"
#include "views/WindowOpener.h"

namespace campaigntest {
namespace {

// Appends one stage to the list. The stars go into ncomment and the fights into bfight; both times
// and the day reset are zero for each stage.
void stageInfo(protocol::Channel2U_AllBattle& list, std::int32_t id, std::int32_t state, std::int32_t stars,
               std::int32_t fights) {
    auto* info = list.add_vbattleid();
    info->set_nbattleid(id);
    info->set_ebattlestate(state);
    info->set_nlastfighttime(0);
    info->set_nlastawardtime(0);
    info->set_ncomment(stars);
    info->set_bfight(fights);
    info->set_ndayreset(0);
}

} // namespace

void CampaignWindowClient::SetUp() {
    // Set before startUp() is called, so the recorders can hear events raised while the client
    // starts.
    client.beforeStartUp = [this](platform::Container& container) {
        auto& events = container.dispatcher();
        events.addEventListener(vexar::EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            const auto& alert = *event.as(vexar::EnumEventType::SHOW_ALERT);
            // A confirmation with the message "Sure?" is recorded as "confirm: Sure?", a plain
            // alert as "Sure?".
            alerts.push_back((alert->bConfirm ? "confirm: " : "") + alert->message);
        });
        for (const std::string name :
             {vexar::EnumEventType::NEXT_GUIDE.name(), vexar::EnumEventType::SHOW_VIEWITEM.name(),
              vexar::EnumEventType::SHOW_VIEWMS.name(), vexar::EnumEventType::SHOW_VIEWEQUIP.name(),
              vexar::EnumEventType::SHOW_VIEWPILOT.name(), vexar::EnumEventType::SHOW_AUTOFIGHT.name(),
              vexar::EnumEventType::UPDATE_BATTLE.name()}) {
            events.addEventListener(name, [this](const platform::Event& event) { raised.push_back(event.type); });
        }
        events.addEventListener(vexar::EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(vexar::EnumEventType::LOADGROUP);
            // The entry names the group and, after the >, the type of the event due once it has
            // loaded. It is recorded before the test's optional loadRequested callback runs.
            raised.push_back("LOADGROUP " + request->groupName + " > " + request->evtAfterLoading.type());
            if (loadRequested) {
                loadRequested(*request);
            }
        });
    };
    // A failed assertion here leaves SetUp, and gtest then skips the test body, so nothing below
    // works on a client that did not start.
    ASSERT_TRUE(client.startUp());
    gameSocket = &client.connectFakeGameServer();
    battleModel = client.container()->find<vexar::BattleModel>();
    player = client.container()->find<vexar::SelfModel>()->playerVO;
    // Past the tutorial: the city opens without its guide.
    player->freshtask = vexar::GlobalVar::g_totalStep;
    player->level = 12;
    player->gold = 500;
    player->currHP = 60;
    player->maxHP = 120;
    // Stages 101, 102 and 105 to 108 are passed, 103 is active without stars, and 104 is not in
    // the list. Stage 102 stands out with 2 stars and 10 fights.
    protocol::Channel2U_AllBattle all;
    stageInfo(all, 101, vexar::EnumBattleState::battlestate_pass, 3, 2);
    stageInfo(all, 102, vexar::EnumBattleState::battlestate_pass, 2, 10);
    for (const std::int32_t id : {105, 106, 107, 108}) {
        stageInfo(all, id, vexar::EnumBattleState::battlestate_pass, 3, 0);
    }
    stageInfo(all, 103, vexar::EnumBattleState::battlestate_active, 0, 0);
    all.set_bfinished(1);
    receive(4110, all);
    // Moves the read mark past what the client wrote so far, so the first sent() of a test shows
    // only later frames.
    sent();
}

// Encodes and frames the message as a server would send it, then runs four frames so that the
// client can read and handle it before the call returns.
void CampaignWindowClient::receive(std::uint16_t id, const google::protobuf::Message& message) {
    const auto body = vexar::ProtoCodec::encode(message);
    gameSocket->deliver(testsupport::frameBytes(id, body));
    for (int frame = 0; frame < 4; ++frame) {
        client.runFrame();
    }
}

// m_read keeps its place between calls. The length counts the id, so a frame of length 5 at mark 0
// yields a payload of 3 bytes and moves the mark to 7.
std::vector<testsupport::PeerFrame> CampaignWindowClient::sent() {
    std::vector<testsupport::PeerFrame> frames;
    const auto& bytes = gameSocket->written();
    while (m_read + 4 <= bytes.size()) {
        const std::size_t length = bytes[m_read] | (bytes[m_read + 1] << 8);
        const auto id = static_cast<std::uint16_t>(bytes[m_read + 2] | (bytes[m_read + 3] << 8));
        const auto payload = bytes.begin() + static_cast<std::ptrdiff_t>(m_read + 4);
        frames.push_back({id, std::vector<std::uint8_t>(payload, payload + static_cast<std::ptrdiff_t>(length - 2))});
        m_read += 2 + length;
    }
    return frames;
}

// Goes through a load request instead of raising the event directly. The request takes the event
// over, and the twenty frames leave time for loading and for what the event opens.
void CampaignWindowClient::openAfterLoading(platform::DeferredEvent event, const std::string& group) {
    auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    request->init(group, std::move(event));
    client.container()->dispatcher().dispatch(vexar::EnumEventType::LOADGROUP, request);
    for (int frame = 0; frame < 20; ++frame) {
        client.runFrame();
    }
}

// SetUp supplies the stages 101 to 103 and 105 to 108.
void CampaignWindowClient::openStage(std::uint32_t stageID) {
    openAfterLoading(platform::DeferredEvent::of(vexar::EnumEventType::SHOW_TRANSCRIPTSEL, stage(stageID)));
}

std::shared_ptr<vexar::BattleVO> CampaignWindowClient::stage(std::uint32_t stageID) const {
    return battleModel->getBattleInfoByID(stageID);
}

// The touch number can be 1 each time because every touch ends before the next begins. The frame
// afterwards lets the client act on the tap.
void CampaignWindowClient::tap(const platform::DisplayObject& object) {
    const auto bounds = object.getBounds(nullptr);
    const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    auto& stage = client.engine().stage();
    stage.handleTouch(1, platform::TouchPhase::Began, centre);
    stage.handleTouch(1, platform::TouchPhase::Ended, centre);
    client.runFrame();
}

// EXPECT is used because ASSERT cannot leave a function that returns a value. A missing part fails
// the test but still returns null, so callers must check before using it.
std::shared_ptr<platform::DisplayObject> CampaignWindowClient::part(const std::shared_ptr<platform::DisplayObject>& root,
                                                                    std::string_view path) {
    auto found = vexar::SwfHelper::getInstance().getChildByName(root, path);
    EXPECT_NE(found, nullptr) << "no " << path;
    return found;
}

void CampaignWindowClient::tapOk() {
    const auto box = vexar::cachedWindow<vexar::MessageBox>();
    // The cache can hold a message box that is no longer shown, so finding one is not enough and
    // it must also be open.
    ASSERT_TRUE(box && vexar::ShowAlertCMD::isOpen(*client.viewManager(), *box)) << "no message box open";
    const auto button = box->getChildByName("btnok");
    ASSERT_NE(button, nullptr);
    tap(*button);
}

} // namespace campaigntest
