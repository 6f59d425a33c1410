// The studio's messages in the whole client: the levy request goes out as the frame the server
// reads, behind the wait window; its answer takes the levies made and the lottery's draws left
// and refreshes the studio, or shows the refusal and changes nothing; the count push changes the
// counter without an event.
#include "enums/EnumEventType.h"
#include "models/LotteryModel.h"
#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "platform/container/Container.h"
#include "protocol/studio.pb.h"
#include "services/ids/StudioIds.h"
#include "support/client/GameServerMessages.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace studiotest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// The levies and the lottery's draws live in two models, and one answer changes both, so the
// fixture takes both from the client's container and gives them known values before each test.
class StudioMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                EnumEventType::UPDATE_COLLECT.name()};
    }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        self = client.container()->find<vexar::SelfModel>();
        lottery = client.container()->find<vexar::LotteryModel>();
        // Both models are used through their pointers from here on, so a missing one has to stop
        // the set-up.
        ASSERT_TRUE(self && lottery);
        // The start values 2 and 1 differ from the 3, 4 and 7 that the messages bring, so a
        // counter left alone can be told from one that was written.
        self->collectVO->count = 2;
        self->collectVO->maxCount = 10;
        lottery->lotteryvo.nremaincount = 1;
    }

    // The parameters are the result, the draws left and the levies made, in that order. The draws
    // travel in nsnsaward and the levies in nawardcount; the other two awards are fixed.
    static protocol::Channel2U_TakeBuildAward answer(std::int32_t result, std::int32_t draws, std::int32_t levies) {
        protocol::Channel2U_TakeBuildAward levy;
        levy.set_nret(result);
        levy.set_nbaseaward(40000);
        levy.set_nsnsaward(draws);
        levy.set_nbattleaward(0);
        levy.set_nawardcount(levies);
        return levy;
    }

    std::shared_ptr<vexar::SelfModel> self;
    std::shared_ptr<vexar::LotteryModel> lottery;
};

TEST_F(StudioMessagesTest, ALevyGoesOutForTheStudioBehindTheWaitWindow) {
    // The request is raised without a value. In the frame, numbers have their low byte first: 0x8E
    // 0x10 is 0x108E = 4238. The bytes 0x08 and 0x10 in the body are the tags of fields 1 and 2.
    dispatcher().dispatch(EnumProto::U2CHANEL_NMID_TakeBuildAward);
    EXPECT_EQ(events(), std::vector<std::string>{EnumEventType::SHOW_WAIT.name()});
    // Length 6 (id and body), id 4238, then nbuildtype 1 (zigzag 2) and ntaketype 0.
    EXPECT_EQ(sentBytes(), (std::vector<std::uint8_t>{0x06, 0x00, 0x8E, 0x10, 0x08, 0x02, 0x10, 0x00}));
}

TEST_F(StudioMessagesTest, AGrantedLevyTakesTheLeviesMadeAndTheDrawsLeftAndRefreshesTheStudio) {
    receive(4239, answer(0, 4, 3));
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::UPDATE_COLLECT.name()}));
    EXPECT_EQ(self->collectVO->count, 3);
    // The answer carries no maximum, so the one from the set-up must stay.
    EXPECT_EQ(self->collectVO->maxCount, 10);
    EXPECT_EQ(lottery->lotteryvo.nremaincount, 4);
}

TEST_F(StudioMessagesTest, AGrantedLevyWithoutItsOptionalCountKeepsTheLeviesMade) {
    auto levy = answer(0, 4, 3);
    // Takes back the presence of the field, not just its value. Reading it would still give 0, so
    // the handler has to ask whether it is there.
    levy.clear_nawardcount();
    receive(4239, levy);
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::UPDATE_COLLECT.name()}));
    EXPECT_EQ(self->collectVO->count, 2) << "not reset to 0";
    EXPECT_EQ(lottery->lotteryvo.nremaincount, 4);
}

TEST_F(StudioMessagesTest, ARefusedLevyShowsItsErrorAndChangesNothing) {
    // The draws and levies are those of the granted answer, so the result 17 alone makes the
    // difference.
    receive(4239, answer(17, 4, 3));
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name()}));
    EXPECT_EQ(self->collectVO->count, 2);
    EXPECT_EQ(lottery->lotteryvo.nremaincount, 1);
}

TEST_F(StudioMessagesTest, TheCountPushSetsTheLeviesMadeWithoutAnEvent) {
    protocol::Channel2U_BuildAwardCount push;
    push.set_nawardcount(7);
    // The second counter is sent as 1 to show that the levies made come from nawardcount.
    push.set_nforceawardcount(1);
    receive(4240, push);
    EXPECT_EQ(self->collectVO->count, 7);
    // There is no REMOVE_WAIT either: the push answers no request.
    EXPECT_TRUE(events().empty());
}

} // namespace
} // namespace studiotest
