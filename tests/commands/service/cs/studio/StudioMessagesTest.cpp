// The studio's messages in the whole client: the levy request goes out as the frame the server
// reads, behind the wait window; its answer takes the levies made and the lottery's draws left
// and refreshes the studio, or shows the refusal and changes nothing; the count push changes the
// counter without an event.
#include "enums/EnumEventType.h"
#include "models/LotteryModel.h"
#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "platform/container/Container.h"
#include "protocol/ProtoCodec.h"
#include "protocol/studio.pb.h"
#include "services/EnumProto.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace studiotest {
namespace {

using vexar::EnumEventType;
using vexar::EnumProto;

class StudioMessagesTest : public testing::Test {
protected:
    void SetUp() override {
        client.hear({EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(),
                     EnumEventType::ERROR_CODE.name(), EnumEventType::UPDATE_COLLECT.name()});
        ASSERT_TRUE(client.startUp());
        gameSocket = &client.connectFakeGameServer();
        self = client.container()->find<vexar::SelfModel>();
        lottery = client.container()->find<vexar::LotteryModel>();
        ASSERT_TRUE(self && lottery);
        self->collectVO->count = 2;
        self->collectVO->maxCount = 10;
        lottery->lotteryvo.nremaincount = 1;
        mark = client.journal().size();
    }

    void receive(std::uint16_t id, const google::protobuf::Message& message) {
        gameSocket->deliver(testsupport::frameBytes(id, vexar::ProtoCodec::encode(message)));
        for (int frame = 0; frame < 4; ++frame) {
            client.runFrame();
        }
    }
    std::vector<std::string> events() {
        const auto& journal = client.journal();
        std::vector<std::string> since(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end());
        mark = journal.size();
        return since;
    }
    static protocol::Channel2U_TakeBuildAward answer(std::int32_t result, std::int32_t draws, std::int32_t levies) {
        protocol::Channel2U_TakeBuildAward levy;
        levy.set_nret(result);
        levy.set_nbaseaward(40000);
        levy.set_nsnsaward(draws);
        levy.set_nbattleaward(0);
        levy.set_nawardcount(levies);
        return levy;
    }

    testsupport::ClientHarness client;
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::SelfModel> self;
    std::shared_ptr<vexar::LotteryModel> lottery;
    std::size_t mark = 0;
};

TEST_F(StudioMessagesTest, ALevyGoesOutForTheStudioBehindTheWaitWindow) {
    const std::size_t before = gameSocket->written().size();
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_TakeBuildAward);
    EXPECT_EQ(events(), std::vector<std::string>{EnumEventType::SHOW_WAIT.name()});
    const auto& bytes = gameSocket->written();
    // Length 6 (id and body), id 4238, then nbuildtype 1 (zigzag 2) and ntaketype 0.
    const std::vector<std::uint8_t> frame{0x06, 0x00, 0x8E, 0x10, 0x08, 0x02, 0x10, 0x00};
    ASSERT_EQ(bytes.size(), before + frame.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(before), bytes.end()), frame);
}

TEST_F(StudioMessagesTest, AGrantedLevyTakesTheLeviesMadeAndTheDrawsLeftAndRefreshesTheStudio) {
    receive(4239, answer(0, 4, 3));
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::UPDATE_COLLECT.name()}));
    EXPECT_EQ(self->collectVO->count, 3);
    EXPECT_EQ(self->collectVO->maxCount, 10);
    EXPECT_EQ(lottery->lotteryvo.nremaincount, 4);
}

TEST_F(StudioMessagesTest, ARefusedLevyShowsItsErrorAndChangesNothing) {
    receive(4239, answer(17, 4, 3));
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name()}));
    EXPECT_EQ(self->collectVO->count, 2);
    EXPECT_EQ(lottery->lotteryvo.nremaincount, 1);
}

TEST_F(StudioMessagesTest, TheCountPushSetsTheLeviesMadeWithoutAnEvent) {
    protocol::Channel2U_BuildAwardCount push;
    push.set_nawardcount(7);
    push.set_nforceawardcount(1);
    receive(4240, push);
    EXPECT_EQ(self->collectVO->count, 7);
    EXPECT_TRUE(events().empty());
}

} // namespace
} // namespace studiotest
