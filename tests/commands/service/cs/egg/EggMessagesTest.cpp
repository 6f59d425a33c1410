// The egg messages in the whole client over the sample tables: the exact frames of one and of ten
// eggs, the replies of an opening (counted off one by one, errors included, the result only after
// the last and only with a mech), the free-egg and board pushes, the claim answer, and a new login
// that leaves nothing of an opening behind.
#include "commands/service/cs/egg/OpenEggAckCMD.h"
#include "commands/service/cs/vexar/ComposeVexarAckCMD.h"
#include "enums/EnumEventType.h"
#include "enums/EnumQuality.h"
#include "global/NewLoginHooks.h"
#include "models/EggModel.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/egg.pb.h"
#include "services/ids/EggIds.h"
#include "support/LogCapture.h"
#include "support/client/GameServerMessages.h"
#include "uis/egg/EggResultParam.h"
#include "uis/egg/OpenEggParam.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

namespace eggtest {
namespace {

using vexar::EggModel;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::EnumQuality;
using vexar::OpenEggAckCMD;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// The sample mech table's SS mech.
constexpr std::int32_t THUNDER = 103;

// Builds one reply of an opening, message 4426. A dbid of 0 leaves the mech out, which serves both
// for refusals and for a success that lacks its mech; an id such as 9999 names a mech the table
// does not know.
protocol::Channel2U_OpenUserEgg replyOf(std::int32_t result, std::int32_t quality, std::int32_t cost,
                                        std::int32_t dbid, std::int32_t id = THUNDER) {
    protocol::Channel2U_OpenUserEgg reply;
    reply.set_eret(result);
    reply.set_nquality(quality);
    reply.set_ncost(cost);
    // Leaving the field untouched keeps it unset in the message, which differs from sending a mech
    // full of zeros.
    if (dbid > 0) {
        auto* mech = reply.mutable_torganism();
        mech->set_ndbid(dbid);
        mech->set_nid(id);
        mech->set_equality(quality);
        mech->set_nlevel(1);
        mech->set_nexp(0);
        mech->set_block(0);
        mech->set_nori(0);
        mech->set_npluslv(0);
        // The listed component is there to be ignored: the single-egg test checks that the new
        // mech's first equipment slot is empty all the same.
        mech->add_vcomponents(900);
    }
    return reply;
}

// Keeps the last result the client announced next to the journal of event names, because the names
// alone do not tell which mechs were shown.
class EggMessagesTest : public testsupport::GameServerMessages {
protected:
    Strings heard() const override {
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                EnumEventType::SHOW_EGGRESULT.name(), EnumEventType::NEXT_GUIDE.name(),
                EnumEventType::UPDATE_EGGREWARD.name()};
    }

    void SetUp() override {
        // The hook has to be set before the base set-up runs, as that starts the client and the
        // listener must be in place by then.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::SHOW_EGGRESULT.name(),
                                                    [this](const platform::Event& event) {
                                                        // Copies the payload out of the event, so it can be
                                                        // examined after the dispatch has ended. A later
                                                        // result overwrites an earlier one.
                                                        result = *event.as(EnumEventType::SHOW_EGGRESULT);
                                                    });
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        eggs = client.container()->find<EggModel>();
    }

    // Asks for the eggs and throws away the request's bytes and its wait event, so what a test
    // reads next comes from the replies.
    void open(std::int32_t quality, std::int32_t count) {
        raise(EnumProto::U2CHANEL_NMID_OpenUserEgg, vexar::OpenEggParam{quality, count});
        sentBytes();
        events();
    }
    // Keeps the order of the result, so a comparison also checks that the mechs are shown in the
    // order they arrived.
    static std::vector<std::uint32_t> dbids(const vexar::EggResultParam& data) {
        std::vector<std::uint32_t> ids;
        for (const auto& mech : data.vexar) {
            ids.push_back(mech->dbID);
        }
        return ids;
    }

    std::shared_ptr<EggModel> eggs;
    std::optional<vexar::EggResultParam> result;
};

TEST_F(EggMessagesTest, OneEggAndTenEggsLeaveAsTheirExactFrames) {
    raise(EnumProto::U2CHANEL_NMID_OpenUserEgg, vexar::OpenEggParam{EnumQuality::QUALITY_A, 1});
    // Length 6 is two id bytes and four body bytes, and 0x1149 is 4425. The values are zigzag
    // coded: quality 3 becomes 0x06 and count 1 becomes 0x02.
    EXPECT_EQ(sentBytes(), (Bytes{0x06, 0x00, 0x49, 0x11, 0x08, 0x06, 0x10, 0x02}));
    EXPECT_EQ(events(), Strings{"SHOW_WAIT"});
    // The request itself sets how many replies are awaited. Both counters are static, so the reply
    // commands share them from one message to the next.
    EXPECT_EQ(OpenEggAckCMD::s_count(), 1);
    EXPECT_EQ(vexar::ComposeVexarAckCMD::s_count(), 1);

    raise(EnumProto::U2CHANEL_NMID_OpenUserEgg, vexar::OpenEggParam{EnumQuality::QUALITY_SS, 10});
    // Quality 5 goes out as 0x0A and count 10 as 0x14.
    EXPECT_EQ(sentBytes(), (Bytes{0x06, 0x00, 0x49, 0x11, 0x08, 0x0A, 0x10, 0x14}));
    // The new request replaces the count and does not add to it: 10, not 11, although the first
    // egg was never answered.
    EXPECT_EQ(OpenEggAckCMD::s_count(), 10);
    EXPECT_EQ(vexar::ComposeVexarAckCMD::s_count(), 10);
}

TEST_F(EggMessagesTest, OneFreeAEggShowsItsOneMechAsItself) {
    open(EnumQuality::QUALITY_A, 1);
    // A cost of 0 is what marks the egg as free in the result.
    receive(4426, replyOf(0, EnumQuality::QUALITY_A, 0, 501, 101));
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "SHOW_EGGRESULT", "REMOVE_WAIT", "NEXT_GUIDE"}))
        << "the result window's opener closes the wait too";
    ASSERT_TRUE(result);
    EXPECT_EQ(result->quality, EnumQuality::QUALITY_A);
    EXPECT_TRUE(result->free);
    // Has to hold before front() is used below, which needs a list that is not empty.
    ASSERT_TRUE(result->single());
    const auto& mech = *result->vexar.front();
    EXPECT_EQ(mech.dbID, 501u);
    EXPECT_EQ(mech.id, 101u);
    EXPECT_EQ(mech.level, 1);
    EXPECT_TRUE(mech.vecEquip[0] == nullptr) << "a hatched mech wears nothing, whatever the reply lists";
}

TEST_F(EggMessagesTest, TenRepliesAreCountedOffAndTheResultShowsWhatArrivedWhateverTheLastHolds) {
    // How the tenth reply goes wrong, when it does not simply succeed or fail.
    enum class Tenth { AsListed, WithoutMech, UnknownMech };
    // The replies listed in succeeding arrive with result 0 and the others with 12. The two
    // special kinds of tenth reply override that list, which is why their rows leave 10 out and
    // still expect no alert. A shown value of nullopt means that no result is announced at all.
    struct Case {
        std::string what;
        std::vector<int> succeeding;
        Tenth tenth;
        std::size_t alerts;
        std::optional<std::vector<std::uint32_t>> shown;
    };
    // The mech of reply k has the dbid 600 + k, so nine good replies give 601 to 609.
    const std::vector<std::uint32_t> firstNine{601, 602, 603, 604, 605, 606, 607, 608, 609};
    const Case cases[] = {
        {"all ten succeed",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         Tenth::AsListed,
         0,
         std::vector<std::uint32_t>{601, 602, 603, 604, 605, 606, 607, 608, 609, 610}},
        {"only the fifth succeeds", {5}, Tenth::AsListed, 9, std::vector<std::uint32_t>{605}},
        {"only the tenth succeeds", {10}, Tenth::AsListed, 9, std::vector<std::uint32_t>{610}},
        {"none succeeds", {}, Tenth::AsListed, 10, std::nullopt},
        {"the tenth is refused", {1, 2, 3, 4, 5, 6, 7, 8, 9}, Tenth::AsListed, 1, firstNine},
        {"the tenth names a mech without a record",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         Tenth::UnknownMech,
         0,
         firstNine},
        {"the tenth comes without its mech", {1, 2, 3, 4, 5, 6, 7, 8, 9}, Tenth::WithoutMech, 0, firstNine},
    };
    for (const Case& c : cases) {
        // The listener only ever sets the result, so without this the previous case's mechs would
        // pass for an early result here.
        result.reset();
        open(EnumQuality::QUALITY_SS, 10);
        std::size_t alerts = 0;
        for (int k = 1; k <= 10; ++k) {
            const bool ok = std::find(c.succeeding.begin(), c.succeeding.end(), k) != c.succeeding.end();
            // The special tenth replies are tested first, because ok is false for them and the
            // last branch would send a plain refusal.
            if (k == 10 && c.tenth == Tenth::UnknownMech) {
                // The reply reports success and carries dbid 610, but no record can be made for id
                // 9999. The mech is left out without an alert, and the nine before it are still
                // shown.
                receive(4426, replyOf(0, EnumQuality::QUALITY_SS, 45, 610, 9999));
            } else if (k == 10 && c.tenth == Tenth::WithoutMech) {
                receive(4426, replyOf(0, EnumQuality::QUALITY_SS, 45, 0));
            } else {
                // A refusal carries no mech, as dbid 0 makes replyOf leave it out.
                receive(4426, replyOf(ok ? 0 : 12, EnumQuality::QUALITY_SS, 45, ok ? 600 + k : 0));
            }
            // The events are read once per reply and kept, because reading them uses them up and
            // both the alerts and the wait are looked for in the same batch.
            const Strings raised = events();
            alerts += static_cast<std::size_t>(std::count(raised.begin(), raised.end(), "ERROR_CODE"));
            const bool removed = std::find(raised.begin(), raised.end(), "REMOVE_WAIT") != raised.end();
            // The wait depends on the number of replies and not on their success: with ten
            // refusals it still closes at the tenth and not before.
            EXPECT_EQ(removed, k == 10) << c.what << ": the wait stays until the tenth reply";
            if (k < 10) {
                EXPECT_FALSE(result) << c.what << " at reply " << k;
            }
        }
        EXPECT_EQ(alerts, c.alerts) << c.what;
        // Fatal on a mismatch, because the block below dereferences the expected list whenever a
        // result exists.
        ASSERT_EQ(result.has_value(), c.shown.has_value()) << c.what;
        if (result) {
            EXPECT_EQ(dbids(*result), *c.shown) << c.what;
            // One mech out of ten eggs counts as a single result: it is the number of mechs that
            // decides, not the number of eggs asked for.
            EXPECT_EQ(result->single(), c.shown->size() == 1) << c.what;
            EXPECT_EQ(result->quality, EnumQuality::QUALITY_SS);
            EXPECT_FALSE(result->free) << "the tenth reply cost something";
        }
    }
}

TEST_F(EggMessagesTest, AReplyNobodyAwaitsOrWithoutItsMechOpensNothing) {
    testsupport::LogCapture log;
    open(EnumQuality::QUALITY_S, 1);
    // The awaited count drops from 1 to 0, so the wait closes, but there is no mech to show and no
    // result is announced.
    receive(4426, replyOf(0, EnumQuality::QUALITY_S, 30, 0));
    EXPECT_EQ(events(), Strings{"REMOVE_WAIT"}) << "the last reply had no mech";
    EXPECT_FALSE(result);
    // This reply takes the count from 0 to below zero. The end of an opening is reached at exactly
    // 0, so a stray reply neither closes a wait nor announces a result.
    receive(4426, replyOf(0, EnumQuality::QUALITY_S, 30, 700));
    EXPECT_EQ(events(), Strings{}) << "no reply was awaited";
    EXPECT_LT(OpenEggAckCMD::s_count(), 0);
    receive(4426, replyOf(0, EnumQuality::QUALITY_S, 30, 701, 9999));
    EXPECT_FALSE(result) << "an unknown mech id";
}

TEST_F(EggMessagesTest, ANewLoginForgetsAnOpeningCutShort) {
    open(EnumQuality::QUALITY_SS, 10);
    receive(4426, replyOf(0, EnumQuality::QUALITY_SS, 45, 801));
    // One of ten replies has arrived, so 9 are still awaited and one mech is already collected.
    // This checks that there is something to forget before the hooks run.
    ASSERT_EQ(OpenEggAckCMD::s_count(), 9);
    ASSERT_EQ(OpenEggAckCMD::s_vecVexar().size(), 1u);
    // The counts and the collected mechs are static and outlive the session, so the login hooks
    // are what clears them.
    vexar::NewLoginHooks::runAll();
    EXPECT_EQ(OpenEggAckCMD::s_count(), 0);
    EXPECT_TRUE(OpenEggAckCMD::s_vecVexar().empty());
    EXPECT_EQ(vexar::ComposeVexarAckCMD::s_count(), 0);
}

TEST_F(EggMessagesTest, TheFreeEggPushReplacesOnlyTheQualitiesItCarries) {
    protocol::Channel2U_UserEggInfo push;
    // Each tuple holds quality, last free time and count.
    for (const auto& [quality, time, count] : {std::tuple{3, 100, 1}, std::tuple{4, 200, 0}, std::tuple{5, 300, 9}}) {
        auto* egg = push.add_veggs();
        egg->set_nquality(quality);
        egg->set_nlastfreetime(time);
        egg->set_ncount(count);
    }
    receive(4427, push);
    protocol::Channel2U_UserEggInfo onlyA;
    // Two records of the same quality in one push: they are applied in order, so the count ends at
    // 3 and not at 2.
    for (const std::int32_t count : {2, 3}) {
        auto* egg = onlyA.add_veggs();
        egg->set_nquality(3);
        egg->set_nlastfreetime(400);
        egg->set_ncount(count);
    }
    receive(4427, onlyA);
    // The second push named quality 3 alone. The entries for 4 and 5 are still there, so the push
    // is merged by quality and does not replace the whole dictionary.
    ASSERT_EQ(eggs->dictEgg.size(), 3u);
    EXPECT_EQ(eggs->dictEgg.at(3).ncount, 3) << "the later of two A records";
    EXPECT_EQ(eggs->dictEgg.at(3).nlastfreetime, 400);
    EXPECT_EQ(eggs->dictEgg.at(4).nlastfreetime, 200);
    EXPECT_EQ(eggs->dictEgg.at(5).ncount, 9);
    EXPECT_EQ(events(), Strings{}) << "the push raises nothing";
}

TEST_F(EggMessagesTest, TheBoardPushReplacesTheFeaturedMechAndAllWinners) {
    testsupport::LogCapture log;
    protocol::Channel2U_AllBingoUser board;
    board.set_nactiveorganid(THUNDER);
    for (int k = 1; k <= 5; ++k) {
        auto* user = board.add_vusers();
        user->set_nuserdbid(k);
        user->set_strname("winner" + std::to_string(k));
        user->set_ntime(0);
        user->set_ncost(100 * k);
        user->set_baward(0);
    }
    receive(4273, board);
    ASSERT_NE(eggs->vexarTarget, nullptr);
    EXPECT_EQ(eggs->vexarTarget->id, static_cast<std::uint32_t>(THUNDER));
    ASSERT_TRUE(eggs->arrBingo);
    EXPECT_EQ(eggs->arrBingo->size(), 5u) << "all five kept, three shown";
    EXPECT_EQ(events(), Strings{"UPDATE_EGGREWARD"});

    protocol::Channel2U_AllBingoUser empty;
    // No mech has the id 9999, so the target becomes null. Keeping the mech of the previous board
    // would show a prize that no longer applies.
    empty.set_nactiveorganid(9999);
    receive(4273, empty);
    EXPECT_EQ(eggs->vexarTarget, nullptr) << "an id the mech table lacks";
    // The optional stays set and holds an empty list, which keeps a board without winners apart
    // from no board received yet.
    ASSERT_TRUE(eggs->arrBingo) << "an empty list, not none";
    EXPECT_TRUE(eggs->arrBingo->empty());
}

TEST_F(EggMessagesTest, AClaimMarksTheRowOfItsRankOrShowsTheRefusal) {
    testsupport::LogCapture log;
    // Each row is dbid, name, cost and the claimed mark, with both marks at 0.
    eggs->arrBingo = std::vector<EggModel::BingoUser>{{1, "a", 10, 0}, {2, "b", 20, 0}};
    // Sends a claim answer and returns the events it raised, which also empties the journal for
    // the next claim.
    const auto claim = [this](std::int32_t result, std::int32_t rank) {
        protocol::Channel2U_AwardBingoEgg answer;
        answer.set_nret(result);
        answer.set_nrank(rank);
        answer.set_nbackgold(0);
        receive(4441, answer);
        return events();
    };
    EXPECT_EQ(claim(0, 2), (Strings{"REMOVE_WAIT", "UPDATE_EGGREWARD"}));
    // Ranks count from 1 and rows from 0, so rank 2 marks row 1.
    EXPECT_EQ((*eggs->arrBingo)[1].baward, 1);
    EXPECT_EQ((*eggs->arrBingo)[0].baward, 0);
    EXPECT_EQ(claim(0, 3), Strings{"REMOVE_WAIT"}) << "no row of rank 3";
    // Ranks 0 and -5 would become rows -1 and -6. Like rank 3 on a board of two, they only close
    // the wait and raise no update.
    EXPECT_EQ(claim(0, 0), Strings{"REMOVE_WAIT"});
    EXPECT_EQ(claim(0, -5), Strings{"REMOVE_WAIT"});
    EXPECT_EQ(claim(31, 1), (Strings{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ((*eggs->arrBingo)[0].baward, 0) << "a refusal changes nothing";
    // Without a board there is no row to look up even for rank 1, so the client has to test the
    // optional before it indexes.
    eggs->arrBingo.reset();
    EXPECT_EQ(claim(0, 1), Strings{"REMOVE_WAIT"}) << "before any board";
}

TEST_F(EggMessagesTest, AClaimOfTheFirstOrTheLastRankMarksItsRowAlone) {
    for (const std::int32_t rank : {1, 3}) {
        // A fresh board for each rank: with the old one, the mark of rank 1 would remain and the
        // second pass would read {1, 0, 1}.
        eggs->arrBingo = std::vector<EggModel::BingoUser>{{1, "a", 10, 0}, {2, "b", 20, 0}, {3, "c", 30, 0}};
        protocol::Channel2U_AwardBingoEgg answer;
        answer.set_nret(0);
        answer.set_nrank(rank);
        answer.set_nbackgold(0);
        receive(4441, answer);
        std::vector<std::int32_t> marks;
        for (const auto& row : *eggs->arrBingo) {
            marks.push_back(row.baward);
        }
        // All the marks are compared at once, so a mark that lands one row off at either end of
        // the board is caught.
        EXPECT_EQ(marks, rank == 1 ? (std::vector<std::int32_t>{1, 0, 0}) : (std::vector<std::int32_t>{0, 0, 1}))
            << "rank " << rank;
    }
}

} // namespace
} // namespace eggtest
