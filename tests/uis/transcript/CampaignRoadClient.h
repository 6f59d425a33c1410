// The fixture of the campaign road's windows in the whole client over the sample tables and
// layouts: a started client whose game socket is a fake that delivers the server's campaign
// messages as bytes, the player's stages set from a short list, the windows opened as the
// client opens them (their group loaded, then the opener's event), taps at the centre of a
// window's part, and the events the windows lead to recorded with their data.
#pragma once

#include "common/LoadGroupVO.h"
#include "tqfw/util/ObjectPool.h"
#include "platform/events/DeferredEvent.h"
#include "support/FakeSocket.h"
#include "support/client/ClientHarness.h"
#include "uis/transcript/GoChapterVO.h"
#include "uis/transcript/ShowBattleChapterParam.h"

#include <cstdint>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace vexar {
class BattleModel;
class BattleVO;
class PlayerVO;
} // namespace vexar

namespace campaignroad {

// One of the player's stages as the server lists it.
struct Stage {
    std::int32_t id = 0;
    std::int32_t state = 2;
    std::int32_t stars = 3;
};

class CampaignRoadClient : public testing::Test {
protected:
    void SetUp() override;

    // The message arrives on the game-server connection and is handled.
    void receive(std::uint16_t id, const google::protobuf::Message& message);
    // The player's whole stage list, in this order, with the families built anew as after a login.
    void stages(std::initializer_list<Stage> list);
    // Every normal stage of the sample table's chapters first to last passed with the stars.
    std::vector<Stage> normalStagesOfChapters(std::int32_t first, std::int32_t last, std::int32_t stars = 3);
    void stages(const std::vector<Stage>& list);

    // The group "transcriptgroup" loaded, then the event raised; runs until the window of that
    // class name stands on the stage. Clears what was recorded.
    void open(platform::DeferredEvent event, const std::string& windowName);
    // A finger down and up at the centre of the object, then a few frames.
    void tap(const platform::DisplayObject& object);
    void runFrames(int count = 8);

    // The object at the dotted path below the root; fails the test when there is none.
    static std::shared_ptr<platform::DisplayObject> part(const std::shared_ptr<platform::DisplayObject>& root,
                                                         std::string_view path);
    static std::string textOf(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path);

    testsupport::ClientHarness client;
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::BattleModel> battleModel;
    std::shared_ptr<vexar::PlayerVO> player;

    // "LOADGROUP group > event", "NEXT_GUIDE", "SHOW_ALERT text", "SHOW_TRANSCRIPTSEL id".
    std::vector<std::string> raised;
    std::vector<vexar::ShowBattleChapterParam> chapterRequests;
    std::vector<std::shared_ptr<vexar::GoChapterVO>> mapRequests;
    std::vector<std::shared_ptr<vexar::BattleVO>> stageWindowRequests;

private:
    void listen(platform::EventDispatcher& events);
    int m_touch = 1;
};

} // namespace campaignroad
