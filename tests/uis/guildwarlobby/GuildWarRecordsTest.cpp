// The war's records, ranking and award messages in the whole client: the request frames byte by
// byte, the bracket built from its answer (where the matches begin, the predicted next round, the
// own guild's start time, a refusal keeping what is held), the ranking kept, an award claimed
// out of the claimable list with its gifts shown, and the unasked ranking row ignored.
#include "WarLobbyClient.h"

#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarRankVO.h"
#include "models/vo/GuildWarRecVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/InGuildWarVO.h"
#include "models/vo/UserGuildVO.h"
#include "protocol/guildwar.pb.h"
#include "services/ids/GuildWarIds.h"

#include <gtest/gtest.h>

namespace warlobbytest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;

// The two names of a slot, "-" for an empty side.
std::pair<std::string, std::string> sides(const vexar::GuildWarRecVO& slot) {
    // Each side is a pointer that stays null while no guild is placed there, so it has to be
    // checked before its name is read.
    return {slot.naguild ? slot.naguild->strguildname : "-", slot.nbguild ? slot.nbguild->strguildname : "-"};
}

class GuildWarRecordsTest : public WarLobbyClient {
protected:
    // Holds only once an answer has been accepted, as the list is dereferenced unchecked. The
    // index is one less than the slot's warNO: slot 15, the final, is slots()[14].
    const vexar::GuildWarVO::RecList& slots() const { return *war().vecGuildWarRec; }
};

TEST_F(GuildWarRecordsTest, TheRequestsGoOutAsTheirFramesBehindTheWaitWindow) {
    raise(EnumProto::U2CHANEL_NMID_GuildWarRec);
    // The first two bytes are the length, low byte first, counting what follows; the next two are
    // the id, 0x1100 or 4352. This request has no body.
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0x00, 0x11}));
    raise(EnumProto::U2CHANEL_NMID_AwardGuildWar, 18);
    // The body is a protobuf field: 0x08 is the tag of field 1 as a varint, and 0x24 is 36, the
    // zigzag form of 18. In the same way 3 goes out as 6.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0x06, 0x11, 0x08, 0x24}));
    raise(EnumProto::U2CHANEL_NMID_AwardGuildWar, 3);
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0x06, 0x11, 0x08, 0x06}));
    raise(EnumProto::U2CHANEL_NMID_GuildWarRank);
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0x04, 0x11}));
    const auto raised = events();
    // Each of the four requests must raise the wait window once.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), EnumEventType::SHOW_WAIT.name()), 4);
}

TEST_F(GuildWarRecordsTest, EightGuildsFillTheLastSevenSlotsAndTwoOnlyTheFinal) {
    // With n guilds the first match goes to slot 17 - n, so eight guilds start at slot 9 and their
    // seven matches end at slot 15.
    receive(4353, bracket(8, {{1, 7, 101, 100, 7}, {1, 102, 103, 100, 102}, {1, 104, 105, 0, 0},
                              {1, 106, 107, 0, 0}, {2, 7, 102, 0, 0}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0}}));
    ASSERT_NE(war().vecGuildWarRec, nullptr);
    ASSERT_EQ(slots().size(), 16u);
    for (std::int32_t at = 0; at < 16; ++at) {
        EXPECT_EQ(slots()[static_cast<std::size_t>(at)]->warNO, at + 1);
    }
    // Unused slots are real records with a number but no round and no guilds, so the list has
    // sixteen entries whatever the size of the war.
    for (std::size_t at = 0; at < 8; ++at) {
        EXPECT_EQ(slots()[at]->round, 0) << "slot " << at + 1 << " stays empty";
        EXPECT_EQ(slots()[at]->naguild, nullptr);
    }
    EXPECT_EQ(sides(*slots()[8]), (std::pair<std::string, std::string>{"Iron Wolves", "G101"}));
    EXPECT_EQ(slots()[8]->nwinguilddbid, 7);
    // The fifth match, the first of round 2, is at index 8 + 4 = 12.
    EXPECT_EQ(sides(*slots()[12]), (std::pair<std::string, std::string>{"Iron Wolves", "G102"}));
    EXPECT_EQ(slots()[14]->round, 3) << "slot 15, the final";
    EXPECT_EQ(slots()[15]->round, 0);
    EXPECT_EQ(war().vecGuild.size(), 8u);
    EXPECT_EQ(warEvents(), std::vector<std::string>{EnumEventType::GUILD_WAR_UPDATE_WARREC.name()});

    // A later answer rebuilds the whole list: 17 - 2 puts the single match in slot 15 and leaves
    // the slots before it empty.
    receive(4353, bracket(2, {{1, 7, 101, 0, 0}}));
    ASSERT_EQ(slots().size(), 16u);
    EXPECT_EQ(sides(*slots()[14]), (std::pair<std::string, std::string>{"Iron Wolves", "G101"}));
    EXPECT_EQ(slots()[13]->naguild, nullptr);
}

TEST_F(GuildWarRecordsTest, ADecidedFirstRoundOfSixteenPredictsTheSecondAndNoFurther) {
    std::vector<Match> firstRound;
    // Even matches are won by their first guild and odd ones by their second, so the winners are
    // 7, 103, 104, 107, 108, 111, 112 and 115. Taken in pairs they make slots 9 to 12.
    for (std::int32_t match = 0; match < 8; ++match) {
        const std::int32_t a = match == 0 ? GUILD : 100 + 2 * match;
        firstRound.push_back({1, a, 101 + 2 * match, 500, match % 2 == 0 ? a : 101 + 2 * match});
    }
    receive(4353, bracket(16, firstRound));
    ASSERT_EQ(slots().size(), 16u);
    EXPECT_EQ(sides(*slots()[8]), (std::pair<std::string, std::string>{"Iron Wolves", "G103"}));
    EXPECT_EQ(sides(*slots()[9]), (std::pair<std::string, std::string>{"G104", "G107"}));
    EXPECT_EQ(sides(*slots()[11]), (std::pair<std::string, std::string>{"G112", "G115"}));
    // A predicted slot carries only its two guilds. Round, time and winner stay 0, which sets it
    // apart from a match the answer really contained.
    for (std::size_t at = 8; at < 12; ++at) {
        EXPECT_EQ(slots()[at]->wartime, 0) << "to be decided";
        EXPECT_EQ(slots()[at]->round, 0);
        EXPECT_EQ(slots()[at]->nwinguilddbid, 0);
    }
    // Predicted matches have no winner, so no further round can be drawn from them.
    for (std::size_t at = 12; at < 16; ++at) {
        EXPECT_EQ(slots()[at]->naguild, nullptr) << "slot " << at + 1;
    }

    // One open match holds back the whole prediction, even slot 9, whose two matches are both
    // decided.
    firstRound.back().winner = 0;
    receive(4353, bracket(16, firstRound));
    EXPECT_EQ(slots()[8]->naguild, nullptr) << "an undecided last match predicts nothing";
}

TEST_F(GuildWarRecordsTest, MoreThanSixteenGuildsLeaveTheMatchesBeforeSlotOneOut) {
    std::vector<Match> matches;
    // Seventeen matches of seventeen guilds start at slot 17 - 17 = 0, which does not exist. Guild
    // 100 is dropped, 101 takes slot 1 and 116 takes slot 16.
    for (std::int32_t match = 0; match < 17; ++match) {
        matches.push_back({1, 100 + match, 0, 0, 0});
    }
    auto answer = bracket(17, matches);
    receive(4353, answer);
    ASSERT_EQ(slots().size(), 16u);
    ASSERT_NE(slots()[0]->naguild, nullptr);
    EXPECT_EQ(slots()[0]->naguild->nguilddbid, 101) << "the first match falls before slot 1";
    ASSERT_NE(slots()[15]->naguild, nullptr);
    EXPECT_EQ(slots()[15]->naguild->nguilddbid, 116);
}

TEST_F(GuildWarRecordsTest, ADecidedFinalPredictsNothing) {
    // The final has no following round, so its winner must not be carried into slot 16.
    receive(4353, bracket(2, {{1, 7, 101, 900, 101}}));
    ASSERT_EQ(slots().size(), 16u);
    EXPECT_EQ(slots()[14]->nwinguilddbid, 101);
    EXPECT_EQ(slots()[15]->naguild, nullptr);
}

TEST_F(GuildWarRecordsTest, TheOwnGuildsTimedMatchSetsTheStartAndATimelessOneKeepsIt) {
    vexar::GlobalVar::g_ServerTime = 1'000'000;
    // The own guild, 7, is the second side here, so both sides have to be looked at. The 9000
    // belongs to a match of two other guilds and must not become the start time.
    receive(4353, bracket(4, {{1, 101, 7, 1500, 7}, {1, 102, 103, 9000, 0}}));
    ASSERT_TRUE(war().roomData->warStartTime.has_value());
    EXPECT_EQ(*war().roomData->warStartTime, 1500) << "above the server seconds / 1000, past or not";

    receive(4353, bracket(4, {{1, 101, 7, 0, 0}, {1, 102, 103, 9000, 0}}));
    EXPECT_EQ(*war().roomData->warStartTime, 1500) << "no match of the own guild with a time";
}

TEST_F(GuildWarRecordsTest, ARefusedAnswerKeepsTheBracketAndSaysWhy) {
    receive(4353, bracket(2, {{1, 7, 101, 0, 0}}));
    // Keeps the pointer itself, so the comparison below fails if the list was rebuilt, even with
    // equal content.
    const auto held = war().vecGuildWarRec;
    warEvents();
    auto refused = bracket(8, {});
    // Any result but 0 is a refusal. The answer lists eight guilds, yet the two held ones stay and
    // only the error event is raised.
    refused.set_nret(5);
    receive(4353, refused);
    EXPECT_EQ(war().vecGuildWarRec, held);
    EXPECT_EQ(war().vecGuild.size(), 2u);
    EXPECT_EQ(warEvents(), std::vector<std::string>{EnumEventType::ERROR_CODE.name()});
}

TEST_F(GuildWarRecordsTest, TheRankingRowsReplaceTheHeldOnesAndTheUnaskedRowIsDropped) {
    protocol::Channel2U_GuildWarRank ranking;
    ranking.set_nret(0);
    auto* row = ranking.add_vsguilds();
    // The message owns this row, and it is still alive when the row is copied into the unasked
    // message further down.
    row->set_nwarrank(1);
    row->set_nguilddbid(7);
    row->set_nguildlv(3);
    row->set_strname("Iron Wolves");
    row->set_strkingname("Valkyrie");
    receive(4357, ranking);
    ASSERT_NE(war().vecGuildWarRank, nullptr);
    ASSERT_EQ(war().vecGuildWarRank->size(), 1u);
    EXPECT_EQ(war().vecGuildWarRank->front()->strkingname, "Valkyrie");
    EXPECT_EQ(warEvents(), std::vector<std::string>{EnumEventType::GUILD_WAR_RANK.name()});

    protocol::Channel2U_AddGuildWarRank added;
    *added.mutable_tguild() = *row;
    receive(4360, added);
    EXPECT_EQ(war().vecGuildWarRank->size(), 1u);
    // The check above has already taken the ranking event, so an empty list here means the unasked
    // row raised nothing.
    EXPECT_TRUE(warEvents().empty());
}

class GuildWarClaimTest : public GuildWarRecordsTest {
protected:
    void SetUp() override {
        // The base set-up has to succeed first because it provides the guild that the next line
        // writes to.
        ASSERT_NO_FATAL_FAILURE(GuildWarRecordsTest::SetUp());
        // 18 is listed twice on purpose, to show that one claim uses up one entry and not every
        // entry with that id.
        guild->userGuildVO->vguildwaraward = {18, 3, 18};
    }
    static protocol::Channel2U_AwardGuildWar answer(std::int32_t result, std::int32_t id) {
        protocol::Channel2U_AwardGuildWar made;
        made.set_nret(result);
        made.set_nid(id);
        return made;
    }
};

TEST_F(GuildWarClaimTest, AGrantedClaimTakesTheFirstOfItsIdAndShowsItsGifts) {
    receive(4359, answer(0, 18));
    EXPECT_EQ(guild->userGuildVO->vguildwaraward, (std::vector<std::int32_t>{3, 18}));
    // The tab is told about the shorter list before the gift viewer opens.
    EXPECT_EQ(warEvents(), (std::vector<std::string>{EnumEventType::UPDATE_GUILDWARAWARD.name(),
                                                     EnumEventType::SHOW_VIEWGIFT.name()}));
}

TEST_F(GuildWarClaimTest, AnIdTheListLacksChangesNothingButARefusalNotEvenTheTab) {
    // 21 is not in the list, so nothing is removed, but a granted answer still refreshes the tab
    // and shows the gifts of its group.
    receive(4359, answer(0, 21));
    EXPECT_EQ(guild->userGuildVO->vguildwaraward, (std::vector<std::int32_t>{18, 3, 18}));
    EXPECT_EQ(warEvents(), (std::vector<std::string>{EnumEventType::UPDATE_GUILDWARAWARD.name(),
                                                     EnumEventType::SHOW_VIEWGIFT.name()}));
    // 18 could be claimed, yet a refusal leaves both of its entries in place and raises only the
    // error.
    receive(4359, answer(9, 18));
    EXPECT_EQ(guild->userGuildVO->vguildwaraward, (std::vector<std::int32_t>{18, 3, 18}));
    EXPECT_EQ(warEvents(), std::vector<std::string>{EnumEventType::ERROR_CODE.name()});
}

TEST_F(GuildWarClaimTest, AnIdWithoutAGroupIsClaimedWithoutTheViewer) {
    // No gift group exists for 40, so there is nothing to show; the claim must still leave the
    // list and refresh the tab.
    guild->userGuildVO->vguildwaraward = {40};
    receive(4359, answer(0, 40));
    EXPECT_TRUE(guild->userGuildVO->vguildwaraward.empty());
    EXPECT_EQ(warEvents(), std::vector<std::string>{EnumEventType::UPDATE_GUILDWARAWARD.name()});
}

TEST_F(GuildWarClaimTest, AnAnswerAfterThePlayerLeftTheGuildChangesNothing) {
    // Without a guild there is no claimable list to change, so the answer must be dropped before
    // the list is touched.
    guild->userGuildVO = nullptr;
    receive(4359, answer(0, 18));
    EXPECT_TRUE(warEvents().empty());
    const auto raised = events();
    // The wait window raised by a request still has to go, or it would stay up over the client
    // after the answer was dropped.
    EXPECT_NE(std::find(raised.begin(), raised.end(), EnumEventType::REMOVE_WAIT.name()), raised.end());
}

} // namespace
} // namespace warlobbytest
