// The fixture of the campaign window tests in the whole client over the sample tables and
// layouts: a started client whose game socket is a fake server, the player's stages as after a
// login (101 passed with three stars, 102 passed with two, the elite 103 just opened), windows
// opened as the campaign opens them (after "transcriptgroup" has loaded), taps, the message box's
// OK, the alerts raised and the frames the client wrote.
#pragma once

#include "platform/events/DeferredEvent.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"

#include <cstdint>
#include <functional>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace vexar {
class BattleModel;
class LoadGroupVO;
class BattleVO;
class PlayerVO;
} // namespace vexar

namespace campaigntest {

class CampaignWindowClient : public testing::Test {
protected:
    void SetUp() override;

    // The message arrives on the game-server connection and is handled.
    void receive(std::uint16_t id, const google::protobuf::Message& message);
    // The frames the client wrote on the game-server connection since the last call.
    std::vector<testsupport::PeerFrame> sent();
    // Loads the group, then raises the event, as the campaign windows open one another.
    void openAfterLoading(platform::DeferredEvent event, const std::string& group = "transcriptgroup");
    // The stage window for the stage, opened as the stage map opens it.
    void openStage(std::uint32_t stageID);
    std::shared_ptr<vexar::BattleVO> stage(std::uint32_t stageID) const;

    // A finger down and up at the centre of what the object covers on the stage, then a frame.
    void tap(const platform::DisplayObject& object);
    // The object at the dotted path below the root; a failure when there is none.
    static std::shared_ptr<platform::DisplayObject> part(const std::shared_ptr<platform::DisplayObject>& root,
                                                         std::string_view path);
    // Taps OK on the open message box.
    void tapOk();

    testsupport::ClientHarness client;
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::BattleModel> battleModel;
    std::shared_ptr<vexar::PlayerVO> player;
    // The texts of SHOW_ALERT, "confirm: " before a confirmation's.
    std::vector<std::string> alerts;
    // The events heard among those the campaign windows raise, in order ("LOADGROUP group > event").
    std::vector<std::string> raised;
    // Called with each loader request as it is raised, before its group loads and the pool takes it back.
    std::function<void(const vexar::LoadGroupVO&)> loadRequested;

private:
    std::size_t m_read = 0;
};

} // namespace campaigntest
