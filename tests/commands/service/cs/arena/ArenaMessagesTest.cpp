// The arena's messages in the whole client, over the sample tables: each server message arrives
// as bytes on the game-server connection and changes the arena model, the player's record and the
// fight model, with its events in order; each request goes out as the frame the server reads.
#include "commands/service/cs/arena/AllChallengerCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/ArenaModel.h"
#include "models/FightModel.h"
#include "models/MailModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/ChallengerVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/MailVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "protocol/arena.pb.h"
#include "protocol/fight.pb.h"
#include "services/ids/ArenaIds.h"
#include "services/ids/FightIds.h"
#include "support/client/FightMessages.h"
#include "support/client/GameServerMessages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace arenatest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// Drives the arena's handlers with hand-built server messages and checks what they leave in the
// models. The free functions build the messages, ArenaMessagesTest delivers them, and events()
// returns the events of this list that were raised since its last call, so a test also calls it to
// discard what its preparation raised. A challenge spans several messages: the opponent (4251) and
// the fight (4122) are parsed first, then the answer (4133) decides whether the fight is played.
// An event missing from this list goes unseen by events(), so ArenaRewardMailTest adds its own
// listener for alerts.
const std::vector<std::string> kHeard = {
    EnumEventType::SHOW_WAIT.name(),
    EnumEventType::REMOVE_WAIT.name(),
    EnumEventType::ERROR_CODE.name(),
    EnumEventType::LOADGROUP.name(),
    EnumEventType::UPDATE_CHALLENGEINFO.name(),
    EnumEventType::UPDATE_CHALLENGERLIST.name(),
    EnumEventType::UPDATE_FIGHTRESULT.name(),
};

// Rank and battle power are worked out from the id, so a test can foretell them: id 30001 gets
// rank 1 and power 4001, and id 4294967295 gets rank 295 and power 4095.
void addChallenger(protocol::Channel2U_AllChallenger& list, std::uint32_t id, const std::string& name,
                   std::int32_t head) {
    auto* record = list.add_vchallengers();
    record->set_nrank(static_cast<std::int32_t>(id % 1000));
    record->set_nuserdbid(id);
    record->set_strsnsid("sns" + std::to_string(id));
    record->set_strname(name);
    record->set_nranktime(1700000000);
    record->set_nbattlepower(4000 + static_cast<std::int32_t>(id % 100));
    record->set_nuserlv(12);
    record->set_nguilddbid(7);
    record->set_strguildname("Iron Choir");
    record->set_nheadid(head);
}

// Ids run up from 30001 and names from Pilot 0. The rows are filled in even for a refusal, so a
// test can show that refused rows are not taken over.
protocol::Channel2U_AllChallenger challengers(std::size_t count, std::int32_t result = 0) {
    protocol::Channel2U_AllChallenger list;
    list.set_nret(result);
    for (std::size_t at = 0; at < count; ++at) {
        addChallenger(list, 30001 + static_cast<std::uint32_t>(at), "Pilot " + std::to_string(at), 7);
    }
    return list;
}

protocol::Channel2U_Challenge challengeAnswer(std::int32_t result, std::int32_t newRank, std::int32_t left) {
    protocol::Channel2U_Challenge answer;
    answer.set_nret(result);
    answer.set_nenemydbid(30001);
    answer.set_nnewrank(newRank);
    answer.set_npkcount(left);
    answer.set_npktime(123);
    return answer;
}

// The same opponent is also sent ahead of mine, boss and tower fights, so it is the flag of the
// fight message that decides the kind of fight.
protocol::Channel2U_PKEnemy arenaOpponent() {
    protocol::Channel2U_PKEnemy enemy;
    enemy.set_nflag(1);
    enemy.set_nenemydbid(30001);
    enemy.set_strname("Kestrel");
    enemy.set_nlevel(14);
    enemy.set_npower(5400);
    testsupport::addEnemyMech(*enemy.mutable_vvexars());
    return enemy;
}

// The flag chooses the kind of fight: 1 arena, 2 mine, 3 boss, 4 tower. A non-zero enterResult
// such as 33 refuses the entry. The opening hit becomes the single entry that the tests expect in
// vecFight.
protocol::Channel2U_FightPlayer fightOf(std::int32_t flag, std::int32_t enterResult) {
    protocol::Channel2U_FightPlayer fight;
    fight.set_nflag(flag);
    fight.set_nenterret(enterResult);
    fight.set_nfightret(0);
    fight.set_nplayerdbid(testsupport::OWN_FIGHTER_DBID);
    testsupport::addOpeningHit(*fight.mutable_vframes());
    return fight;
}

class ArenaMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        // The base has to finish first, because the models are looked up in the container of the
        // client it starts.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        arena = client.container()->find<vexar::ArenaModel>();
        fight = client.container()->find<vexar::FightModel>();
        ASSERT_NE(arena, nullptr);
        testsupport::placeOwnFighter(*player);
    }

    // The opponent and the fight of an accepted challenge, as the server sends them first.
    void arenaFightParsed() {
        receive(4251, arenaOpponent());
        receive(4122, fightOf(1, 0));
        // Discards whatever the two messages raised, so the caller's next events() starts from
        // nothing.
        events();
    }

    std::shared_ptr<vexar::ArenaModel> arena;
    std::shared_ptr<vexar::FightModel> fight;
};

TEST_F(ArenaMessagesTest, TheRankInformationFillsTheRanksAndTheRewardFlagWithoutClosingTheWait) {
    protocol::Channel2U_PKRankInfo info;
    info.set_nrank(412);
    info.set_nranktime(1700000000);
    info.set_nlastrank(530);
    info.set_baward(2);
    info.set_bautorank(1);
    receive(4217, info);

    EXPECT_EQ(arena->selfRank, 412);
    EXPECT_EQ(arena->lastRank, 530);
    EXPECT_EQ(arena->selfRankTime, 1700000000u);
    EXPECT_TRUE(arena->bAutoRank);
    EXPECT_TRUE(player->bAwardPKRank) << "any non-zero baward counts as taken";
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_CHALLENGEINFO"}));

    // The same message with 0 takes the flag back, so it follows each message and does not stay
    // once set.
    info.set_baward(0);
    receive(4217, info);
    EXPECT_FALSE(player->bAwardPKRank);
}

// The order of the cases matters: the empty list comes after one that filled all three slots, so
// it passes only if the old rows are removed. Five records show that the surplus is ignored.
TEST_F(ArenaMessagesTest, AChallengerListFillsTheSlotsInOrderFromItsFirstThreeRecords) {
    struct Case {
        std::size_t records;
        std::size_t filled;
    };
    for (const Case c : {Case{2, 2}, Case{5, 3}, Case{0, 0}, Case{3, 3}}) {
        receive(4215, challengers(c.records));
        EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_CHALLENGERLIST"}));
        for (std::size_t slot = 0; slot < vexar::ArenaModel::CHALLENGER_SLOTS; ++slot) {
            const auto& challenger = arena->challengerVec[slot];
            ASSERT_EQ(challenger != nullptr, slot < c.filled) << c.records << " records, slot " << slot;
            if (challenger) {
                EXPECT_EQ(challenger->userdbid, 30001 + slot);
                EXPECT_EQ(challenger->name, "Pilot " + std::to_string(slot));
            }
        }
    }
}

TEST_F(ArenaMessagesTest, AChallengerTakesEveryFieldOfItsRecord) {
    protocol::Channel2U_AllChallenger list;
    list.set_nret(0);
    // The largest 32-bit id shows that the id stays unsigned on its way in; read as signed it
    // would turn into -1.
    addChallenger(list, 4294967295u, "Kestrel", 7);
    receive(4215, list);
    const auto& challenger = *arena->challengerVec[0];
    EXPECT_EQ(challenger.userdbid, 4294967295u);
    EXPECT_EQ(challenger.rank, 295);
    EXPECT_EQ(challenger.strsnsid, "sns4294967295");
    EXPECT_EQ(challenger.ranktime, 1700000000u);
    EXPECT_EQ(challenger.battlepower, 4095);
    EXPECT_EQ(challenger.level, 12);
    EXPECT_EQ(challenger.guiddbid, 7);
    EXPECT_EQ(challenger.guidName, "Iron Choir");
    EXPECT_EQ(challenger.iconID, 7);
    EXPECT_NE(challenger.iconUrl.find("res/pilot/pilot007.png"), std::string::npos) << challenger.iconUrl;
}

TEST_F(ArenaMessagesTest, ReplacedChallengersGoBackToTheirPoolAndARefusedListKeepsThem) {
    receive(4215, challengers(3));
    // This copy of the slots holds a reference of its own to each record, so the records can still
    // be examined after the model lets them go. If the model kept one, its count below would be 3.
    const auto old = arena->challengerVec;
    receive(4215, challengers(0));
    for (const auto& record : old) {
        EXPECT_EQ(record.use_count(), 2) << "held here and by the pool";
        EXPECT_TRUE(record->name.empty()) << "cleared on the way in";
    }
    receive(4215, challengers(1));
    events();

    // A refused list of three rows follows a list of one row: if its rows were taken, slot 1 would
    // no longer be null.
    receive(4215, challengers(3, 7));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_NE(arena->challengerVec[0], nullptr);
    EXPECT_EQ(arena->challengerVec[1], nullptr) << "the slots stay as they were";
}

// headPath is static and needs no client, so this is a plain test. Ordinary heads are padded to at
// least three digits, and longer numbers stay whole. In review mode the head wraps round after
// six, negatives included: 6 and -6 give the same picture, and -1 gives the same as 5.
TEST(ChallengerHead, IsThePaddedHeadOrInStoreReviewOneOfSixPictures) {
    struct Case {
        bool review;
        std::int32_t head;
        std::string path;
    };
    for (const Case& c :
         {Case{false, 7, "res/pilot/pilot007.png"}, Case{false, 1234, "res/pilot/pilot1234.png"},
          Case{true, 5, "res/pilot/pilot1999.png"}, Case{true, 6, "res/pilot/pilot1101.png"},
          Case{true, 8, "res/pilot/pilot1996.png"}, Case{true, -1, "res/pilot/pilot1999.png"},
          Case{true, -6, "res/pilot/pilot1101.png"}}) {
        vexar::GlobalConfig::g_bForAudit = c.review;
        EXPECT_EQ(vexar::AllChallengerCMD::headPath(c.head), c.path) << c.review << " " << c.head;
    }
    // The switch is global and outlives the test, so leaving it on would change the names and
    // pictures that later tests see.
    vexar::GlobalConfig::g_bForAudit = false;
}

TEST_F(ArenaMessagesTest, InStoreReviewAChallengerNameHasItsFirstListedSourceReplacedOnce) {
    const std::string first(vexar::GlobalVar::g_arrNameSrc[0]);
    const std::string second(vexar::GlobalVar::g_arrNameSrc[1]);
    vexar::GlobalConfig::g_bForAudit = true;
    protocol::Channel2U_AllChallenger list;
    list.set_nret(0);
    // The name holds the second listed source ahead of two copies of the first. Only the earlier
    // copy of the first is replaced, so the search follows the order of the list, not of the text,
    // and ends after one replacement.
    addChallenger(list, 1, "x" + second + first + first, 5);
    receive(4215, list);
    vexar::GlobalConfig::g_bForAudit = false;
    EXPECT_EQ(arena->challengerVec[0]->name,
              "x" + second + std::string(vexar::GlobalVar::g_arrNameDst[0]) + first);
    EXPECT_EQ(arena->challengerVec[0]->iconID, 5) << "the head number stays";
    EXPECT_NE(arena->challengerVec[0]->iconUrl.find("pilot1999.png"), std::string::npos);
}

TEST_F(ArenaMessagesTest, AChallengeGoesOutBehindTheWaitWithTheIdWrappedToSigned) {
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_Challenge, std::uint32_t{4294967295u});
    client.runFrame();
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));
    // The id is sent as a signed number with zigzag coding: 4294967295 wraps to -1, which is
    // written as 01. Before it stand the length 4, the message id 0x1024 or 4132, and the field
    // tag 08.
    EXPECT_EQ(sentBytes(), (std::vector<std::uint8_t>{0x04, 0x00, 0x24, 0x10, 0x08, 0x01}));
}

// Without a body the length is 2, for the id alone. The low bytes 81, 83 and 85 give the ids 4225,
// 4227 and 4229, each one below its answer in the tests further down: 4226, 4228 and 4230.
TEST_F(ArenaMessagesTest, TheBodylessRequestsGoOutAsTheirIdsBehindTheWait) {
    struct Case {
        const platform::EventKey<platform::NoData>& key;
        std::uint8_t low;
    };
    for (const Case& c :
         {Case{EnumProto::U2CHANEL_NMID_RefrashPKRank, 0x81}, Case{EnumProto::U2CHANEL_NMID_AddPKCount, 0x83},
          Case{EnumProto::U2CHANEL_NMID_ClearPKCDTime, 0x85}}) {
        client.container()->dispatcher().dispatch(c.key);
        client.runFrame();
        EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));
        EXPECT_EQ(sentBytes(), (std::vector<std::uint8_t>{0x02, 0x00, c.low, 0x10}));
    }
}

// The fight is set up in full but raises nothing, because the challenge answer (4133) closes the
// wait and starts the loading. If the fight message raised these events as well, an accepted
// challenge would load twice.
TEST_F(ArenaMessagesTest, AnArenaFightIsParsedButLeavesTheWaitAndTheLoadingToTheChallengeAnswer) {
    receive(4251, arenaOpponent());
    player->power = 0;
    receive(4122, fightOf(1, 0));
    EXPECT_TRUE(events().empty());
    ASSERT_NE(fight->fightResult, nullptr);
    EXPECT_EQ(fight->fightResult->type, vexar::EnumFightType::ARENA);
    EXPECT_EQ(fight->vecFight.size(), 1u);
    EXPECT_TRUE(fight->bCanSkip);
    EXPECT_EQ(fight->currBattle, nullptr);
}

// Mine and boss fights close the wait and load from the fight message itself, while a tower fight,
// like an arena one, is set up silently. The refused fight at the end must leave the last accepted
// result in place, so the pointer itself is compared.
TEST_F(ArenaMessagesTest, MineAndBossFightsLoadAtOnceATowerFightWaitsForItsClimbAnswerAndARefusedOneShowsItsError) {
    struct Case {
        std::int32_t flag;
        std::int32_t type;
        std::vector<std::string> raised;
    };
    for (const Case& c : {Case{2, vexar::EnumFightType::MINE, {"REMOVE_WAIT", "LOADGROUP"}},
                          Case{3, vexar::EnumFightType::BOSS, {"REMOVE_WAIT", "LOADGROUP"}},
                          Case{4, vexar::EnumFightType::CLIMBFLOOR, {}}}) {
        SCOPED_TRACE(c.flag);
        receive(4251, arenaOpponent());
        receive(4122, fightOf(c.flag, 0));
        EXPECT_EQ(events(), c.raised);
        ASSERT_NE(fight->fightResult, nullptr);
        EXPECT_EQ(fight->fightResult->type, c.type);
        EXPECT_EQ(fight->vecFight.size(), 1u) << "set up all the same";
    }

    const auto before = fight->fightResult;
    receive(4122, fightOf(1, 33));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(fight->fightResult, before);
}

// The codes 5 and 21 lie on either side of 20, so playing the fight is tied to single codes and
// not to a range. The new rank is taken in each case, refused or not: 412 becomes 398. The count
// of challenges left drops from 5 to 4 only when the fight is played.
TEST_F(ArenaMessagesTest, ChallengeAnswersZeroAndTwentyPlayTheFightAndOthersTakeOnlyTheRank) {
    struct Case {
        std::int32_t result;
        bool fought;
    };
    for (const Case c : {Case{0, true}, Case{20, true}, Case{5, false}, Case{21, false}}) {
        arenaFightParsed();
        arena->selfRank = 412;
        player->pkcount = 5;
        receive(4133, challengeAnswer(c.result, 398, 4));
        EXPECT_EQ(arena->selfRank, 398) << "result " << c.result;
        if (c.fought) {
            EXPECT_EQ(player->pkcount, 4) << "result " << c.result;
            EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "LOADGROUP"}))
                << "result " << c.result;
        } else {
            EXPECT_EQ(player->pkcount, 5) << "result " << c.result;
            EXPECT_EQ(events(),
                      (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_CHALLENGEINFO", "ERROR_CODE"}))
                << "result " << c.result;
        }
    }
}

// Rewards are written into the result that the fight message made, so the order of the messages
// matters: sent before a fight they vanish without an event, and sent after it they fill the
// result and raise UPDATE_FIGHTRESULT.
TEST_F(ArenaMessagesTest, ChallengeRewardsGoIntoTheFightsResultOrAreDroppedWithoutOne) {
    protocol::Channel2U_ChallengeAward award;
    award.set_naddexp(120);
    award.set_naddhoner(30);
    award.set_naddsilver(500);
    award.set_naddsnspoint(2);
    receive(4258, award);
    EXPECT_TRUE(events().empty()) << "no fight result to write into";

    arenaFightParsed();
    receive(4258, award);
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_FIGHTRESULT"}));
    EXPECT_EQ(fight->fightResult->exp, 120);
    EXPECT_EQ(fight->fightResult->honour, 30);
    EXPECT_EQ(fight->fightResult->silver, 500);
    EXPECT_EQ(fight->fightResult->friendPoint, 2);
}

TEST_F(ArenaMessagesTest, TheEndOfAnArenaPlaybackStartsTheTenMinuteCooldownInWholeSeconds) {
    arenaFightParsed();
    // 1000.7 is cut to 1000 before the 600 seconds are added, which gives 1600; rounding would
    // give 1601.
    client.container()->find<vexar::PingModel>()->initServerTime(1000.7);
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_ShowFightOver);
    EXPECT_EQ(player->pktime, 1600u);
}

// The refused answer carries a count of 5 too, so pkcount staying 0 shows that the result is
// looked at first. Only the accepted answer moves the number of purchases, from 1 to 2.
TEST_F(ArenaMessagesTest, APurchaseTakesTheServersCountAndRaisesTheNextPriceOnlyWhenAccepted) {
    player->pkcount = 0;
    arena->nbuychallengecount = 1;
    protocol::Channel2U_AddPKCount refused;
    refused.set_eret(9);
    refused.set_ncount(5);
    receive(4228, refused);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(player->pkcount, 0);
    EXPECT_EQ(arena->nbuychallengecount, 1);

    protocol::Channel2U_AddPKCount bought;
    bought.set_eret(0);
    bought.set_ncount(5);
    receive(4228, bought);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_CHALLENGEINFO"}));
    EXPECT_EQ(player->pkcount, 5);
    EXPECT_EQ(arena->nbuychallengecount, 2);
}

TEST_F(ArenaMessagesTest, ClearingTheCooldownEndsItOnlyWhenAccepted) {
    player->pktime = 5000;
    protocol::Channel2U_ClearPKCDTime answer;
    answer.set_eret(4);
    receive(4230, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(player->pktime, 5000u);
    answer.set_eret(0);
    receive(4230, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_CHALLENGEINFO"}));
    EXPECT_EQ(player->pktime, 0u);
}

TEST_F(ArenaMessagesTest, AnAcceptedRefreshAloneLeavesTheChallengers) {
    receive(4215, challengers(3));
    const auto kept = arena->challengerVec;
    events();
    protocol::Channel2U_RefrashPKRank answer;
    answer.set_eret(0);
    receive(4226, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"}));
    // Comparing the arrays compares pointers, so the very same records must remain, not equal
    // copies. New challengers come with a 4215 message.
    EXPECT_EQ(arena->challengerVec, kept);
    answer.set_eret(3);
    receive(4226, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
}

// Neither outcome raises REMOVE_WAIT, unlike the answers to the requests above. The refused
// placement carries rank 1, so taking it over would be seen.
TEST_F(ArenaMessagesTest, ARankPlacementRedrawsTheRankWithoutTouchingTheWait) {
    protocol::Channel2U_JoinRank placement;
    placement.set_nret(0);
    placement.set_nrank(977);
    placement.set_nranktime(1700000100);
    receive(4131, placement);
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_CHALLENGEINFO"}));
    EXPECT_EQ(arena->selfRank, 977);
    EXPECT_EQ(arena->selfRankTime, 1700000100u);
    placement.set_nret(2);
    placement.set_nrank(1);
    receive(4131, placement);
    EXPECT_EQ(events(), (std::vector<std::string>{"ERROR_CODE"}));
    EXPECT_EQ(arena->selfRank, 977);
}

// Clearing lastRank matters beyond the arena: with 0 no reward mail is offered, so the next
// account does not see a reward earned by the last one.
TEST_F(ArenaMessagesTest, QuittingTheGameLeavesNothingOfTheArenaForTheNextAccount) {
    receive(4215, challengers(2));
    const auto given = arena->challengerVec[0];
    arena->selfRank = 12;
    arena->lastRank = 30;
    arena->nbuychallengecount = 3;
    client.container()->dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    client.runFrame();
    EXPECT_EQ(arena->selfRank, 0);
    EXPECT_EQ(arena->lastRank, 0);
    EXPECT_EQ(arena->nbuychallengecount, 0);
    EXPECT_EQ(arena->challengerVec, (std::array<std::shared_ptr<vexar::ChallengerVO>, 3>{}));
    EXPECT_EQ(given.use_count(), 2) << "the rows went back to their pool";
}

// The arena reward mail over the sample reward table, whose row 501 to 2000 gives 80 honour, 50
// prestige and 8000 silver.
class ArenaRewardMailTest : public ArenaMessagesTest {
protected:
    // The alert's text is read as it is raised: the box gives its record back to the pool.
    void SetUp() override {
        // Must be set before the base SetUp below, so that alerts raised while the client starts
        // are caught as well.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(
                EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                    alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
                });
        };
        ArenaMessagesTest::SetUp();
        mail = client.container()->find<vexar::MailModel>();
    }

    std::shared_ptr<vexar::MailVO> rewardMail() const {
        for (const auto& one : mail->mails()) {
            if (one->id == vexar::MailModel::MAIL_ARENA) {
                return one;
            }
        }
        return nullptr;
    }

    std::shared_ptr<vexar::MailModel> mail;
    std::vector<std::string> alerts;
};

// The steps build on each other: without a rank of yesterday no mail appears, rank 530 falls into
// the row 501 to 2000 and brings its three gifts, a refused claim leaves the mail, and an accepted
// one removes it.
TEST_F(ArenaRewardMailTest, TheRewardOfYesterdaysRankIsOfferedUntilTaken) {
    mail->getAllMail(true);
    EXPECT_EQ(rewardMail(), nullptr) << "no rank of yesterday yet";
    EXPECT_TRUE(alerts.empty()) << "and nothing said about it";
    protocol::Channel2U_PKRankInfo info;
    info.set_nrank(412);
    info.set_nranktime(0);
    info.set_nlastrank(530);
    info.set_baward(0);
    info.set_bautorank(0);
    receive(4217, info);
    mail->getAllMail(true);
    const auto offered = rewardMail();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->title, "Arena Rewards");
    EXPECT_EQ(offered->content, "Congrats! Your yesterday's Rank is 530, rewards as below: ");
    ASSERT_EQ(offered->vecAttach.size(), 3u);
    EXPECT_EQ(offered->vecAttach[0]->type, vexar::EnumGiftType::HONOR);
    EXPECT_EQ(offered->vecAttach[0]->count, 80);
    EXPECT_EQ(offered->vecAttach[1]->type, vexar::EnumGiftType::PRESTIGE);
    EXPECT_EQ(offered->vecAttach[1]->count, 50);
    EXPECT_EQ(offered->vecAttach[2]->type, vexar::EnumGiftType::SILVER);
    EXPECT_EQ(offered->vecAttach[2]->count, 8000);
    EXPECT_TRUE(offered->time.ends_with("22:00:00")) << offered->time;
    events();

    protocol::Channel2U_AwardPKRank answer;
    // The refusal carries rank 12 as well, yet the rank must stay 412 until the same answer comes
    // with result 0.
    answer.set_nret(6);
    answer.set_npkrank(12);
    answer.set_nawardsilver(8000);
    answer.set_nawardhoner(80);
    receive(4180, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_NE(rewardMail(), nullptr) << "a refusal leaves the reward offered";
    EXPECT_EQ(arena->selfRank, 412);

    answer.set_nret(0);
    receive(4180, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"}));
    EXPECT_TRUE(player->bAwardPKRank);
    EXPECT_EQ(arena->selfRank, 12);
    // No getAllMail call stands between the answer and this check, so the answer itself has to
    // make the mail disappear.
    EXPECT_EQ(rewardMail(), nullptr) << "taken, the mail is gone at once";
}

TEST_F(ArenaRewardMailTest, ARankWithoutARewardRowOffersNoMailAndSaysSo) {
    // The rank is set directly, to one that no row of the sample table covers. Unlike rank 0,
    // which is passed over in silence, it raises one alert that names the rank.
    arena->lastRank = 20001;
    alerts.clear();
    mail->getAllMail(true);
    EXPECT_EQ(rewardMail(), nullptr);
    EXPECT_EQ(alerts, (std::vector<std::string>{"未找到排名20001相应的竞技场奖励"}));
}

} // namespace
} // namespace arenatest
