// The end of the login snapshot: where the tutorial resumes for each level and state, and what
// the client reports, shows and finishes when the message arrives.
#include "commands/service/cs/FinishLoginCMD.h"
#include "enums/EnumEquip.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "mediators/guide/GuideClient.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "uis/guide/GuideWnd.h"

#include <functional>

#include <gtest/gtest.h>

namespace vexar {
namespace {

// A slot record always gets a mech, because the level 5 rows reach through it to vecEquip. The
// pilot side stays as the constructor leaves it.
std::shared_ptr<VexarWithPilotVO> slot() {
    auto record = std::make_shared<VexarWithPilotVO>();
    record->vexar = std::make_shared<VexarVO>();
    return record;
}

// Level is what the table calls strengthening: 0 is an unstrengthened weapon, 2 a strengthened
// one.
std::shared_ptr<EquipVO> weapon(std::int32_t attackType, std::int32_t level) {
    auto piece = std::make_shared<EquipVO>();
    piece->attackType = attackType;
    piece->level = level;
    return piece;
}

// Level 5 with the gift taken and a close-combat weapon owned; the first slot's mech wears the
// weapon given.
void levelFiveWith(SelfModel& self, std::shared_ptr<EquipVO> worn) {
    // Without the gift the level 5 answer is 29 whatever else is set, so it has to be taken before
    // the weapons can matter.
    self.arrAwardedGift = {FinishLoginCMD::LEVEL5_GIFT};
    // The owned weapon is a separate object from the worn one. It satisfies the ownership
    // condition in each of these rows, so only the worn weapon decides between 34, 37 and 49.
    self.playerVO->equipVec[EnumEquip::WEAPON] = {weapon(FinishLoginCMD::CLOSE_COMBAT, 0)};
    self.playerVO->vexarWithPilotVec = {slot()};
    // The slot list must be filled first, since this indexes its first record. A null pointer
    // leaves the weapon slot empty, which is the row that expects 34.
    self.playerVO->vexarWithPilotVec[0]->vexar->vecEquip[EnumEquip::WEAPON] = std::move(worn);
}

// Both pilots are there in either case, so the flag alone moves the answer between 76 (a talent
// learned) and 65 (none).
void twoPilots(SelfModel& self, bool firstLearned) {
    self.arrAwardedGift = {FinishLoginCMD::LEVEL10_GIFT};
    self.playerVO->pilotVec = {std::make_shared<PilotVO>(), std::make_shared<PilotVO>()};
    if (firstLearned) {
        self.playerVO->pilotVec[0]->vecTalent = {std::make_shared<TalentVO>()};
    }
}

// One row: the level and stored step the player logs in with, changes to an otherwise default
// model, and the step expected back. An empty setUp means that the defaults are the state under
// test.
struct ResumeCase {
    const char* name;
    std::int32_t level;
    std::int32_t stored;
    std::function<void(SelfModel&)> setUp;
    std::int32_t resume;
};

// The stored step counts in some rows and not in others. At level 9 a stored 53 gives 54 and a
// stored 60 gives 56, while at level 1 a stored 40 is thrown away for 0.
const std::vector<ResumeCase> RESUMES = {
    {"level 1 starts again", 1, 40, {}, 0},
    {"level 2 with one slot record", 2, 9, [](SelfModel& s) { s.playerVO->vexarWithPilotVec = {slot()}; }, 6},
    {"level 2 with one mech in the troop", 2, 9,
     [](SelfModel& s) {
         // Two slot records with only one of them in the troop. The troop shares the very record
         // held in the slot list, not a copy.
         s.playerVO->vexarWithPilotVec = {slot(), slot()};
         s.playerVO->troopVec1[0] = s.playerVO->vexarWithPilotVec[0];
     },
     11},
    {"level 2 with two in the troop", 2, 9,
     [](SelfModel& s) {
         s.playerVO->vexarWithPilotVec = {slot(), slot()};
         s.playerVO->troopVec1[0] = s.playerVO->vexarWithPilotVec[0];
         // The second mech stands at index 4 with places between left unfilled, so the answer 16
         // depends on finding both across the gap. Seeing only the first would give 11, as in the
         // row above.
         s.playerVO->troopVec1[4] = s.playerVO->vexarWithPilotVec[1];
     },
     16},
    {"level 3 without the level-3 gift", 3, 16, {}, 17},
    {"level 3 with the gift and no advanced mech", 3, 16,
     [](SelfModel& s) {
         s.arrAwardedGift = {FinishLoginCMD::LEVEL3_GIFT};
         s.playerVO->vexarVec = {std::make_shared<VexarVO>()};
     },
     22},
    {"level 3 with the gift and an advanced mech", 3, 16,
     [](SelfModel& s) {
         s.arrAwardedGift = {FinishLoginCMD::LEVEL3_GIFT};
         s.playerVO->vexarVec = {std::make_shared<VexarVO>()};
         // This one field separates the row from the one before it: with plusLv at 1 the step goes
         // from 22 to 28.
         s.playerVO->vexarVec[0]->plusLv = 1;
     },
     28},
    {"level 4", 4, 20, {}, 28},
    {"level 5 without the level-5 gift", 5, 28, {}, 29},
    {"level 5 without a close-combat weapon", 5, 28,
     [](SelfModel& s) {
         s.arrAwardedGift = {FinishLoginCMD::LEVEL5_GIFT};
         // Attack type 2 makes this a weapon that is not close combat. Owning it doesn't count,
         // and the step passes over the weapon stages to 49.
         s.playerVO->equipVec[EnumEquip::WEAPON] = {weapon(2, 0)};
     },
     49},
    {"level 5 with the weapon slot empty", 5, 28, [](SelfModel& s) { levelFiveWith(s, nullptr); }, 34},
    {"level 5 with an unstrengthened weapon", 5, 28, [](SelfModel& s) { levelFiveWith(s, weapon(1, 0)); }, 37},
    {"level 5 with a strengthened weapon", 5, 28, [](SelfModel& s) { levelFiveWith(s, weapon(1, 2)); }, 49},
    {"level 6", 6, 30, {}, 49},
    {"level 7 with the training slot idle", 7, 49, {}, 50},
    {"level 7 training", 7, 49,
     [](SelfModel& s) {
         s.vecTraining[0] = std::make_shared<TrainingVO>();
         // An entry with an end time is what makes the slot count as training. The idle row, with
         // the same level and stored step, gives 50 instead of 53.
         s.vecTraining[0]->endTime = 1.5e9;
     },
     53},
    {"level 7 past the training", 7, 53, {}, 53},
    {"level 8", 8, 50, {}, 53},
    {"level 9 before the technology", 9, 53, {}, 54},
    {"level 9 past the technology", 9, 60, {}, 56},
    {"level 10 without the level-10 gift", 10, 56, {}, 57},
    {"level 10 with one pilot", 10, 56,
     [](SelfModel& s) {
         s.arrAwardedGift = {FinishLoginCMD::LEVEL10_GIFT};
         s.playerVO->pilotVec = {std::make_shared<PilotVO>()};
     },
     62},
    {"level 10 with a talent learned", 10, 60, [](SelfModel& s) { twoPilots(s, true); }, 76},
    {"level 10 without a talent", 10, 60, [](SelfModel& s) { twoPilots(s, false); }, 65},
    {"level 15 keeps its step", 15, 30, {}, 30},
};

TEST(FinishLoginResumeTest, TheStepIsWorkedOutFromTheLevelAndTheState) {
    // Each row gets its own model and player, so nothing one setUp changes can reach the next row.
    for (const ResumeCase& c : RESUMES) {
        SelfModel self;
        self.playerVO = std::make_shared<PlayerVO>();
        self.playerVO->level = c.level;
        self.playerVO->freshtask = c.stored;
        // Calling an empty std::function throws std::bad_function_call, so rows without a setUp
        // must be passed over here.
        if (c.setUp) {
            c.setUp(self);
        }
        // resumeStep works from the model alone, so the table needs no running client. EXPECT lets
        // the remaining rows run after a failure, and the row's name tells which one failed.
        EXPECT_EQ(FinishLoginCMD::resumeStep(self), c.resume) << c.name;
    }
}

// Runs the login message through a whole client, where the table test above calls only the
// calculation.
class FinishLoginTest : public testing::Test {
protected:
    // The view registry is global and would carry this test's views into the next one. The
    // destructor body runs before the client member is destroyed, so the views are let go while
    // the client still exists.
    ~FinishLoginTest() override { GlobalVar::g_Views.clear(); }

    // Delivers message 4464 without a body, then runs four frames so that its handling and what
    // follows from it are done before the expectations are read.
    void finishLogin() {
        client.gameSocket->deliver(testsupport::frameBytes(4464));
        for (int frame = 0; frame < 4; ++frame) {
            client.harness.runFrame();
        }
    }

    guidetest::GuideClient client;
};

TEST_F(FinishLoginTest, AFinishedTutorialIsNeitherRecomputedNorReported) {
    ASSERT_TRUE(client.self);
    // Level 1 would recompute to 0, so a step that is still 80 afterwards shows the calculation
    // was not applied.
    client.player().level = 1;
    client.player().freshtask = 80;
    finishLogin();
    EXPECT_EQ(client.player().freshtask, 80);
    EXPECT_TRUE(client.reports().empty());
}

TEST_F(FinishLoginTest, TheResumePointIsReportedAndShownOnAnOverlayAlreadyStanding) {
    ASSERT_TRUE(client.self);
    // The overlay has to stand before the message arrives, as the test is about one that is
    // already open.
    const auto guide = client.addOverlay();
    client.player().level = 1;
    client.player().freshtask = 40;
    finishLogin();
    // The report carries the recomputed 0, while the player's own step has moved on to 1 by the
    // time it is read.
    EXPECT_EQ(client.reports(), std::vector<std::int32_t>{0});
    EXPECT_EQ(client.player().freshtask, 1) << "step 0 becomes 1 on an overlay";
    EXPECT_EQ(guidetest::GuideClient::shownStep(*guide), 1);
}

TEST_F(FinishLoginTest, StoreReviewReportsTheRecomputedStepThenFinishesTheTutorial) {
    ASSERT_TRUE(client.self);
    GlobalConfig::g_bForAudit = true;
    client.player().level = 3;
    client.player().freshtask = 20;
    finishLogin();
    // Level 3 without its gift recomputes to 17, as in the table. That is reported first, and 76
    // follows as the finishing step that the player keeps.
    EXPECT_EQ(client.reports(), (std::vector<std::int32_t>{17, 76}));
    EXPECT_EQ(client.player().freshtask, 76);
}

} // namespace
} // namespace vexar
