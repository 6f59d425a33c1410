// The rank lists' messages in the whole client: the request's bytes, the answer's rows kept in
// their order under their type with the time they came, the answers that change nothing, and
// the lists forgotten on quitting.
#include "enums/EnumEventType.h"
#include "enums/EnumRankType.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/RankInfoVO.h"
#include "models/vo/TitleVO.h"
#include "platform/container/Container.h"
#include "protocol/rank.pb.h"
#include "services/ids/RankIds.h"
#include "support/client/GameServerMessages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace towertest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::EnumRankType;
using vexar::GlobalVar;

// Most fields follow from the rank, so a row can be recognised after it is filed: rank 2 gives
// user 2002, "sns2", "Player 2" and level 32. The ranking time 77 and the guild are the same for
// each row.
void addRow(protocol::Channel2U_RankInfo& answer, std::int32_t type, std::int32_t rank, std::int32_t value) {
    auto& row = *answer.add_vranks();
    row.set_nranktype(type);
    row.set_nrank(rank);
    row.set_nuserdbid(2000 + rank);
    row.set_strsnsid("sns" + std::to_string(rank));
    row.set_strname("Player " + std::to_string(rank));
    row.set_nrankvalue(value);
    row.set_nranktime(77);
    row.set_nuserlv(30 + static_cast<std::uint32_t>(rank));
    row.set_nguilddbid(500);
    row.set_strguildname("Corps");
}

// Drives the whole client through the base fixture, with a receive() that fixes the message id of
// the rank answer at 4219.
class RankMessagesTest : public testsupport::GameServerMessages {
protected:
    // Names the events that events() reports. The request is among them, under the name "4218", so
    // a test can check that it comes before the wait window it causes.
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::UPDATE_RANKLIST.name(),
                EnumProto::U2CHANEL_NMID_Rank_Req.name()};
    }

    void SetUp() override {
        // A fatal failure in the base set-up returns from here, before the client it should have
        // prepared is used.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        self = client.container()->find<vexar::SelfModel>();
        // The server time is a global that outlives a test, so each one starts from 1000 whatever
        // the last one left.
        GlobalVar::g_ServerTime = 1000;
    }

    // The rank list's answer arrives.
    void receive(const protocol::Channel2U_RankInfo& answer) { GameServerMessages::receive(4219, answer); }

    std::shared_ptr<vexar::SelfModel> self;
};

TEST_F(RankMessagesTest, TheRequestAsksForItsTypeBehindTheWaitWindow) {
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_Rank_Req, EnumRankType::ranktype_floor);
    client.runFrame();
    // Id 4218 is 0x107A, written low byte first as 7A 10. The length 4 counts those two bytes and
    // the two of the payload.
    EXPECT_EQ(sentBytes(), (std::vector<std::uint8_t>{0x04, 0x00, 0x7A, 0x10, 0x08, 0x06}));
    EXPECT_EQ(events(), (std::vector<std::string>{"4218", "SHOW_WAIT"}));
}

TEST_F(RankMessagesTest, TheRowsAreKeptInTheirOrderUnderTheirTypeWithTheTimeTheyCame) {
    protocol::Channel2U_RankInfo answer;
    // Rank 2 is added before rank 1, so a client that sorted the rows would be caught.
    addRow(answer, EnumRankType::ranktype_floor, 2, 3);
    addRow(answer, EnumRankType::ranktype_floor, 1, 99);
    answer.set_bfinish(1);
    // The fraction is there to show that the time is kept in whole seconds: 1234.75 is filed as
    // 1234.
    GlobalVar::g_ServerTime = 1234.75;
    receive(answer);

    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_RANKLIST"}));
    // Stops the test if the rows were not filed, as the lines below index them without a check.
    ASSERT_EQ(self->rankListDict[EnumRankType::ranktype_floor].size(), 2u);
    const auto& rows = self->rankListDict[EnumRankType::ranktype_floor];
    EXPECT_EQ(rows[0]->rank, 2) << "the answer's order, not sorted";
    EXPECT_EQ(rows[1]->rank, 1);
    const vexar::RankInfoVO& row = *rows[0];
    EXPECT_EQ(row.ranktype, EnumRankType::ranktype_floor);
    EXPECT_EQ(row.userdbid, 2002);
    EXPECT_EQ(row.snsid, "sns2");
    EXPECT_EQ(row.name, "Player 2");
    EXPECT_EQ(row.rankValue, 3);
    EXPECT_EQ(row.ranktime, 77u);
    EXPECT_EQ(row.level, 32);
    EXPECT_EQ(row.guiddbid, 500);
    EXPECT_EQ(row.guidName, "Corps");
    // The ranked value also picks the title. Value 3 matches a title, while 99 matches none, and
    // that row is still kept, with a null title.
    ASSERT_TRUE(row.title) << "the title whose id is the ranked value";
    EXPECT_EQ(row.title->id, 3);
    EXPECT_EQ(rows[1]->title, nullptr) << "no title of that id";
    EXPECT_EQ(self->rankListTimeDict[EnumRankType::ranktype_floor], 1234);
}

TEST_F(RankMessagesTest, AnAnswerWithoutRowsOnlyRemovesTheWaitWindow) {
    protocol::Channel2U_RankInfo first;
    // This answer never sets the finish flag, and its row is filed nevertheless.
    addRow(first, EnumRankType::ranktype_floor, 1, 10);
    receive(first);
    events();
    // The clock moves on before the empty answer, so a time still at 1000 shows that the old list
    // was not marked as newly fetched.
    GlobalVar::g_ServerTime = 2000;
    protocol::Channel2U_RankInfo empty;
    empty.set_bfinish(1);
    receive(empty);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"}));
    EXPECT_EQ(self->rankListDict[EnumRankType::ranktype_floor].size(), 1u);
    EXPECT_EQ(self->rankListTimeDict[EnumRankType::ranktype_floor], 1000);
}

TEST_F(RankMessagesTest, AListIsFiledUnderTheTypeOfItsLastRow) {
    protocol::Channel2U_RankInfo answer;
    addRow(answer, EnumRankType::ranktype_floor, 1, 10);
    addRow(answer, EnumRankType::ranktype_power, 2, 20);
    receive(answer);
    // Asked with contains(), since indexing a standard map would add the missing entry. Both rows
    // went to the power list, the type of the second, although the first names the floor list.
    EXPECT_FALSE(self->rankListDict.contains(EnumRankType::ranktype_floor));
    EXPECT_EQ(self->rankListDict[EnumRankType::ranktype_power].size(), 2u);
}

TEST_F(RankMessagesTest, AListIsFreshForFiveMinutesAndForgottenOnQuitting) {
    protocol::Channel2U_RankInfo answer;
    addRow(answer, EnumRankType::ranktype_floor, 1, 10);
    receive(answer);
    // The list was filed at 1000, the time from SetUp. At 1300 it is exactly 300 seconds old and
    // still fresh; at 1301 it is not.
    const struct {
        double serverTime;
        bool fresh;
    } cases[] = {{1000, true}, {1300, true}, {1301, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(self->isRankListFresh(EnumRankType::ranktype_floor, c.serverTime), c.fresh) << c.serverTime;
    }
    EXPECT_FALSE(self->isRankListFresh(EnumRankType::ranktype_power, 1000)) << "no list of that type";

    // The times must go along with the lists; a time left behind would belong to a list that is no
    // longer there.
    client.container()->dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    EXPECT_TRUE(self->rankListDict.empty());
    EXPECT_TRUE(self->rankListTimeDict.empty());
}

} // namespace
} // namespace towertest
