// The pilot school's messages in the whole client: the slot list replacing the slots, the three
// requests behind the wait window, and what their answers change (or, refused, do not change).
#include "PilotClient.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/RecruitVO.h"
#include "models/vo/TalentVO.h"
#include "protocol/pilot.pb.h"
#include "services/ids/PilotIds.h"
#include "support/LogCapture.h"
#include "uis/common/FinishRefrashParam.h"

#include <gtest/gtest.h>

namespace pilottest {
namespace {

namespace EnumProto = vexar::EnumProto;
using vexar::RecruitVO;
using Events = std::vector<std::string>;

// One record of the slot list as a test writes it. State 2 reads back as STATE_RECRUITABLE and 3
// as STATE_RECRUITED; a pilot, end time or talent of 0 stands for none.
struct Slot {
    std::int32_t index = 0;
    std::int32_t state = 2;
    std::int32_t pilot = 0;
    std::uint32_t endTime = 0;
    std::int32_t talent = 0;
};

class PilotSchoolMessagesTest : public PilotClient {
protected:
    void receiveSlots(std::initializer_list<Slot> slots) {
        protocol::Channel2U_RecruitIndexInfo list;
        for (const Slot& slot : slots) {
            auto* record = list.add_vindexinfo();
            record->set_nindex(slot.index);
            record->set_nstate(slot.state);
            // This is the pilot's id in the table. An offered pilot belongs to nobody yet, so its
            // database id stays 0 in the slot.
            record->set_npilotid(slot.pilot);
            record->set_nendtime(slot.endTime);
            record->set_ntalentid(slot.talent);
        }
        receive(4192, list);
    }
    // The common start: slot 0 offers pilot 1312 with a talent, slot 1 is recruited, slot 2 waits
    // until 500 without a pilot, and slot 3 is empty in state 0. The events of the list are
    // discarded.
    void receiveFourSlots() {
        receiveSlots({{0, 2, 1312, 0, 30110}, {1, 3, 1001, 0, 0}, {2, 2, 0, 500, 0}, {3, 0, 0, 0, 0}});
        events();
    }
    // An index past the end throws and fails the test, but a place inside the list can still hold
    // null.
    std::shared_ptr<RecruitVO> slot(std::size_t index) const { return selfModel->vecRecruit.at(index); }
};

TEST_F(PilotSchoolMessagesTest, TheSlotListReplacesTheSlotsByIndex) {
    // The records come in the order 3, 0, 2, 1, so a slot placed by arrival instead of by its
    // index would fail the checks. Pilot 4242 and talent 99999 are missing from the sample tables.
    receiveSlots({{3, 0, 0, 0, 0}, {0, 2, 1312, 0, 30110}, {2, 2, 4242, 900, 0}, {1, 3, 1001, 0, 99999}});

    ASSERT_EQ(selfModel->vecRecruit.size(), 4u);
    EXPECT_EQ(slot(0)->pilot->name, "Vera");
    ASSERT_EQ(slot(0)->pilot->vecTalent.size(), 1u);
    EXPECT_EQ(slot(0)->pilot->vecTalent[0]->id, 30110);
    EXPECT_EQ(slot(0)->pilot->dbid, 0);
    EXPECT_TRUE(slot(1)->pilot->vecTalent.empty()) << "a talent the table lacks is dropped, the pilot offered";
    EXPECT_EQ(slot(2)->pilot, nullptr) << "an unknown pilot makes a waiting slot, even in state 2";
    EXPECT_EQ(slot(2)->endTime, 900);
    // The message carries no VIP level, so the client supplies it: 0 for slot 0, 20 for slot 2 and
    // 40 for slot 3.
    EXPECT_EQ(slot(2)->needVIP, 20);
    EXPECT_EQ(slot(3)->needVIP, 40);
    EXPECT_EQ(slot(0)->needVIP, 0);
    EXPECT_EQ(slot(0)->player, player);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_RECRUIT"}));

    // Two records make a list of two places. Index 0 fills the first, index 5 lies outside, and so
    // the second place stays null; code that walks the slots has to expect that.
    receiveSlots({{0, 2, 1001, 0, 0}, {5, 2, 1001, 0, 0}});
    ASSERT_EQ(selfModel->vecRecruit.size(), 2u) << "one place per record";
    EXPECT_EQ(selfModel->vecRecruit[1], nullptr) << "an index outside the list fills no place";
}

TEST_F(PilotSchoolMessagesTest, TheRequestsGoOutBehindTheWaitWindow) {
    raise(EnumProto::U2CHANEL_NMID_RecruitPilot, 1);
    // Index 4 is one past the four slots 0 to 3 and asks for a refresh of them all.
    raise(EnumProto::U2CHANEL_NMID_RefrashRecruit, 4);
    // The parameter holds the slot index first and the flag second, as the decoded frame shows
    // below.
    raise(EnumProto::U2CHANEL_NMID_FinishRefrash, vexar::FinishRefrashParam{2, 1});

    EXPECT_EQ(events(), (Events{"4193", "SHOW_WAIT", "4197", "SHOW_WAIT", "4199", "SHOW_WAIT"}));
    const auto frames = sentFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].id, 4193);
    EXPECT_EQ(decoded<protocol::U2Channel_RecruitPilot>(frames[0]).nindex(), 1);
    EXPECT_EQ(frames[1].id, 4197);
    EXPECT_EQ(decoded<protocol::U2Channel_RefrashPilot>(frames[1]).nindex(), 4);
    EXPECT_EQ(frames[2].id, 4199);
    const auto finish = decoded<protocol::U2Channel_FinishRefrash>(frames[2]);
    EXPECT_EQ(finish.nindex(), 2);
    EXPECT_EQ(finish.bflag(), 1);
}

TEST_F(PilotSchoolMessagesTest, ARecruitAnswerTellsTheSuccessAndChangesNoSlot) {
    receiveFourSlots();
    protocol::Channel2U_RecruitPilot answer;
    answer.set_nret(0);
    answer.set_nindex(0);
    receive(4194, answer);

    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "SHOW_ALERT", "NEXT_GUIDE"}));
    EXPECT_EQ(alerts().back(), "Successfully recruited Pilot");
    // The slot still offers its pilot after a success, so the answer alone must not be relied on
    // to update the school.
    EXPECT_EQ(slot(0)->state, RecruitVO::STATE_RECRUITABLE);
    EXPECT_NE(slot(0)->pilot, nullptr);
}

TEST_F(PilotSchoolMessagesTest, ARecruitAnswerForASlotTheSchoolLacksIsReportedAndTellsNoSuccess) {
    receiveSlots({{0, 2, 1001, 0, 0}, {5, 2, 1001, 0, 0}});
    events();
    // The four ways a slot can be lacking in a list of two places: far past the end, negative,
    // just past the end, and inside the list but null. A check of the bounds alone would miss the
    // last.
    for (const std::int32_t index : {100000, -1, 2, 1}) {
        SCOPED_TRACE(index);
        // A new capture for each index, so a warning from an earlier round cannot satisfy this
        // one.
        testsupport::LogCapture log;
        protocol::Channel2U_RecruitPilot answer;
        answer.set_nret(0);
        answer.set_nindex(index);
        receive(4194, answer);

        EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "NEXT_GUIDE"})) << "the tutorial still moves on";
        EXPECT_TRUE(alerts().empty());
        EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "slot " + std::to_string(index)));
    }
}

TEST_F(PilotSchoolMessagesTest, ARefreshAnswerMakesItsSlotWait) {
    receiveFourSlots();
    protocol::Channel2U_RefrashPilot answer;
    answer.set_nret(0);
    answer.set_nindex(1);
    // Larger than 2147483647, the most a signed 32-bit number holds; read as signed it would
    // become -294967296.
    answer.set_nendtime(4000000000u);
    receive(4198, answer);

    EXPECT_EQ(slot(1)->pilot, nullptr);
    EXPECT_EQ(slot(1)->endTime, 4000000000.0) << "the unsigned end time is kept whole";
    // A slot that waits is thus known by its missing pilot and its end time, not by its state
    // number.
    EXPECT_EQ(slot(1)->state, RecruitVO::STATE_RECRUITED) << "its state number stays";
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_RECRUIT"}));

    // The same message with its end time still set, now for index 4: it closes the wait window but
    // raises no update.
    answer.set_nindex(4);
    receive(4198, answer);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT"})) << "refreshing all changes no slot here";
}

TEST_F(PilotSchoolMessagesTest, AFinishAnswerMakesItsSlotRecruitableWithTheNewOffer) {
    receiveFourSlots();
    protocol::Channel2U_FinishRefrash answer;
    answer.set_nret(0);
    // Slot 2 was waiting until 500 without a pilot, so the state, the end time and the offer can
    // all be seen to change.
    answer.set_nindex(2);
    answer.set_npilotid(1408);
    answer.set_ntalentid(30201);
    answer.set_nrefrashcount(3);
    receive(4200, answer);

    EXPECT_EQ(slot(2)->state, RecruitVO::STATE_RECRUITABLE);
    EXPECT_EQ(slot(2)->endTime, 0);
    ASSERT_NE(slot(2)->pilot, nullptr);
    EXPECT_EQ(slot(2)->pilot->name, "Mia");
    EXPECT_EQ(slot(2)->pilot->vecTalent.at(0)->id, 30201);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_RECRUIT"}));
}

TEST_F(PilotSchoolMessagesTest, RefusedAnswersShowTheErrorAndChangeNoSlot) {
    receiveFourSlots();
    protocol::Channel2U_RefrashPilot refresh;
    refresh.set_nret(5);
    refresh.set_nindex(0);
    refresh.set_nendtime(10);
    receive(4198, refresh);
    protocol::Channel2U_FinishRefrash finish;
    // The refusal carries a pilot all the same, so a handler that filled the slot before looking
    // at the result would be caught.
    finish.set_nret(5);
    finish.set_nindex(2);
    finish.set_npilotid(1408);
    receive(4200, finish);

    EXPECT_NE(slot(0)->pilot, nullptr);
    EXPECT_EQ(slot(2)->pilot, nullptr);
    EXPECT_EQ(slot(2)->endTime, 500);
    // Covers both answers, as nothing has drained the events since the slots were set up: two
    // errors and no update.
    const auto raised = events();
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "ERROR_CODE"), 2);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "UPDATE_RECRUIT"), 0);
}

} // namespace
} // namespace pilottest
