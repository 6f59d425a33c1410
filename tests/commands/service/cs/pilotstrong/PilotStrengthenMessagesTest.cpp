// The wash and talent messages of the pilots in the whole client, over the sample tables: each
// request goes out as the frame the server reads, each answer arrives as bytes on the game-server
// connection and changes the pilot it names, with its events in order; a refused answer changes
// nothing.
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "models/vo/WashOperVO.h"
#include "platform/container/Container.h"
#include "platform/events/Event.h"
#include "protocol/pilotstrong.pb.h"
#include "services/ids/PilotStrongIds.h"
#include "support/client/GameServerMessages.h"
#include "uis/common/ShowAllTalentParam.h"
#include "uis/common/TalentUpgradeParam.h"

#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pilotstrongtest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// The events that the fixture records by name. The tests compare whole lists, so an event raised
// in excess or out of order fails them if it is named here; one that isn't named goes unnoticed.
const std::vector<std::string> kHeard = {
    EnumEventType::SHOW_WAIT.name(),
    EnumEventType::REMOVE_WAIT.name(),
    EnumEventType::ERROR_CODE.name(),
    EnumEventType::UPDATE_PILOTINFO.name(),
    EnumEventType::NEXT_GUIDE.name(),
    EnumEventType::UPDATE_VEXAR.name(),
    EnumEventType::UPDATE_TALENT_UPGRADE.name(),
    EnumEventType::SHOW_ZHANLIEFFECT.name(),
};

// The bench pilot belongs to no troop and is the first in the roster, the other one stands in the
// main troop and is the second. The indexes 0 and 1 expected from the update events follow from
// this.
constexpr std::int32_t kBench = 901;
constexpr std::int32_t kInTroop = 902;

// Puts two pilots into the client's own player record, so that the answers work on them as they
// would after a login. The events are recorded by name, and the index carried by UPDATE_PILOTINFO
// is kept apart in indexes.
class PilotStrengthenMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        // The base set-up has to come first, since client and player are used right after it.
        // Without the macro a fatal failure in it would end the base method alone and this one
        // would run on.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        talents = client.container()->find<vexar::TalentConfig>();
        ASSERT_NE(talents, nullptr);
        // The order is relied on: UPDATE_PILOTINFO carries the position of a pilot in this list.
        player->pilotVec = {pilot(kBench), pilot(kInTroop)};
        auto pair = std::make_shared<vexar::VexarWithPilotVO>();
        pair->pilotDBID = kInTroop;
        // The pilot id in a pair of troopVec1 is what makes the second pilot a main-troop one; the
        // rest of the pair keeps its defaults.
        player->troopVec1[4] = pair;
        client.container()->dispatcher().addEventListener(
            EnumEventType::UPDATE_PILOTINFO, [this](const platform::Event& event) {
                // Keeps the index that the event carries, which the list of event names can't
                // show.
                if (const auto* index = event.as(EnumEventType::UPDATE_PILOTINFO)) {
                    indexes.push_back(*index);
                }
            });
    }

    // The three wash bonuses differ from one another, so a handler that swaps fight, shot and
    // agile is noticed. The pending bonuses keep their defaults, which the refusal test expects to
    // be 0.
    static std::shared_ptr<vexar::PilotVO> pilot(std::int32_t dbid) {
        auto record = std::make_shared<vexar::PilotVO>();
        record->dbid = dbid;
        record->maxTalent = 4;
        record->washFight = 5;
        record->washShot = 6;
        record->washAgile = 7;
        return record;
    }

    // Lists the talents by position, with -1 for an empty entry so that a gap doesn't shift the
    // ones behind it. The pilot must be in the roster, as the result of the lookup is used
    // unchecked.
    std::vector<std::int32_t> talentIds(std::int32_t dbid) const {
        std::vector<std::int32_t> ids;
        for (const auto& talent : player->getPilotByDBID(dbid)->vecTalent) {
            ids.push_back(talent ? talent->id : -1);
        }
        return ids;
    }

    // Replaces the pilot's talents with records from the client's own talent table, in the given
    // order. The same precondition holds: the pilot must be in the roster.
    void giveTalents(std::int32_t dbid, const std::vector<std::int32_t>& ids) {
        auto& list = player->getPilotByDBID(dbid)->vecTalent;
        list.clear();
        for (const std::int32_t id : ids) {
            list.push_back(talents->getTalentByID(id));
        }
    }

    std::shared_ptr<vexar::TalentConfig> talents;
    // Grows with every UPDATE_PILOTINFO heard; tests that loop over cases clear it at the start of
    // a round.
    std::vector<std::int32_t> indexes;
};

// Builds an answer whose bonuses are fight 10, shot 20 and agile 30. They differ from one another
// and from the 5, 6 and 7 the pilots start with, so each expected number names its source.
protocol::Channel2U_WashPilotAttr washAnswer(std::int32_t ret, std::int32_t operation, std::int32_t pilot) {
    protocol::Channel2U_WashPilotAttr answer;
    answer.set_nret(ret);
    answer.set_boperate(operation);
    answer.set_npilotdbid(pilot);
    answer.set_nwashagile(30);
    answer.set_nwashshoot(20);
    answer.set_nwashfight(10);
    return answer;
}

TEST_F(PilotStrengthenMessagesTest, AWashOperationGoesOutWithEveryFieldTheCountIncluded) {
    // The rows put 0 into the mode, the type and the count in turn, as 0 is the value that could
    // get lost on the way to the frame.
    const struct { std::int32_t mode, type, count; } cases[] = {{1, 0, 5}, {0, 1, 0}, {2, 2, 0}, {0, 0, 10}};
    for (const auto& operation : cases) {
        // The operation is given as pilot, mode, type and count; the type travels in the field
        // boperate.
        raise(EnumProto::U2CHANEL_NMID_WashPilotAttr,
              vexar::WashOperVO{kBench, operation.mode, operation.type, operation.count});
        EXPECT_EQ(events(), std::vector<std::string>{"SHOW_WAIT"});
        const auto frames = sentFrames();
        // One frame per round means that sentFrames hands over what was sent since the last call
        // and not the frames of earlier rounds.
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].id, 4158);
        const auto request = decoded<protocol::U2Channel_WashPilotAttr>(frames[0]);
        EXPECT_EQ(request.npilotdbid(), kBench);
        EXPECT_EQ(request.nmode(), operation.mode);
        EXPECT_EQ(request.boperate(), operation.type);
        // Reading an absent field would give 0 as well, so presence is asked for apart from the
        // value.
        EXPECT_TRUE(request.has_ncount()) << "written even when 0";
        EXPECT_EQ(request.ncount(), operation.count);
    }
}

TEST_F(PilotStrengthenMessagesTest, WashKeepAndReplaceMoveThePendingBonusesAsTheOperationSays) {
    // Operation 0 stores the answer's bonuses as pending and leaves the washed ones alone, 1
    // clears the pending ones, and 2 makes the answer's bonuses the washed ones and clears the
    // pending ones.
    const struct {
        std::int32_t operation;
        std::int32_t pending[3]; // fight, shot, agile
        std::int32_t washed[3];
    } cases[] = {
        {0, {10, 20, 30}, {5, 6, 7}},
        {1, {0, 0, 0}, {5, 6, 7}},
        {2, {0, 0, 0}, {10, 20, 30}},
    };
    for (const auto& expected : cases) {
        const auto record = player->getPilotByDBID(kBench);
        // Restores the start values, since the row before has changed the record.
        record->washFight = 5;
        record->washShot = 6;
        record->washAgile = 7;
        // 9 is neither 0 nor a bonus of the answer, so a pending field left unwritten stands out.
        // It also shows that operation 2 takes 10, 20 and 30 from the answer and not the pending
        // values held here.
        record->nprewashfight = record->nprewashshot = record->nprewashagile = 9;
        indexes.clear();
        receive(4159, washAnswer(0, expected.operation, kBench));
        EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_PILOTINFO"}))
            << expected.operation;
        EXPECT_EQ(indexes, std::vector<std::int32_t>{0});
        EXPECT_EQ(record->nprewashfight, expected.pending[0]) << expected.operation;
        EXPECT_EQ(record->nprewashshot, expected.pending[1]);
        EXPECT_EQ(record->nprewashagile, expected.pending[2]);
        EXPECT_EQ(record->washFight, expected.washed[0]);
        EXPECT_EQ(record->washShot, expected.washed[1]);
        EXPECT_EQ(record->washAgile, expected.washed[2]);
    }
}

TEST_F(PilotStrengthenMessagesTest, AMainTroopPilotsWashShowsTheCombatPowerEffectAfterTheRefresh) {
    // The same answer for the bench pilot ends after UPDATE_PILOTINFO; the troop pair alone adds
    // the effect.
    receive(4159, washAnswer(0, 2, kInTroop));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_PILOTINFO", "SHOW_ZHANLIEFFECT"}));
    EXPECT_EQ(indexes, std::vector<std::int32_t>{1});
}

TEST_F(PilotStrengthenMessagesTest, ARefusedWashOrOneForAnotherPilotChangesNothing) {
    // A result other than 0 is a refusal: the wait window goes, the error is shown and no refresh
    // follows.
    receive(4159, washAnswer(11, 2, kBench));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    // No pilot has the dbid 777. Here the wash answer ends without UPDATE_PILOTINFO, unlike the
    // talent answers, which raise it with the index -1.
    receive(4159, washAnswer(0, 2, 777));
    EXPECT_EQ(events(), std::vector<std::string>{"REMOVE_WAIT"});
    const auto record = player->getPilotByDBID(kBench);
    // Operation 2, had it been applied, would have made this 10.
    EXPECT_EQ(record->washFight, 5);
    EXPECT_EQ(record->nprewashfight, 0);
}

TEST_F(PilotStrengthenMessagesTest, TheTalentRequestsGoOutWithThePilotAndTheTalents) {
    // One record serves two requests: learning sends the pilot and id, changing sends src as the
    // talent to replace and id as its successor.
    auto record = std::make_shared<vexar::AllTalentData>();
    record->pilot = kBench;
    record->src = 4101;
    record->id = 4203;
    raise(EnumProto::U2CHANEL_NMID_LearnTalent, record);
    raise(EnumProto::U2CHANEL_NMID_ChangeTalent, record);
    raise(EnumProto::U2CHANEL_NMID_UpGradeTalent, vexar::TalentOperParam{kBench, 4102});
    // The pilot is 0 on purpose, to see that the field is still written.
    raise(EnumProto::U2CHANEL_NMID_RecordTalent, vexar::TalentOperParam{0, 4105});
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT", "SHOW_WAIT", "SHOW_WAIT", "SHOW_WAIT"}));
    const auto frames = sentFrames();
    // The frames come in the order of the raises, so the position tells which request a frame
    // belongs to.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].id, 4206);
    const auto learn = decoded<protocol::U2Channel_LearnTalent>(frames[0]);
    EXPECT_EQ(learn.npilotdbid(), kBench);
    EXPECT_EQ(learn.ntalentid(), 4203);
    EXPECT_EQ(frames[1].id, 4204);
    const auto change = decoded<protocol::U2Channel_ChangeTalent>(frames[1]);
    // The change goes from src, 4101, to id, 4203.
    EXPECT_EQ(change.noritalentid(), 4101);
    EXPECT_EQ(change.ntartalentid(), 4203);
    EXPECT_EQ(frames[2].id, 4160);
    EXPECT_EQ(decoded<protocol::U2Channel_UpGradeTalent>(frames[2]).ntalentid(), 4102);
    EXPECT_EQ(frames[3].id, 4162);
    const auto copy = decoded<protocol::U2Channel_RecordTalent>(frames[3]);
    EXPECT_TRUE(copy.has_npilotdbid()) << "a required 0 is written";
    EXPECT_EQ(copy.ntalentid(), 4105);
}

// The four talent answers are separate message types with the same three setters, so one template
// builds them all. The ids are added in the given order, which matters because the client writes
// them by position.
template <typename Answer>
Answer talentAnswer(std::int32_t ret, std::int32_t pilot, const std::vector<std::int32_t>& ids) {
    Answer answer;
    answer.set_nret(ret);
    answer.set_npilotdbid(pilot);
    for (const std::int32_t id : ids) {
        answer.add_vtalentid(id);
    }
    return answer;
}

TEST_F(PilotStrengthenMessagesTest, AnAnswersTalentsAreWrittenByPositionOverWhatThePilotHeld) {
    // The ids of an answer overwrite the held talents from the front, and an id the table lacks
    // takes up no position: {9999, 4301} over {4101, 4201} puts 4301 first and keeps 4201. The
    // copy answer, 4163, is the exception, as it empties the list before it writes, so nothing of
    // the old talents remains behind a shorter answer.
    const struct {
        const char* what;
        std::uint16_t id;
        std::vector<std::int32_t> before;
        std::vector<std::int32_t> answer;
        std::vector<std::int32_t> after;
    } cases[] = {
        {"learn into a free position", 4207, {4101}, {4101, 4201}, {4101, 4201}},
        {"learn: a shorter list keeps the later positions",
         4207,
         {4101, 4201, 4301},
         {4102},
         {4102, 4201, 4301}},
        {"change: an unknown id is skipped", 4205, {4101, 4201}, {9999, 4301}, {4301, 4201}},
        {"upgrade: an empty list changes nothing", 4161, {4101, 4201}, {}, {4101, 4201}},
        {"upgrade one level", 4161, {4101, 4201}, {4101, 4202}, {4101, 4202}},
        {"copy empties the list first", 4163, {4101, 4201, 4301}, {4201}, {4201}},
        {"copy with an empty list leaves no talent", 4163, {4101}, {}, {}},
    };
    for (const auto& expected : cases) {
        // Every row starts from its own talents and doesn't depend on what the row before left.
        giveTalents(kBench, expected.before);
        // The message type is a template argument and must be known when compiling, while the id
        // comes from the row, hence a branch per type. The default stands for 4163.
        switch (expected.id) {
        case 4207:
            receive(4207, talentAnswer<protocol::Channel2U_LearnTalent>(0, kBench, expected.answer));
            break;
        case 4205:
            receive(4205, talentAnswer<protocol::Channel2U_ChangeTalent>(0, kBench, expected.answer));
            break;
        case 4161:
            receive(4161, talentAnswer<protocol::Channel2U_UpGradeTalent>(0, kBench, expected.answer));
            break;
        default:
            receive(4163, talentAnswer<protocol::Channel2U_RecordTalent>(0, kBench, expected.answer));
        }
        EXPECT_EQ(talentIds(kBench), expected.after) << expected.what;
    }
}

TEST_F(PilotStrengthenMessagesTest, EachTalentAnswerRaisesItsOwnEvents) {
    // The combat-power effect follows learning and upgrading for the main-troop pilot, but neither
    // changing nor copying. A dbid that isn't in the roster, 0 or 777, still gets the refresh,
    // with the index -1.
    const struct {
        std::uint16_t id;
        std::int32_t pilot;
        std::vector<std::string> events;
        std::int32_t index;
    } cases[] = {
        {4207, kBench, {"REMOVE_WAIT", "UPDATE_PILOTINFO", "NEXT_GUIDE", "UPDATE_VEXAR"}, 0},
        {4207,
         kInTroop,
         {"REMOVE_WAIT", "UPDATE_PILOTINFO", "NEXT_GUIDE", "UPDATE_VEXAR", "SHOW_ZHANLIEFFECT"},
         1},
        {4205, kInTroop, {"REMOVE_WAIT", "UPDATE_PILOTINFO"}, 1},
        {4161,
         kInTroop,
         {"REMOVE_WAIT", "UPDATE_PILOTINFO", "UPDATE_TALENT_UPGRADE", "SHOW_ZHANLIEFFECT"},
         1},
        {4161, 0, {"REMOVE_WAIT", "UPDATE_PILOTINFO", "UPDATE_TALENT_UPGRADE"}, -1},
        {4163, kInTroop, {"REMOVE_WAIT", "UPDATE_PILOTINFO", "UPDATE_VEXAR"}, 1},
        {4205, 777, {"REMOVE_WAIT", "UPDATE_PILOTINFO"}, -1},
    };
    for (const auto& expected : cases) {
        // Without this the indexes of earlier rows would pile up and the comparison with a single
        // index would fail.
        indexes.clear();
        // The talent itself doesn't matter here; the events depend on the message and the pilot.
        const std::vector<std::int32_t> ids = {4101};
        switch (expected.id) {
        case 4207:
            receive(4207, talentAnswer<protocol::Channel2U_LearnTalent>(0, expected.pilot, ids));
            break;
        case 4205:
            receive(4205, talentAnswer<protocol::Channel2U_ChangeTalent>(0, expected.pilot, ids));
            break;
        case 4161:
            receive(4161, talentAnswer<protocol::Channel2U_UpGradeTalent>(0, expected.pilot, ids));
            break;
        default:
            receive(4163, talentAnswer<protocol::Channel2U_RecordTalent>(0, expected.pilot, ids));
        }
        EXPECT_EQ(events(), expected.events) << expected.id << " for " << expected.pilot;
        EXPECT_EQ(indexes, std::vector<std::int32_t>{expected.index})
            << expected.id << " for " << expected.pilot;
    }
}

TEST_F(PilotStrengthenMessagesTest, ARefusedTalentAnswerShowsItsCodeAndChangesNoTalent) {
    // 4301 isn't among the held talents, so an answer applied in spite of its refusal would show
    // in the list.
    giveTalents(kBench, {4101, 4201});
    receive(4207, talentAnswer<protocol::Channel2U_LearnTalent>(10, kBench, {4301}));
    receive(4205, talentAnswer<protocol::Channel2U_ChangeTalent>(10, kBench, {4301}));
    receive(4161, talentAnswer<protocol::Channel2U_UpGradeTalent>(10, kBench, {4301}));
    receive(4163, talentAnswer<protocol::Channel2U_RecordTalent>(10, kBench, {4301}));
    // The events are read once after four answers, so each answer must give its own pair: the wait
    // window closed, then the error.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE", "REMOVE_WAIT", "ERROR_CODE",
                                                  "REMOVE_WAIT", "ERROR_CODE", "REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(talentIds(kBench), (std::vector<std::int32_t>{4101, 4201}));
    // No refused answer raised UPDATE_PILOTINFO.
    EXPECT_TRUE(indexes.empty());
}

} // namespace
} // namespace pilotstrongtest
