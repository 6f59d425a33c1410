// The troop messages in the whole client: the main-troop request worked out from one change and
// checked against the troop level table, its answer rebuilding the main troop, the help troop's
// two requests and answers, and the technology answer.
#include "FormationClient.h"

#include "enums/EnumEventType.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "protocol/formation.pb.h"
#include "services/ids/FormationIds.h"
#include "support/FakeSocket.h"
#include "uis/common/TroopVexarParam.h"

#include <gtest/gtest.h>

namespace formationtest {
namespace {

namespace EnumProto = vexar::EnumProto;
using vexar::HelpTroopVexarParam;
using vexar::TroopVexarParam;
using Events = std::vector<std::string>;
using Ids = std::vector<std::uint32_t>;

// Adds to the shared client a player of a known level and short ways to send the server's answers.
// The main-troop answers carry a leading entry that the requests do not: entry n of an answer is
// position n, while index n of a request is position n + 1.
class TroopMessagesTest : public FormationClient {
protected:
    void SetUp() override {
        FormationClient::SetUp();
        // High enough that the member limit stays out of the way of the placement tests; the
        // limit's own test lowers it again.
        player->level = 30;
    }
    // The ids of the one main-troop request sent since the last call, or none.
    Ids requestedTroop() {
        const auto frames = sentFrames();
        // ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns a
        // value. The empty list returned then fails the caller's comparison as well.
        if (frames.size() != 1 || frames[0].id != 4241) {
            ADD_FAILURE() << frames.size() << " frames sent";
            return {};
        }
        const auto request = decoded<protocol::U2Channel_TroopVexar>(frames[0]);
        EXPECT_EQ(request.ntroopid(), 1);
        return Ids(request.vvexarid().begin(), request.vvexarid().end());
    }
    // The caller passes the leading entry too: {0, 0, 11} puts pair 11 on position 2. Any ret
    // other than 0 makes the answer a refusal.
    void answerTroop(std::vector<std::int32_t> ids, std::int32_t ret = 0) {
        protocol::Channel2U_TroopVexar answer;
        answer.set_nret(ret);
        answer.set_ntroopid(1);
        for (const std::int32_t id : ids) {
            answer.add_vvexarid(id);
        }
        receive(4242, answer);
    }
    // Help positions count from 1, and a dbid of 0 empties the position.
    void answerHelp(std::int32_t pos, std::int32_t dbid) {
        protocol::Channel2U_SetHelpTroopVexar answer;
        answer.set_nret(0);
        answer.set_npos(pos);
        answer.set_nvexardbid(dbid);
        receive(4477, answer);
    }
};

TEST_F(TroopMessagesTest, DraggingPositionFiveOntoEightSendsTheTwoPairsExchanged) {
    receivePairs({{.dbid = 11, .pos = 5, .troop = 1}, {.dbid = 12, .pos = 8, .troop = 1}});

    // The socket keeps what was written earlier, so the size at this moment marks where the new
    // frame begins.
    const std::size_t before = gameSocket->written().size();
    // The first value is a slot counted from 0, so 7 is position 8. Pair 12 stands there and takes
    // over position 5, which pair 11 leaves.
    raise(EnumProto::U2CHANEL_NMID_TroopVexar, TroopVexarParam{7, 11});

    const auto& written = gameSocket->written();
    const std::vector<std::uint8_t> frame(written.begin() + static_cast<std::ptrdiff_t>(before), written.end());
    const std::vector<std::uint8_t> golden = {0x16, 0x00, 0x91, 0x10, 0x08, 0x02, 0x10, 0x00, 0x10, 0x00, 0x10, 0x00,
                                              0x10, 0x00, 0x10, 0x18, 0x10, 0x00, 0x10, 0x00, 0x10, 0x16, 0x10, 0x00};
    EXPECT_EQ(frame, golden);
    EXPECT_EQ(events(), (Events{"4241", "SHOW_WAIT"}));
}

TEST_F(TroopMessagesTest, EachChangeSendsTheNineIdsAfterIt) {
    struct Case {
        const char* what;
        TroopVexarParam change;
        Ids expected;
    };
    // Each expected list starts from the troop as received, with 11 at index 4 and 12 at index 7.
    // For example, {6, 11} clears index 4 and writes 11 at index 6, while {7, 13} overwrites 12
    // and leaves 11 alone.
    const Case cases[] = {
        {"a member onto an empty position moves", {6, 11}, {0, 0, 0, 0, 0, 0, 11, 12, 0}},
        {"taking a member down empties its position", {4, 0}, {0, 0, 0, 0, 0, 0, 0, 12, 0}},
        {"a pair outside the troop fills an empty position", {1, 13}, {0, 13, 0, 0, 11, 0, 0, 12, 0}},
        {"a pair outside the troop replaces a member", {7, 13}, {0, 0, 0, 0, 11, 0, 0, 13, 0}},
        {"a member onto its own position stays", {4, 11}, {0, 0, 0, 0, 11, 0, 0, 12, 0}},
    };
    // Pair 13 keeps the default troop 0 and position 0: it is owned but stands in no troop.
    receivePairs({{.dbid = 11, .pos = 5, .troop = 1}, {.dbid = 12, .pos = 8, .troop = 1}, {.dbid = 13}});
    for (const Case& c : cases) {
        // No answer is delivered between the cases, and a request alone leaves the player's troop
        // as it was, so the cases do not build on each other.
        raise(EnumProto::U2CHANEL_NMID_TroopVexar, c.change);
        EXPECT_EQ(requestedTroop(), c.expected) << c.what;
    }
}

TEST_F(TroopMessagesTest, AMemberCountAboveTheLevelsIsRefusedWithoutSending) {
    receivePairs({{.dbid = 11, .pos = 5, .troop = 1}, {.dbid = 12, .pos = 8, .troop = 1}, {.dbid = 13}});
    // Two members already stand in the troop, and the alert below gives level 5 as the one that
    // allows three. Level 4 is therefore just too low for a third.
    player->level = 4;

    raise(EnumProto::U2CHANEL_NMID_TroopVexar, TroopVexarParam{1, 13});

    EXPECT_TRUE(sentFrames().empty());
    // The request's own event is heard because the test raised it; the check stops the rest, so no
    // SHOW_WAIT opens a window that no answer would close.
    EXPECT_EQ(events(), (Events{"4241", "SHOW_ALERT"}));
    ASSERT_FALSE(alerts().empty());
    EXPECT_EQ(alerts().back(), "Lv5 player can put 3 Vexar at Formation");

    // Slot 7 holds pair 12, so putting 13 there still leaves two members and passes at the same
    // level.
    raise(EnumProto::U2CHANEL_NMID_TroopVexar, TroopVexarParam{7, 13});
    EXPECT_EQ(requestedTroop(), (Ids{0, 0, 0, 0, 11, 0, 0, 13, 0})) << "replacing keeps the count";
}

TEST_F(TroopMessagesTest, ASlotOutsideTheGridSendsNothing) {
    receivePairs({{.dbid = 11, .pos = 5, .troop = 1}});
    // Valid slots run from 0 to 8; -1 and 9 are the nearest values outside.
    for (const std::int32_t idx : {-1, 9, 100}) {
        raise(EnumProto::U2CHANEL_NMID_TroopVexar, TroopVexarParam{idx, 11});
        EXPECT_TRUE(sentFrames().empty()) << idx;
        EXPECT_EQ(events(), (Events{"4241"})) << idx;
    }
}

TEST_F(TroopMessagesTest, TheAnswerPutsEachPairOnItsPositionAndEmptiesTheOthers) {
    receivePairs({{.dbid = 11, .pos = 5, .troop = 1}, {.dbid = 12, .pos = 8, .troop = 1}, {.dbid = 13, .pos = 4, .troop = 1}});
    // Read before the answer, as this is the value the effect event has to carry.
    const std::int32_t before = player->getTroopPower();

    // Entry 2 names pair 11 and entry 9 names pair 12. Pair 13 is not named, so it loses position
    // 4 and its troop.
    answerTroop({0, 0, 11, 0, 0, 0, 0, 0, 0, 12});

    EXPECT_EQ(mainTroop(), (Ids{0, 11, 0, 0, 0, 0, 0, 0, 12}));
    EXPECT_EQ(pairOf(11)->pos, 2);
    EXPECT_EQ(pairOf(12)->pos, 9);
    EXPECT_EQ(pairOf(13)->pos, 0);
    EXPECT_EQ(pairOf(13)->troopID, 0);
    // The wait window closes first and the formation is announced before the power effect.
    // UPDATE_FORMATION_HELP is missing because no help member was touched.
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_FORMATION", "NEXT_GUIDE", "SHOW_ZHANLIEFFECT"}));
    EXPECT_EQ(powerEffects(), (std::vector<std::int32_t>{before})) << "the effect gets the power before the change";
    EXPECT_LT(player->getTroopPower(), before) << "three members became two: the effect shows no rise";
}

TEST_F(TroopMessagesTest, UnknownPairsAndEntriesPastTheGridAreSkippedAndMissingEntriesEmpty) {
    receivePairs({{.dbid = 11, .pos = 5, .troop = 1}, {.dbid = 12, .pos = 8, .troop = 1}});

    // Entry 1 seats pair 12. Entry 2 names 77, which the player does not own, so position 2 stays
    // empty. Pair 11 is at entry 10, one past the last position.
    answerTroop({0, 12, 77, 0, 0, 0, 0, 0, 0, 0, 11});
    EXPECT_EQ(mainTroop(), (Ids{12, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pairOf(11)->troopID, 0) << "the eleventh entry names no position";

    // Entries 3 to 9 are not sent and count as empty, so pair 12 leaves position 1. Pair 11 can
    // come back because leaving a troop does not remove it from the owned pairs.
    answerTroop({0, 0, 11});
    EXPECT_EQ(mainTroop(), (Ids{0, 11, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pairOf(12)->pos, 0);
}

TEST_F(TroopMessagesTest, APairNamedTwiceTakesOnlyItsFirstPositionAndCountsOnce) {
    receivePairs({{.dbid = 11, .pos = 5, .troop = 1}, {.dbid = 12, .pos = 8, .troop = 1}});
    const std::int32_t power = player->getTroopPower();

    // Pair 11 is named for positions 5 and 7. Keeping the first gives the same troop as before the
    // answer, which is why the power can be compared for equality.
    answerTroop({0, 0, 0, 0, 0, 11, 0, 11, 12, 0});

    EXPECT_EQ(mainTroop(), (Ids{0, 0, 0, 0, 11, 0, 0, 12, 0}));
    EXPECT_EQ(pairOf(11)->pos, 5) << "the first position named";
    EXPECT_EQ(player->getTroopPower(), power) << "its power counts once";
}

TEST_F(TroopMessagesTest, AHelpMemberPlacedInTheMainTroopLeavesItsHelpPosition) {
    receivePairs({{.dbid = 11, .pos = 5, .troop = 1}, {.dbid = 21, .pos = 2, .troop = 3}, {.dbid = 22, .pos = 4, .troop = 3}});

    // Entry 7 names pair 21, which stands on help position 2. Its help slot must be emptied along
    // with the move, while pair 22 keeps help position 4.
    answerTroop({0, 0, 0, 0, 0, 11, 0, 21, 0, 0});

    EXPECT_EQ(mainTroop(), (Ids{0, 0, 0, 0, 11, 0, 21, 0, 0}));
    EXPECT_EQ(helpTroop(), (Ids{0, 0, 0, 22, 0, 0, 0})) << "no pair stands in both troops";
    EXPECT_EQ(pairOf(21)->troopID, 1);
    EXPECT_EQ(pairOf(21)->pos, 7);
    // Here the help troop changed as well, so its own update follows the main troop's.
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_FORMATION", "UPDATE_FORMATION_HELP", "NEXT_GUIDE",
                                "SHOW_ZHANLIEFFECT"}));
}

TEST_F(TroopMessagesTest, ARefusedAnswerShowsTheErrorAndKeepsTheTroop) {
    receivePairs({{.dbid = 11, .pos = 5, .troop = 1}});

    // Applied, this list would empty the troop. Pair 11 still standing at position 5 shows that a
    // nonzero nret stops the answer before its ids are used.
    answerTroop({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 7);

    EXPECT_EQ(mainTroop(), (Ids{0, 0, 0, 0, 11, 0, 0, 0, 0}));
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
}

TEST_F(TroopMessagesTest, SettingAHelpPositionMovesItsPairAndTheFormerMemberLeaves) {
    receivePairs({{.dbid = 21, .pos = 2, .troop = 3}, {.dbid = 22, .pos = 4, .troop = 3}, {.dbid = 23, .pos = 5, .troop = 1}});

    // Pair 22 comes from help position 4, which must end up empty, and pair 21 is pushed off
    // position 2 into no troop.
    answerHelp(2, 22);
    EXPECT_EQ(helpTroop(), (Ids{0, 22, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pairOf(22)->pos, 2);
    EXPECT_EQ(pairOf(21)->troopID, 0);
    EXPECT_EQ(pairOf(21)->pos, 0);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_FORMATION_HELP", "SHOW_ZHANLIEFFECT"}));

    // Pair 23 comes from the main troop, so both troops change and both updates are raised, the
    // main troop's first.
    answerHelp(3, 23);
    EXPECT_EQ(helpTroop(), (Ids{0, 22, 23, 0, 0, 0, 0}));
    EXPECT_EQ(mainTroop(), (Ids{0, 0, 0, 0, 0, 0, 0, 0, 0})) << "the main-troop member moved over";
    EXPECT_EQ(pairOf(23)->troopID, 3);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_FORMATION", "UPDATE_FORMATION_HELP", "SHOW_ZHANLIEFFECT"}));

    // Id 0 clears position 2 without seating anyone, and pair 22 leaves the troop.
    answerHelp(2, 0);
    EXPECT_EQ(helpTroop(), (Ids{0, 0, 23, 0, 0, 0, 0}));
    EXPECT_EQ(pairOf(22)->troopID, 0);
}

TEST_F(TroopMessagesTest, HelpAnswersOutsideThePositionsAreSkipped) {
    receivePairs({{.dbid = 21, .pos = 1, .troop = 3}});
    // A known start value, so an answer that was wrongly taken would show as a change.
    player->troopVec3ActivePos = 1;
    // The help troop has positions 1 to 7, so 0 and 8 lie just outside.
    for (const std::int32_t pos : {0, 8, -3}) {
        answerHelp(pos, 21);
        protocol::Channel2U_ActiveHelpTroopPos opened;
        opened.set_nret(0);
        opened.set_npos(pos);
        receive(4479, opened);
        EXPECT_EQ(helpTroop(), (Ids{21, 0, 0, 0, 0, 0, 0})) << pos;
        EXPECT_EQ(player->troopVec3ActivePos, 1) << pos;
        // One REMOVE_WAIT for each of the two answers: the wait window closes even when the
        // position is skipped, but no update is raised.
        EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "REMOVE_WAIT"})) << pos;
    }
}

TEST_F(TroopMessagesTest, OpeningAPositionOpensThatMany) {
    player->troopVec3ActivePos = 4;
    protocol::Channel2U_ActiveHelpTroopPos opened;
    opened.set_nret(0);
    opened.set_npos(5);
    receive(4479, opened);
    EXPECT_EQ(player->troopVec3ActivePos, 5);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_FORMATION_HELP"}));

    // Position 6 would be the next to open, so the count staying at 5 is due to the nonzero nret
    // alone.
    opened.set_nret(3);
    opened.set_npos(6);
    receive(4479, opened);
    EXPECT_EQ(player->troopVec3ActivePos, 5);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
}

TEST_F(TroopMessagesTest, TheHelpRequestsGoOutBehindTheWaitWindowForRealPositionsOnly) {
    raise(EnumProto::U2CHANEL_NMID_SetHelpTroopVexar, HelpTroopVexarParam{3, 21});
    raise(EnumProto::U2CHANEL_NMID_ActiveHelpTroopPos, 5);
    // Help position 8 and opening position 0 are both out of range, so these two requests must end
    // before the wait window and the socket.
    raise(EnumProto::U2CHANEL_NMID_SetHelpTroopVexar, HelpTroopVexarParam{8, 21});
    raise(EnumProto::U2CHANEL_NMID_ActiveHelpTroopPos, 0);

    // The last two ids stand without a SHOW_WAIT after them: the events were raised, but nothing
    // was sent for them.
    EXPECT_EQ(events(), (Events{"4476", "SHOW_WAIT", "4478", "SHOW_WAIT", "4476", "4478"}));
    const auto frames = sentFrames();
    ASSERT_EQ(frames.size(), 2u);
    const auto set = decoded<protocol::U2Channel_SetHelpTroopVexar>(frames[0]);
    EXPECT_EQ(set.npos(), 3);
    EXPECT_EQ(set.nvexardbid(), 21);
    EXPECT_EQ(decoded<protocol::U2Channel_ActiveHelpTroopPos>(frames[1]).npos(), 5);
}

TEST_F(TroopMessagesTest, TheTechnologyAnswerSetsTheLevelThenShowsThePower) {
    protocol::Channel2U_UpGradeTech answer;
    answer.set_nret(0);
    answer.set_ntechlv(13);
    receive(4402, answer);
    ASSERT_NE(player->techVO, nullptr);
    EXPECT_EQ(player->techVO->id, 13);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_TECH", "SHOW_ZHANLIEFFECT"}));

    // The lookup finds no row, and techVO becomes null instead of keeping level 13. Code that
    // reads techVO must allow for that.
    answer.set_ntechlv(999);
    receive(4402, answer);
    EXPECT_EQ(player->techVO, nullptr) << "a level the table lacks";

    answer.set_nret(2);
    answer.set_ntechlv(4);
    receive(4402, answer);
    EXPECT_EQ(player->techVO, nullptr);
    // events() was not called after the answer with 999, so this list covers two answers: the
    // unknown level, which still raises the update and the effect, and then the refusal.
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_TECH", "SHOW_ZHANLIEFFECT", "REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
}

TEST_F(TroopMessagesTest, TheTechnologyEffectGetsThePowerBeforeTheRise) {
    // The pair stands on position 2 because the bonus checked below goes to the front row.
    receivePairs({{.dbid = 11, .pos = 2, .troop = 1}});
    const std::int32_t before = player->getTroopPower();
    protocol::Channel2U_UpGradeTech answer;
    answer.set_nret(0);
    answer.set_ntechlv(1);
    receive(4402, answer);
    EXPECT_EQ(powerEffects(), (std::vector<std::int32_t>{before}));
    EXPECT_GT(player->getTroopPower(), before) << "level 1 raises the front row's HP";
}

TEST_F(TroopMessagesTest, AHalfReceivedTroopPushIsDroppedAtANewLogin) {
    protocol::Channel2U_AllVexar part;
    auto* first = part.add_vvexars();
    first->set_ndbid(11);
    first->set_epos(5);
    first->set_ntroopid(1);
    // The 0 leaves the series open for further parts. The pair received so far is already in its
    // slot, as the next assertion shows.
    part.set_bfinished(0);
    receive(4109, part);
    ASSERT_EQ(mainTroop()[4], 11u);

    // Must drop the open series; otherwise the next push would be added to it and pair 11 would
    // remain in the list.
    vexar::NewLoginHooks::runAll();
    protocol::Channel2U_AllVexar next;
    auto* second = next.add_vvexars();
    second->set_ndbid(12);
    second->set_epos(3);
    second->set_ntroopid(2);
    next.set_bfinished(1);
    receive(4109, next);

    ASSERT_EQ(player->vexarWithPilotVec.size(), 1u) << "the earlier login's part is gone";
    EXPECT_EQ(player->vexarWithPilotVec[0]->dbID, 12u);
    EXPECT_EQ(mainTroop(), (Ids{0, 0, 0, 0, 0, 0, 0, 0, 0})) << "the new series starts with empty troops";
    EXPECT_EQ(helpTroop(), (Ids{0, 0, 0, 0, 0, 0, 0})) << "troop 2 has no slots: listed, in none";
}

} // namespace
} // namespace formationtest
