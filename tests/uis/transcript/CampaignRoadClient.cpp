/*
 * Starts a whole client against a fake game socket and gives the campaign tests the means to steer
 * and watch it. Stage lists go in as encoded server messages, so the client's own handling fills
 * the battle model; windows are opened by dispatching a group load that carries the opener's
 * event, and touches go through the stage. Listeners added before start-up write what the windows
 * raise into shared record lists, which open() empties once its window stands. A test therefore
 * sets stages and level first, then opens, then taps, and reads the records last.
 */
#include "CampaignRoadClient.h"

#include "common/MessageVO.h"
#include "configs/BattleConfig.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/ProtoCodec.h"
#include "protocol/battle.pb.h"
#include "support/ChildPath.h"
#include "support/ScriptedPeer.h"
#include "tqfw/util/ObjectPool.h"
#include "global/GlobalVar.h"

namespace campaignroad {

using vexar::EnumEventType;

// The listeners go in through the harness's hook, because the container's dispatcher exists before
// start-up ends and events raised during it are recorded too. The socket and models can be fetched
// only from a started client, hence the order.
void CampaignRoadClient::SetUp() {
    client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
    ASSERT_TRUE(client.startUp());
    gameSocket = &client.connectFakeGameServer();
    battleModel = client.container()->find<vexar::BattleModel>();
    player = client.container()->find<vexar::SelfModel>()->playerVO;
    ASSERT_TRUE(battleModel && player);
    // Past the tutorial, and greeted by the board already: the city opens without its guide or
    // its board.
    player->freshtask = vexar::GlobalVar::g_totalStep;
    client.container()->find<vexar::SelfModel>()->bFirst = false;
    player->level = 12;
    player->currHP = 60;
    player->maxHP = 80;
}

void CampaignRoadClient::listen(platform::EventDispatcher& events) {
    events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
        const auto& request = *event.as(EnumEventType::LOADGROUP);
        const auto& next = request->evtAfterLoading;
        // The entry names the event to be raised after loading, so a test sees where a button
        // leads without waiting for the group to load.
        raised.push_back("LOADGROUP " + request->groupName + " > " + next.type());
        if (const auto* chapter = next.as(EnumEventType::SHOW_BATTLECHAPTER)) {
            chapterRequests.push_back(*chapter);
        } else if (const auto* map = next.as(EnumEventType::SHOW_TRANSCRIPT)) {
            // The recorded pointer is null when the map was asked for without a choice of chapter.
            mapRequests.push_back(*map);
        }
    });
    events.addEventListener(EnumEventType::NEXT_GUIDE.name(),
                            [this](const platform::Event&) { raised.push_back("NEXT_GUIDE"); });
    events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
        raised.push_back("SHOW_ALERT " + (*event.as(EnumEventType::SHOW_ALERT))->message);
    });
    events.addEventListener(EnumEventType::SHOW_TRANSCRIPTSEL.name(), [this](const platform::Event& event) {
        const auto& stage = *event.as(EnumEventType::SHOW_TRANSCRIPTSEL);
        stageWindowRequests.push_back(stage);
        // A request without a stage record is written as id 0.
        raised.push_back("SHOW_TRANSCRIPTSEL " + std::to_string(stage ? stage->id : 0));
    });
}

void CampaignRoadClient::receive(std::uint16_t id, const google::protobuf::Message& message) {
    // The body is encoded and framed as on the wire, and the four frames after delivery give the
    // client time to handle it before the caller checks anything.
    const auto body = vexar::ProtoCodec::encode(message);
    gameSocket->deliver(testsupport::frameBytes(id, body));
    runFrames(4);
}

void CampaignRoadClient::stages(std::initializer_list<Stage> list) {
    stages(std::vector<Stage>(list));
}

void CampaignRoadClient::stages(const std::vector<Stage>& list) {
    protocol::Channel2U_AllBattle message;
    for (const Stage& stage : list) {
        auto* info = message.add_vbattleid();
        info->set_nbattleid(stage.id);
        info->set_ebattlestate(stage.state);
        info->set_nlastfighttime(1500000000);
        info->set_nlastawardtime(1500000000);
        info->set_ncomment(stage.stars);
        info->set_bfight(0);
        info->set_ndayreset(0);
    }
    message.set_bfinished(1);
    receive(4110, message);
    // The families are dropped after the list has arrived, so that the next one to ask for them
    // gets them built from the new stages and not from an earlier list.
    battleModel->clearFamilyData();
}

// Each chapter's normal stages in the order of the sample table.
std::vector<Stage> CampaignRoadClient::normalStagesOfChapters(std::int32_t first, std::int32_t last,
                                                              std::int32_t stars) {
    // Slot 0 of the table holds the normal stages by chapter; elite and legend stages have to be
    // added by the caller.
    const auto& chapters = client.container()->find<vexar::BattleConfig>()->vecChapter()[0];
    std::vector<Stage> list;
    for (std::int32_t chapter = first; chapter <= last; ++chapter) {
        const auto found = chapters.find(chapter);
        if (found == chapters.end()) {
            // A chapter the table lacks fails the test but leaves the other chapters in the list.
            ADD_FAILURE() << "the sample table has no normal stage in chapter " << chapter;
            continue;
        }
        for (const auto& stage : found->second) {
            list.push_back({static_cast<std::int32_t>(stage->id), 2, stars});
        }
    }
    return list;
}

void CampaignRoadClient::open(platform::DeferredEvent event, const std::string& windowName) {
    auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    request->init("transcriptgroup", std::move(event));
    client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    ASSERT_TRUE(client.runUntil([&] {
        const auto found = vexar::GlobalVar::g_Views.find(windowName);
        return found != vexar::GlobalVar::g_Views.end() && found->second && found->second->stage() &&
               found->second->visible();
    })) << windowName;
    // Opening itself raises a LOADGROUP and records its request, so the lists are emptied here and
    // a test sees just what follows the opening.
    raised.clear();
    chapterRequests.clear();
    mapRequests.clear();
    stageWindowRequests.clear();
}

void CampaignRoadClient::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        client.runFrame();
    }
}

void CampaignRoadClient::tap(const platform::DisplayObject& object) {
    const platform::Rect bounds = object.getBounds(nullptr);
    const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    auto& stage = client.engine().stage();
    stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
    // Both phases carry the same touch id, and the increment after the second gives the next tap a
    // new one.
    stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
    runFrames();
}

std::shared_ptr<platform::DisplayObject> CampaignRoadClient::part(const std::shared_ptr<platform::DisplayObject>& root,
                                                                  std::string_view path) {
    auto found = testsupport::childAt(root, path);
    EXPECT_TRUE(found) << "no " << path;
    return found;
}

std::string CampaignRoadClient::textOf(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(testsupport::childAt(root, path));
    // A missing field yields a text naming its path, so the caller's comparison fails with the
    // reason in its message.
    return field ? field->text() : "(no " + std::string(path) + ")";
}

} // namespace campaignroad
