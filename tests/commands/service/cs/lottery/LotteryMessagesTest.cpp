// The lottery's messages in the whole client over the sample bonus table: the eleven prize slots
// with their bonuses, the bodiless requests, the lottery information with the shift of today's
// winners and its blanking flag, the draw with its lucky-award toast, the award answer, today's
// push, and quitting, which forgets the account's draws while the slots keep their bonuses.
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "models/LotteryModel.h"
#include "models/vo/RankInfoVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/lottery.pb.h"
#include "services/ids/LotteryIds.h"
#include "support/LogCapture.h"
#include "support/client/GameServerMessages.h"

#include <variant>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace lotterytest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::LotteryVO;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

struct Winner {
    std::int32_t rank;
    std::int32_t user;
    std::int32_t number;
};

void add(google::protobuf::RepeatedPtrField<protocol::msgBingoHello>& list, const Winner& winner) {
    auto* record = list.Add();
    record->set_nrank(winner.rank);
    record->set_nuserdbid(winner.user);
    record->set_nhellonum(winner.number);
    record->set_strname("player" + std::to_string(winner.user));
    record->set_ntime(0);
    record->set_naward(0);
}

// Everything but the two winner lists and the flag is fixed here, and the information test repeats
// these numbers (3 draws left, 42 and 7 drawn, 500000, 9876), so a change here has to be made
// there too.
protocol::Channel2U_HelloInfo infoOf(std::vector<Winner> today, std::vector<Winner> yesterday = {},
                                     std::int32_t flag = 0) {
    protocol::Channel2U_HelloInfo info;
    info.set_nremaincount(3);
    info.add_vtodayrec(42);
    info.add_vtodayrec(7);
    info.set_ntodayfirsthellobonus(500000);
    info.set_nyesterdayfirsthellobonus(0);
    info.set_nyesterdaybiggesthello(9876);
    info.set_nflag(flag);
    for (const Winner& winner : today) {
        add(*info.mutable_vtodayday(), winner);
    }
    for (const Winner& winner : yesterday) {
        add(*info.mutable_vyesterday(), winner);
    }
    return info;
}

class LotteryMessagesTest : public testsupport::GameServerMessages {
protected:
    Strings heard() const override {
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                EnumEventType::SHOW_ALERT.name(), EnumEventType::UPDATE_LOTTERY.name(),
                EnumEventType::UPDATE_LOTTERY_TODAYREC.name(), EnumEventType::UPDATE_LOTTERY_TODAYBINGO.name()};
    }
    // The hook has to be in place before the base SetUp brings the client up, and the model can be
    // looked up only after it, once the container exists.
    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                toasts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
            });
            // A snapshot taken while the event is being delivered: with flag 1 today's slots are
            // blanked right afterwards, and a look after receive() would find zeros.
            container.dispatcher().addEventListener(EnumEventType::UPDATE_LOTTERY.name(), [this](const platform::Event&) {
                todayAtUpdate = winners(lottery().vtodayday);
            });
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        model = client.container()->find<vexar::LotteryModel>();
    }
    LotteryVO& lottery() { return model->lotteryvo; }
    // Per slot the winner's user id (0 for none).
    static std::vector<std::int32_t> winners(const LotteryVO::Slots& slots) {
        std::vector<std::int32_t> users;
        for (const auto& slot : slots) {
            // A missing record gives -1, which no expected list contains, so it can't pass for a
            // slot without a winner.
            users.push_back(slot ? slot->userdbid : -1);
        }
        return users;
    }
    // Builds the full list to compare with winners(): usersAt({{0, 11}, {10, 12}}) is 11, nine
    // zeros, 12. The slot is an unchecked index and must stay below SLOT_COUNT.
    static std::vector<std::int32_t> usersAt(std::initializer_list<std::pair<std::size_t, std::int32_t>> filled) {
        std::vector<std::int32_t> users(LotteryVO::SLOT_COUNT, 0);
        for (const auto& [slot, user] : filled) {
            users[slot] = user;
        }
        return users;
    }

    std::shared_ptr<vexar::LotteryModel> model;
    Strings toasts;
    std::vector<std::int32_t> todayAtUpdate;
};

TEST_F(LotteryMessagesTest, TheSlotsCarryTheirRanksAndBonusesTodaysApartFromYesterdays) {
    for (std::size_t slot = 0; slot < LotteryVO::SLOT_COUNT; ++slot) {
        ASSERT_TRUE(lottery().vyesterday[slot] && lottery().vtodayday[slot]) << slot;
        // Compares the pointers, not the contents: a record shared by both lists would show
        // yesterday's winner among today's.
        EXPECT_NE(lottery().vyesterday[slot], lottery().vtodayday[slot]) << "separate records";
        EXPECT_EQ(lottery().vtodayday[slot]->rank, static_cast<std::int32_t>(slot));
    }
    EXPECT_EQ(std::get<std::string>(lottery().vyesterday[0]->param), "500000");
    EXPECT_EQ(std::get<std::string>(lottery().vtodayday[3]->param), "50000");
    EXPECT_EQ(lottery().nfirsthellobonus, 0);
    EXPECT_TRUE(lottery().vtodayrec.empty());
    model->postConstruct();
    EXPECT_EQ(std::get<std::string>(lottery().vtodayday[3]->param), "50000") << "made once";
}

TEST_F(LotteryMessagesTest, TheRequestsLeaveAsTheirIdsAlone) {
    for (const auto& [key, low] : {std::tuple{EnumProto::U2CHANEL_NMID_HelloInfo, 0x87},
                                   std::tuple{EnumProto::U2CHANEL_NMID_OpenHello, 0x89},
                                   std::tuple{EnumProto::U2CHANEL_NMID_AwardHello, 0x8B}}) {
        raise(key);
        // The first two bytes are the length of what follows, low byte first, here just the two id
        // bytes; then comes the id, also low byte first: 87 11 is 0x1187, or 4487. The cast is
        // needed because a braced list refuses to narrow an int variable.
        EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, static_cast<std::uint8_t>(low), 0x11}));
        // Reading events() also empties it, as reading sentBytes() does, so each round sees its
        // own request alone.
        EXPECT_EQ(events(), Strings{"SHOW_WAIT"});
    }
}

TEST_F(LotteryMessagesTest, TodaysWinnersShiftOnlyWhenTheFirstIsARankedNumberOf9000OrMore) {
    testsupport::LogCapture log;
    struct Case {
        std::string what;
        std::vector<Winner> today;
        std::vector<std::int32_t> slots;
    };
    // A first entry with rank 1 or more and a number of at least 9000 lowers every rank by one
    // before the slots are filled. In the first case ranks 1, 11 and 12 become 0, 10 and 11, and
    // 11 lies past the last slot. In the fourth, 3 and 1 become 2 and 0, though the second number
    // is just 5.
    const Case cases[] = {
        {"rank 1 at 9000 shifts", {{1, 11, 9000}, {11, 12, 100}, {12, 13, 100}}, usersAt({{0, 11}, {10, 12}})},
        {"rank 1 at 8999 does not", {{1, 11, 8999}, {10, 12, 100}, {11, 13, 100}}, usersAt({{1, 11}, {10, 12}})},
        {"rank 0 first does not", {{0, 11, 9500}}, usersAt({{0, 11}})},
        {"the first entry alone decides", {{3, 11, 9100}, {1, 12, 5}}, usersAt({{2, 11}, {0, 12}})},
        {"a shifted rank 0 has no slot", {{2, 11, 9999}, {0, 12, 5}}, usersAt({{1, 11}})},
        {"no winners", {}, usersAt({})},
    };
    for (const Case& c : cases) {
        // Clears the winners of the round before; otherwise a slot this case leaves empty could
        // still hold one.
        model->quitGame();
        receive(4488, infoOf(c.today));
        EXPECT_EQ(winners(lottery().vtodayday), c.slots) << c.what;
        protocol::Channel2U_TodayBingoHello push;
        // The push carries flag 1 and the winners are still expected in their slots: the blanking
        // belongs to the information message, not to this one.
        push.set_nflag(1);
        for (const Winner& winner : c.today) {
            add(*push.mutable_vtodayday(), winner);
        }
        model->quitGame();
        receive(4493, push);
        EXPECT_EQ(winners(lottery().vtodayday), c.slots) << c.what << ", pushed";
        EXPECT_EQ(events().back(), "UPDATE_LOTTERY_TODAYBINGO");
    }
}

TEST_F(LotteryMessagesTest, TheInformationFillsTheRecordAndItsFlagBlanksTodayAfterTheUpdate) {
    testsupport::LogCapture log;
    // The first winner, rank 1 at 9001, shifts today's ranks 1 and 2 to slots 0 and 1.
    receive(4488, infoOf({{1, 21, 9001}, {2, 22, 100}}, {{3, 1001, 4321}, {11, 5, 1}}, 1));
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "UPDATE_LOTTERY"}));
    EXPECT_EQ(lottery().nremaincount, 3);
    EXPECT_EQ(lottery().nfirsthellobonus, 500000);
    EXPECT_EQ(lottery().nyesterdaybiggesthello, 9876);
    EXPECT_EQ(lottery().vtodayrec, (std::vector<std::int32_t>{42, 7}));
    EXPECT_EQ(todayAtUpdate, usersAt({{0, 21}, {1, 22}})) << "the windows hear the winners";
    EXPECT_EQ(winners(lottery().vtodayday), usersAt({})) << "then they are blanked";
    EXPECT_EQ(winners(lottery().vyesterday), usersAt({{3, 1001}})) << "yesterday never shifts; rank 11 has no slot";
    EXPECT_EQ(lottery().vyesterday[3]->name, "player1001");
    EXPECT_EQ(lottery().vyesterday[3]->rankValue, 4321);
    EXPECT_EQ(lottery().vtodayday[3]->userdbid, 0) << "yesterday's slot is not today's";

    receive(4488, infoOf({}));
    EXPECT_EQ(lottery().vtodayrec, (std::vector<std::int32_t>{42, 7})) << "replaced as a whole";
}

TEST_F(LotteryMessagesTest, ADrawAppendsItsNumberAndALuckyAwardToasts) {
    lottery().vtodayrec = {42};
    lottery().nremaincount = 1;
    // Twelve bytes follow the length: the id 0x118A (4490), then four fields. Signed values are
    // zigzag coded, doubled when positive: E2 04 is 98 + 4 × 128 = 610, so the number 305, and E8
    // 07 is 104 + 7 × 128 = 1000, so the award 500. The zeros are the return code and the draws
    // left.
    deliver({0x0C, 0x00, 0x8A, 0x11, 0x08, 0x00, 0x10, 0xE2, 0x04, 0x18, 0x00, 0x20, 0xE8, 0x07});
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "UPDATE_LOTTERY_TODAYREC", "SHOW_ALERT"}));
    EXPECT_EQ(lottery().vtodayrec, (std::vector<std::int32_t>{42, 305}));
    EXPECT_EQ(lottery().nremaincount, 0);
    EXPECT_EQ(toasts, Strings{" Congrats to win the Lucky Award: 500 Silver"});

    protocol::Channel2U_OpenHello plain;
    plain.set_nret(0);
    plain.set_nhellonum(12);
    plain.set_nremaincount(0);
    plain.set_naward(0);
    receive(4490, plain);
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "UPDATE_LOTTERY_TODAYREC"})) << "no award, no toast";

    // The refusal brings a count of 9 along, so a handler that stored it before looking at the
    // return code would be caught.
    plain.set_nret(17);
    plain.set_nremaincount(9);
    receive(4490, plain);
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"})) << "the error text";
    EXPECT_EQ(lottery().nremaincount, 0) << "a refusal changes nothing";
    EXPECT_EQ(lottery().vtodayrec.size(), 3u);

    // A successful award answer just ends the wait, even with an award of 9: no toast is raised
    // for it.
    protocol::Channel2U_AwardHello award;
    award.set_nret(0);
    award.set_naward(9);
    receive(4492, award);
    EXPECT_EQ(events(), Strings{"REMOVE_WAIT"});
    award.set_nret(3);
    receive(4492, award);
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"})) << "the error text";
}

TEST_F(LotteryMessagesTest, QuittingForgetsTheDrawsAndWinnersButKeepsTheBonuses) {
    // Rank 0 with flag 0 neither shifts nor blanks, so there is a winner in slot 0 to be
    // forgotten.
    receive(4488, infoOf({{0, 21, 100}}, {{3, 1001, 4321}}));
    ASSERT_EQ(lottery().vtodayday[0]->userdbid, 21);
    model->quitGame();
    EXPECT_EQ(lottery().nremaincount, 0);
    EXPECT_EQ(lottery().nfirsthellobonus, 0) << "the next studio opening asks again";
    EXPECT_TRUE(lottery().vtodayrec.empty());
    EXPECT_EQ(winners(lottery().vtodayday), usersAt({}));
    EXPECT_EQ(winners(lottery().vyesterday), usersAt({}));
    // Rank and bonus belong to the slot and come from the table, not from the winner, so they
    // outlast the reset.
    EXPECT_EQ(lottery().vyesterday[3]->rank, 3);
    EXPECT_EQ(std::get<std::string>(lottery().vyesterday[3]->param), "50000");
}

} // namespace
} // namespace lotterytest
