// The training messages in the whole client, over the sample training table: the slots pushed
// at login, and each request going out as the frame the server reads, refused early with its
// alert where the client can tell, and each answer changing the slots, the pairs and the mechs
// with its events in order.
#include "EvolutionClient.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingFinishVO.h"
#include "models/vo/TrainingStartVO.h"
#include "models/vo/TrainingUnlockVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/log/Log.h"
#include "protocol/evolution.pb.h"
#include "services/ids/EvolutionIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evolutiontest {
namespace {

namespace EnumProto = vexar::EnumProto;
using vexar::GlobalString;
using Events = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// Appends one slot record to the push. The training mode stays 1 for each record, so the tests
// vary only the index, the state, the end time and the pair's id, where 0 stands for no pair.
void addRecord(protocol::Channel2U_TrainIndexInfo& push, std::int32_t index, std::int32_t state, std::uint32_t end,
               std::uint32_t pair) {
    auto* record = push.add_vindexinfo();
    record->set_ntrainindex(index);
    record->set_nstate(state);
    record->set_ntrainmode(1);
    record->set_nendtime(end);
    record->set_ntrainvexar(pair);
}

// Each test acts with raise() or receive() and then reads what came of it. events() hands over
// what was raised since its last call, which is why some tests call it and drop the result before
// the step they check, while alerts() keeps growing, so its last entry or its growth is compared.
class TrainingMessagesTest : public EvolutionClient {
protected:
    // The whole frame of the one request written since the last call.
    Bytes written() {
        const auto frames = sent();
        // The check is for exactly one frame, so a request sent twice fails as surely as one not
        // sent. ADD_FAILURE is used because an ASSERT macro returns nothing and cannot stand in a
        // function with a return value; the empty result then fails the caller's comparison too.
        if (frames.size() != 1) {
            ADD_FAILURE() << frames.size() << " frames written";
            return {};
        }
        const auto& frame = frames.front();
        // The length counts the two id bytes and the payload but not itself: a payload of 4 bytes
        // gives 6, written 06 00.
        const std::size_t length = frame.payload.size() + 2;
        // Both numbers go low byte first, so id 4149, which is 0x1035, appears as 35 10.
        Bytes bytes{static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8),
                    static_cast<std::uint8_t>(frame.id & 0xFF), static_cast<std::uint8_t>(frame.id >> 8)};
        bytes.insert(bytes.end(), frame.payload.begin(), frame.payload.end());
        return bytes;
    }

    // Builds the answer to a start with a fixed gain, level 4 and 1290 experience. The end time is
    // sent as 0, so an end time found on the slot afterwards was worked out by the client from the
    // mode and the server time.
    protocol::Channel2U_TrainVexar startAnswer(std::int32_t result, std::int32_t index, std::uint32_t pairDbid,
                                               std::int32_t mode = 1) {
        protocol::Channel2U_TrainVexar answer;
        answer.set_nret(result);
        answer.set_ntrainindex(index);
        answer.set_ntrainmode(mode);
        answer.set_nendtime(0);
        answer.set_nvexardbid(static_cast<std::int32_t>(pairDbid));
        answer.set_norgandbid(0);
        answer.set_norganexp(1290);
        answer.set_norganlv(4);
        return answer;
    }
};

TEST_F(TrainingMessagesTest, ThePushMakesEachNamedSlotAnewFromItsRecord) {
    const auto chosen = pair(106, 9);
    protocol::Channel2U_TrainIndexInfo push;
    // The six records differ in one respect each: a pair without an end time, no pair, state 0,
    // state 2, a pair with an end time, and an end time with the id of a pair the player does not
    // have.
    addRecord(push, 0, 1, 0, 106);
    addRecord(push, 1, 1, 0, 0);
    addRecord(push, 2, 0, 0, 0);
    addRecord(push, 3, 2, 0, 0);
    addRecord(push, 4, 1, 1000, 106);
    addRecord(push, 5, 1, 500, 777);
    receive(4172, push);

    struct Case {
        std::size_t index;
        bool open;
        bool paired;
        double end;
        bool training;
    };
    // Only state 1 opens a slot; 0 and 2 both leave it closed. Training needs a pair and an end
    // time together: slot 0 has the pair but end 0, and slot 5 keeps its end of 500 but finds no
    // pair 777, so neither is training, while slot 4 has both.
    for (const Case c : {Case{0, true, true, 0, false}, Case{1, true, false, 0, false}, Case{2, false, false, 0, false},
                         Case{3, false, false, 0, false}, Case{4, true, true, 1000, true},
                         Case{5, true, false, 500, false}}) {
        const auto& slot = selfModel->vecTraining[c.index];
        ASSERT_NE(slot, nullptr) << "slot " << c.index;
        EXPECT_EQ(slot->id, static_cast<std::int32_t>(c.index));
        EXPECT_EQ(slot->bOpen, c.open) << "slot " << c.index;
        // Pointers are compared, so the slot must hold the player's own pair and not a copy of it.
        EXPECT_EQ(slot->vexarWithPilot, c.paired ? chosen : nullptr) << "slot " << c.index;
        EXPECT_EQ(slot->endTime, c.end) << "slot " << c.index;
        EXPECT_EQ(slot->isTraining(), c.training) << "slot " << c.index;
        EXPECT_EQ(slot->vecMode->size(), 4u) << "the table's modes";
    }
    EXPECT_EQ(selfModel->vecTraining[1]->reqLevel, 10) << "the slot's table row";
    EXPECT_TRUE(events().empty()) << "the pane reads the slots when it is next filled";
}

TEST_F(TrainingMessagesTest, ALaterPushReplacesOnlyTheSlotsItNamesAndSkipsOnesOutsideTheSix) {
    protocol::Channel2U_TrainIndexInfo first;
    for (std::int32_t index = 0; index < 6; ++index) {
        addRecord(first, index, 1, 0, 0);
    }
    receive(4172, first);
    // Copied and not bound by reference: a reference would follow the slot to a new object, and
    // the comparison below would pass even if the second push had rebuilt slot 3.
    const auto kept = selfModel->vecTraining[3];

    protocol::Channel2U_TrainIndexInfo second;
    addRecord(second, 1, 0, 0, 0);
    // Indexes 6 and -1 lie just outside the valid 0 to 5 at either end. Each is logged and passed
    // over, and the record for slot 1 in the same push still takes effect.
    addRecord(second, 6, 1, 0, 0);
    addRecord(second, -1, 1, 0, 0);
    receive(4172, second);
    EXPECT_FALSE(selfModel->vecTraining[1]->bOpen);
    EXPECT_EQ(selfModel->vecTraining[3], kept);
    EXPECT_TRUE(client.logged(platform::LogLevel::Warning, "no training slot 6"));
    EXPECT_TRUE(client.logged(platform::LogLevel::Warning, "no training slot -1"));
}

TEST_F(TrainingMessagesTest, AnUnlockGoesOutOnlyWhenTheSlotBeforeIsOpen) {
    slot(0, true);
    slot(1, false);
    slot(2, false);

    // Slot 2 is asked for while slot 1 is closed, so the client answers with the alert itself and
    // sends nothing.
    raise(EnumProto::U2CHANEL_NMID_ActiveTrainIndex, vexar::TrainingUnlockVO{2, 1});
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(alerts().back(), GlobalString::UNLOCK_PRE_FIRST);

    raise(EnumProto::U2CHANEL_NMID_ActiveTrainIndex, vexar::TrainingUnlockVO{1, 0});
    // The alert comes from the refused request above, as the events had not been read since; only
    // the wait window belongs to this one.
    EXPECT_EQ(events(), (Events{"SHOW_ALERT", "SHOW_WAIT"}));
    // The fields are zigzag encoded, so slot 1 is written as 02 and the second value 0 as 00. The
    // length 6 is the id's two bytes and four of payload.
    EXPECT_EQ(written(), (Bytes{0x06, 0x00, 0x35, 0x10, 0x08, 0x02, 0x10, 0x00}));

    // Slot 0 is closed first so that the request is a real unlock, and it must pass without
    // looking for a slot at index -1.
    selfModel->vecTraining[0]->bOpen = false;
    raise(EnumProto::U2CHANEL_NMID_ActiveTrainIndex, vexar::TrainingUnlockVO{0, 1});
    EXPECT_EQ(written(), (Bytes{0x06, 0x00, 0x35, 0x10, 0x08, 0x00, 0x10, 0x02})) << "the first slot has none before it";

    raise(EnumProto::U2CHANEL_NMID_ActiveTrainIndex, vexar::TrainingUnlockVO{6, 0});
    EXPECT_TRUE(sent().empty());
}

TEST_F(TrainingMessagesTest, AnUnlockAnswerOpensItsSlotOrShowsTheError) {
    slot(1, false);
    protocol::Channel2U_ActiveTrainIndex answer;
    // A result other than 0 is a refusal: the wait window goes first, then the error is raised
    // with its alert, and the slot stays closed.
    answer.set_nret(3);
    answer.set_ntrainindex(1);
    receive(4150, answer);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
    EXPECT_FALSE(selfModel->vecTraining[1]->bOpen);

    answer.set_nret(0);
    receive(4150, answer);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_TRAINING"}));
    EXPECT_TRUE(selfModel->vecTraining[1]->bOpen);

    // The result is still 0 here, but there is no slot 9. The wait window must go all the same,
    // and no update is raised.
    answer.set_ntrainindex(9);
    receive(4150, answer);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT"}));
}

TEST_F(TrainingMessagesTest, AStartIsRefusedWithoutAPairOrBelowTheModesVipLevel) {
    const auto trainee = pair(106, 9);
    slot(0, true);
    // The request names pair 106, yet the slot itself holds none, and it is the slot that decides.
    raise(EnumProto::U2CHANEL_NMID_TrainVexar, vexar::TrainingStartVO{1, 0, 106});
    EXPECT_EQ(alerts().back(), GlobalString::SELECT_MS_FIRST);
    EXPECT_TRUE(sent().empty());

    slot(0, true, trainee);
    // The sample VIP table opens mode 2 from VIP 1, mode 3 from VIP 2 and mode 4 from VIP 3.
    struct Case {
        std::int32_t vip;
        std::int32_t mode;
        bool sent;
    };
    // Modes 2 to 4 are each tried at the VIP level just below their own and at it, so a limit that
    // is off by one fails. Mode 1 needs no VIP level. A sent request does not start the training
    // by itself, so the same slot serves each round.
    for (const Case c : {Case{0, 1, true}, Case{0, 2, false}, Case{1, 2, true}, Case{1, 3, false}, Case{2, 3, true},
                         Case{2, 4, false}, Case{3, 4, true}}) {
        player->vipLevel = c.vip;
        const std::size_t shown = alerts().size();
        raise(EnumProto::U2CHANEL_NMID_TrainVexar, vexar::TrainingStartVO{c.mode, 0, 106});
        EXPECT_EQ(sent().size(), c.sent ? 1u : 0u) << "VIP " << c.vip << ", mode " << c.mode;
        if (!c.sent) {
            // The alerts pile up over the rounds, so growth by one shows that this refusal raised
            // its own; the last text alone could be left from an earlier round.
            ASSERT_EQ(alerts().size(), shown + 1);
            EXPECT_EQ(alerts().back(), GlobalString::VIP_LOWER);
        }
    }
    // The player is at VIP 3 by now and the slot is open with a pair, so only the mode, beyond the
    // table's four, can stop this request.
    raise(EnumProto::U2CHANEL_NMID_TrainVexar, vexar::TrainingStartVO{5, 0, 106});
    EXPECT_TRUE(sent().empty()) << "no mode 5";
}

TEST_F(TrainingMessagesTest, AStartGoesOutWithItsSlotPairAndMode) {
    player->vipLevel = 3;
    slot(1, true, pair(106, 9));
    events();
    raise(EnumProto::U2CHANEL_NMID_TrainVexar, vexar::TrainingStartVO{3, 1, 106});
    EXPECT_EQ(events(), (Events{"SHOW_WAIT"}));
    // Slot 1 is zigzag encoded to 02 and mode 3 to 06. Pair 106 becomes 212, which needs two
    // varint bytes, D4 01, so the payload has 7 bytes and the length is 9.
    EXPECT_EQ(written(), (Bytes{0x09, 0x00, 0x37, 0x10, 0x08, 0x02, 0x10, 0xD4, 0x01, 0x18, 0x06}));
}

TEST_F(TrainingMessagesTest, AStartAnswerTrainsThePairForTheModesHoursAndGrantsTheExperience) {
    const auto trainee = pair(106, 9, 3, 3, true);
    // The slot starts without a pair; the one it holds afterwards is found by the id in the
    // answer.
    slot(2, true);
    serverTime(50000);
    events();
    receive(4152, startAnswer(0, 2, 106, 3));

    const auto& training = selfModel->vecTraining[2];
    EXPECT_EQ(training->vexarWithPilot, trainee);
    // The answer carried an end time of 0, so this is counted from the server time: 50000 + 28800
    // = 78800. The slot and the pair must agree on it.
    EXPECT_EQ(training->endTime, 50000 + 8 * 3600) << "mode 3 of the sample lasts 8 hours";
    EXPECT_EQ(trainee->endTime, training->endTime);
    EXPECT_EQ(trainee->startTime, 50000);
    EXPECT_EQ(trainee->trainingMode, 2);
    EXPECT_EQ(trainee->vexar->level, 4);
    EXPECT_EQ(trainee->vexar->allLevelExp, 1290);
    EXPECT_EQ(trainee->vexar->exp, 390) << "1290 less the 900 of level 4 at quality A";
    EXPECT_EQ(trainee->vexar->maxExp, 600);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_TRAINING", "SHOW_ZHANLIEFFECT"}));
}

TEST_F(TrainingMessagesTest, AStartAnswerOutsideTheMainTroopRefusedOrForAnUnknownPairShowsNoEffect) {
    pair(106, 9);
    slot(0, true);
    // The answer succeeds and the slot is updated, but this pair, unlike the one in the test
    // before, is not in the main troop, so SHOW_ZHANLIEFFECT is missing.
    receive(4152, startAnswer(0, 0, 106));
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_TRAINING"}));

    receive(4152, startAnswer(12, 0, 106));
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));

    slot(1, true);
    // The answer reports success, but the player has no pair 555. Only the wait window is removed,
    // and the slot stays as it was.
    receive(4152, startAnswer(0, 1, 555));
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT"}));
    EXPECT_EQ(selfModel->vecTraining[1]->vexarWithPilot, nullptr);
}

// The second value of the request tells whether the end is paid for. With 0 the request goes out
// without a wait window; with 1 the window is shown. Slot 5 is zigzag encoded to 0A and the 1 to
// 02.
TEST_F(TrainingMessagesTest, AnEndShowsTheWaitOnlyWhenItIsPaidFor) {
    raise(EnumProto::U2CHANEL_NMID_FinishTrain, vexar::TrainingFinishVO{0, 0});
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(written(), (Bytes{0x06, 0x00, 0x51, 0x10, 0x08, 0x00, 0x10, 0x00}));

    raise(EnumProto::U2CHANEL_NMID_FinishTrain, vexar::TrainingFinishVO{5, 1});
    EXPECT_EQ(events(), (Events{"SHOW_WAIT"}));
    EXPECT_EQ(written(), (Bytes{0x06, 0x00, 0x51, 0x10, 0x08, 0x0A, 0x10, 0x02}));
}

TEST_F(TrainingMessagesTest, AnEndAnswerFreesTheSlotButKeepsThePairAndARefusalKeepsItTraining) {
    const auto trainee = pair(106, 9);
    trainee->trainingMode = 2;
    trainee->startTime = 100;
    // The slot and the pair get values other than 0 here, so the zeros checked after the
    // successful answer show that they were cleared.
    slot(3, true, trainee, 9000);
    events();

    protocol::Channel2U_FinishTrain answer;
    answer.set_nret(4);
    answer.set_ntrainindex(3);
    receive(4178, answer);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
    EXPECT_TRUE(selfModel->vecTraining[3]->isTraining());

    answer.set_nret(0);
    receive(4178, answer);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_TRAINING"}));
    const auto& freed = selfModel->vecTraining[3];
    // The pair stays in the slot, ready for another start; it is the end time of 0 that stops the
    // training.
    EXPECT_EQ(freed->vexarWithPilot, trainee);
    EXPECT_EQ(freed->endTime, 0);
    EXPECT_EQ(trainee->endTime, 0);
    EXPECT_EQ(trainee->startTime, 0);
    EXPECT_EQ(trainee->trainingMode, 0);

    slot(4, true);
    // The result is still 0 from the answer before, so only the missing pair keeps UPDATE_TRAINING
    // from being raised.
    answer.set_ntrainindex(4);
    receive(4178, answer);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT"})) << "a slot without a pair";
}

} // namespace
} // namespace evolutiontest
