// The fight model: the server's frames into attack steps, the buff merge and the unit lookups.
#include "models/FightModel.h"

#include "configs/TableTest.h"
#include "configs/VexarExpConfig.h"
#include "global/GlobalFunction.h"
#include "models/FightModelBeans.h"
#include "models/SelfModel.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/loader/FileLoader.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/random/Random.h"
#include "protocol/battle.pb.h"
#include "protocol/fight.pb.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace modeltest {
namespace {

using vexar::FightModel;
using vexar::VexarWithPilotVO;

// Not 0, so that a frame naming attacker 0 belongs to the opponent.
constexpr std::int32_t kOwnId = 7001;

// A main-troop slot for the given position, still without a mech; the asset tests put the mechs
// in.
std::shared_ptr<VexarWithPilotVO> unit(std::int32_t pos) {
    auto slot = std::make_shared<VexarWithPilotVO>();
    slot->troopID = VexarWithPilotVO::MAIN_TROOP;
    slot->pos = pos;
    return slot;
}

// (id, param, round) entries of a buff record.
using Buffs = std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>;

// Entries are added in the given order with their duplicates, since the merge depends on which
// entry of an id comes first.
protocol::msgBuffer buffRecord(std::int32_t side, std::int32_t pos, const Buffs& buffs) {
    protocol::msgBuffer record;
    record.set_nside(side);
    record.set_npos(pos);
    for (const auto& [id, param, round] : buffs) {
        auto* buff = record.add_vbuffers();
        buff->set_nid(id);
        buff->set_nparam(param);
        buff->set_nround(round);
    }
    return record;
}

// The reverse of buffRecord, for comparing a whole list at once; side and position are not part of
// it.
Buffs entries(const protocol::msgBuffer& record) {
    Buffs buffs;
    for (const auto& buff : record.vbuffers()) {
        buffs.emplace_back(buff.nid(), buff.nparam(), buff.nround());
    }
    return buffs;
}

// Both troops are small and overlap on purpose of the lookups: position 5 is filled on both sides,
// so a unit taken from the wrong side shows, while 1 and 9 are only the player's and 2 only the
// enemy's. Each test fills reply and hands it to parseFightMsg.
class FightModelTest : public configtest::TableTest {
protected:
    FightModelTest() {
        // The configuration, the loader and sound beans and the player's own model go into the
        // container before the fight model, which has them injected.
        add<vexar::VexarExpConfig>();
        beans = FightModelBeans::addTo(container());
        selfModel = add<vexar::SelfModel>();
        model = add<FightModel>();
        auto& self = *selfModel->playerVO;
        self.dbID = kOwnId;
        for (const std::int32_t pos : {1, 5, 9}) {
            self.placeInTroop(unit(pos));
        }
        // parseFightMsg needs both an opponent and a result record; without either it parses
        // nothing.
        model->enemyVO = std::make_shared<vexar::PlayerVO>();
        for (const std::int32_t pos : {2, 5}) {
            model->enemyVO->placeInTroop(unit(pos));
        }
        model->fightResult = std::make_shared<vexar::FightResultVO>(1);
    }

    // Appends a frame to reply and returns a reference into it, so the caller can add fields and
    // targets. The optional nattackhp is left unset, which lets a test see what its absence gives.
    protocol::msgFightFrame& frame(std::int32_t round, std::int32_t attacker, std::int32_t pos) {
        auto* frame = reply.add_vframes();
        frame->set_nframe(round);
        frame->set_nattackercsid(attacker);
        frame->set_nattackerpos(pos);
        frame->set_nattackskill(0);
        frame->set_nattacksp(0);
        return *frame;
    }

    // Adds a target with neutral values: no damage, no SP and one hit point left. The position
    // belongs to the side opposite the frame's attacker.
    static protocol::msgDefence& target(protocol::msgFightFrame& frame, std::int32_t pos,
                                        std::int32_t state) {
        auto* target = frame.add_vdefence();
        target->set_ndefenderpos(pos);
        target->set_nattackstate(state);
        target->set_ndefencesp(0);
        target->set_ndamage(0);
        target->set_nhpleft(1);
        return *target;
    }

    // Positions count from 1 and slots from 0, so position 5 is slot 4. The caller must pass 1 to
    // 9.
    std::shared_ptr<VexarWithPilotVO> own(std::int32_t pos) const {
        return selfModel->playerVO->troopVec1[pos - 1];
    }
    std::shared_ptr<VexarWithPilotVO> enemy(std::int32_t pos) const {
        return model->enemyVO->troopVec1[pos - 1];
    }

    // Shares the loader queue and the sound registry with the container, so tests can look at what
    // the model put into them.
    FightModelBeans::Added beans;
    std::shared_ptr<vexar::SelfModel> selfModel;
    std::shared_ptr<FightModel> model;
    // Frames add up here, and parsing the same reply again starts from the same frames.
    protocol::Channel2U_EnterBattle reply;
};

TEST_F(FightModelTest, EachFrameBecomesOneStepOfTheSidesItNames) {
    reply.set_nfightret(1);
    auto& own = frame(1, kOwnId, 5);
    own.set_nattackskill(3);
    own.set_nattacksp(40);
    own.set_nattackhp(350);
    auto& hit = target(own, 2, 2);
    hit.set_ndefencesp(25);
    hit.set_ndamage(120);
    // Hit points below zero are passed on as sent, not raised to 0.
    hit.set_nhpleft(-20);
    // Both sides have a unit at 5, so only taking the side opposite the attacker gives the
    // enemy's.
    target(own, 5, 0);
    // Attacker 0 is the opponent, so target 9 is looked up in the player's own troop.
    auto& theirs = frame(1, 0, 2);
    target(theirs, 9, 5);
    model->parseFightMsg(reply);

    EXPECT_EQ(model->fightResult->result, 1);
    ASSERT_EQ(model->vecFight.size(), 2u);
    const auto& first = *model->vecFight[0];
    EXPECT_EQ(first.round, 1);
    EXPECT_TRUE(first.bSelfAttack);
    // The local frame named own hides the fixture's method, hence the explicit this.
    EXPECT_EQ(first.attacker, this->own(5));
    EXPECT_TRUE(first.bUseSkill);
    EXPECT_EQ(first.attackSP, 40);
    EXPECT_EQ(first.attackHP, 350);
    ASSERT_EQ(first.vecAttackResult.size(), 2u);
    const auto& struck = *first.vecAttackResult[0];
    EXPECT_EQ(struck.defender, enemy(2));
    EXPECT_TRUE(struck.bCrit);
    EXPECT_FALSE(struck.bMiss);
    EXPECT_EQ(struck.defendSP, 25);
    EXPECT_EQ(struck.damage, 120);
    EXPECT_EQ(struck.hpLeft, -20);
    EXPECT_EQ(first.vecAttackResult[1]->defender, enemy(5));
    EXPECT_TRUE(first.vecAttackResult[1]->bMiss);

    const auto& second = *model->vecFight[1];
    EXPECT_FALSE(second.bSelfAttack) << "dbid 0 is the opponent's while the own is not 0";
    EXPECT_EQ(second.attacker, enemy(2));
    EXPECT_FALSE(second.bUseSkill);
    EXPECT_EQ(second.attackHP, 0) << "no nattackhp";
    EXPECT_EQ(second.vecAttackResult[0]->defender, this->own(9));
    EXPECT_FALSE(second.vecAttackResult[0]->bMiss) << "state 5 is a plain hit";
    EXPECT_FALSE(second.vecAttackResult[0]->bCrit);
}

TEST_F(FightModelTest, AttackStatesMapToMissCritOrAPlainHit) {
    const std::pair<std::int32_t, std::pair<bool, bool>> cases[] = {{0, {true, false}},
                                                                    {1, {false, false}},
                                                                    {2, {false, true}},
                                                                    {5, {false, false}},
                                                                    {-1, {false, false}}};
    // All states go into one frame, so each result has the index of its case.
    auto& step = frame(1, kOwnId, 1);
    for (const auto& [state, expected] : cases) {
        target(step, 2, state);
    }
    model->parseFightMsg(reply);

    const auto& results = model->vecFight.at(0)->vecAttackResult;
    // The loop below uses one index for both lists, so their sizes must agree first.
    ASSERT_EQ(results.size(), std::size(cases));
    for (std::size_t index = 0; index < results.size(); ++index) {
        EXPECT_EQ(results[index]->bMiss, cases[index].second.first) << "state " << cases[index].first;
        EXPECT_EQ(results[index]->bCrit, cases[index].second.second) << "state " << cases[index].first;
    }
}

TEST_F(FightModelTest, PositionsOutsideTheGridOrWithoutAUnitGiveNoUnit) {
    testsupport::LogCapture log;
    // Attacker 0 and target 10 both lie outside the grid and give two log lines.
    target(frame(1, kOwnId, 0), 10, 1);
    // Positions 2 and 1 lie in the grid but are empty on the side they are looked up on, so there
    // is no unit and no log line either.
    target(frame(2, kOwnId, 2), 1, 1);
    // Attacker 99 is not the player's id; positions 12 and -4 add the other two log lines.
    target(frame(3, 99, 12), -4, 1);
    model->parseFightMsg(reply);

    ASSERT_EQ(model->vecFight.size(), 3u) << "one step per frame all the same";
    for (const auto& step : model->vecFight) {
        EXPECT_EQ(step->attacker, nullptr) << "round " << step->round;
        EXPECT_EQ(step->vecAttackResult.at(0)->defender, nullptr) << "round " << step->round;
    }
    EXPECT_EQ(log.lines().size(), 4u) << "each position outside 1 to 9 is logged";
}

TEST_F(FightModelTest, NoFramesGiveNoStepsButTheOutcome) {
    // A step left from an earlier fight, which parsing has to clear even when no frame replaces
    // it.
    model->vecFight.push_back(std::make_shared<vexar::FightInfoVO>());
    reply.set_nfightret(2);
    model->parseFightMsg(reply);

    EXPECT_TRUE(model->vecFight.empty());
    EXPECT_EQ(model->fightResult->result, 2);
}

TEST_F(FightModelTest, WithoutAResultRecordOrOpponentNothingIsParsed) {
    testsupport::LogCapture log;
    // A valid frame, so the empty step list comes from the missing record and not from an empty
    // reply.
    frame(1, kOwnId, 1);
    model->fightResult = nullptr;
    model->parseFightMsg(reply);
    EXPECT_TRUE(model->vecFight.empty());

    // The result record is back, so now the opponent alone is missing; each of the two refused
    // calls logs one line.
    model->fightResult = std::make_shared<vexar::FightResultVO>(1);
    model->enemyVO = nullptr;
    model->parseFightMsg(reply);
    EXPECT_TRUE(model->vecFight.empty());
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(FightModelTest, TheBackgroundIsOneOfFourAndTheBuffMemoriesAreEmptied) {
    // One remembered buff on each side, so that emptying only one troop would show.
    own(1)->oldBuff.push_back(std::make_shared<protocol::msgOneBuffer>());
    enemy(5)->oldBuff.push_back(std::make_shared<protocol::msgOneBuffer>());
    // The draws fall into four equal parts of 0 to 1: 0.3 * 4 = 1.2 lies in the second and gives
    // bg02, and 0.99 * 4 = 3.96 still lies in the fourth.
    const std::pair<double, const char*> cases[] = {
        {0.0, "bg01"}, {0.3, "bg02"}, {0.6, "bg03"}, {0.99, "bg04"}};
    for (const auto& [draw, name] : cases) {
        // A new source for each parse makes its draw known in advance.
        vexar::GlobalFunction::setRandomSource(
            std::make_shared<platform::ScriptedRandom>(std::vector<double>{draw}));
        model->parseFightMsg(reply);
        EXPECT_EQ(model->fightBG, name) << draw;
    }
    // The random source is global, so the scripted one must not stay behind for later tests.
    vexar::GlobalFunction::setRandomSource(nullptr);
    EXPECT_TRUE(own(1)->oldBuff.empty());
    EXPECT_TRUE(enemy(5)->oldBuff.empty());
}

TEST_F(FightModelTest, EachStepsBuffRecordsAreMergedInOrder) {
    auto& step = frame(1, kOwnId, 1);
    *step.add_vbuffers() = buffRecord(kOwnId, 1, {{6, 20, 1}, {3, 1, 2}, {6, 50, 3}});
    *step.add_vbuffers() = buffRecord(0, 5, {{4, 1, 1}});
    model->parseFightMsg(reply);

    const auto& buffs = model->vecFight.at(0)->vecBuff;
    // Merging works inside a record: the two records of the step stay apart and keep their order.
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs[0]->nside(), kOwnId);
    // Buff 6 comes with 20 and then 50: it keeps its first place and its round 1 and takes the
    // larger 50.
    EXPECT_EQ(entries(*buffs[0]), (Buffs{{6, 50, 1}, {3, 1, 2}}));
    EXPECT_EQ(entries(*buffs[1]), (Buffs{{4, 1, 1}}));
}

TEST_F(FightModelTest, BuffRecordsOfNoPositionAndUnknownBuffsAreLeftOut) {
    testsupport::LogCapture log;
    auto& step = frame(1, kOwnId, 1);
    *step.add_vbuffers() = buffRecord(kOwnId, 0, {{3, 1, 1}});
    *step.add_vbuffers() = buffRecord(0, 10, {{3, 1, 1}});
    *step.add_vbuffers() = buffRecord(0, 9, {{0, 5, 1}, {14, 2, 1}, {15, 1, 1}, {1, 4, 1}, {-6, 1, 1}});
    model->parseFightMsg(reply);

    const auto& buffs = model->vecFight.at(0)->vecBuff;
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs[0]->npos(), 9);
    EXPECT_EQ(entries(*buffs[0]), (Buffs{{14, 2, 1}, {1, 4, 1}}));
    // Positions 0 and 10 cost a whole record and one line each, and the ids 0, 15 and -6 cost only
    // their own entry and one line each. The ids 1 and 14 are kept.
    EXPECT_EQ(log.lines().size(), 5u);
}

// A mech whose art and effects carry the numbers given (0: no such effect).
std::shared_ptr<vexar::VexarVO> mech(const std::string& art, std::int32_t normal, std::int32_t skill) {
    auto vexar = std::make_shared<vexar::VexarVO>();
    // The art location is absolute and has a query, unlike the layout's; parsing is expected to
    // bring it back to the plain resource path.
    vexar->url = "http://content.example/res/vexar/" + art + ".xatf?ver=3";
    vexar->urlLayout = "res/vexar/" + art + ".bytes?ver=3";
    if (normal > 0) {
        const std::string name = "effect" + std::to_string(normal);
        vexar->urlNormalEff = "res/effects/" + name + ".xatf";
        vexar->urlNormalEffLayout = "res/effects/" + name + ".bytes";
        // The hit effect takes the normal effect's name with a 1 added, so effect101 has
        // effect1011. A skill gets no hit effect of its own.
        vexar->urlNormalHurtEff = "res/effects/" + name + "1.xatf";
        vexar->urlNormalHurtEffLayout = "res/effects/" + name + "1.bytes";
    }
    if (skill > 0) {
        const std::string name = "effect" + std::to_string(skill);
        vexar->urlSkillEff = "res/effects/" + name + ".xatf";
        vexar->urlSkillEffLayout = "res/effects/" + name + ".bytes";
    }
    return vexar;
}

// Lists the direct children in queue order, without going down into nested groups.
std::vector<std::string> namesIn(const platform::LoaderGroup& group) {
    std::vector<std::string> names;
    for (const auto& child : group.children()) {
        names.push_back(child->name());
    }
    return names;
}

// Adds mechs and the loader group to the fight. The mechs share art and effects across slots and
// sides, so that a file queued twice would show in the group lists.
class FightAssetsTest : public FightModelTest {
protected:
    FightAssetsTest() {
        // The group must exist before parsing, or no file is queued.
        fight = beans.loaders->createGroup("fightgroup");
        own(1)->vexar = mech("vexar12", 101, 201);
        // The same art and normal effect as the unit at 1, which must add nothing new.
        own(5)->vexar = mech("vexar12", 101, 0);
        enemy(2)->vexar = mech("vexar40", 140, 0);
        // The player's own mechs already use this art, so it belongs to the shared group and not
        // to the enemy's.
        enemy(5)->vexar = mech("vexar12", 0, 0);
        // A draw of 0.3 makes the background bg02, the name the tests expect.
        vexar::GlobalFunction::setRandomSource(
            std::make_shared<platform::ScriptedRandom>(std::vector<double>{0.3}));
    }
    ~FightAssetsTest() override { vexar::GlobalFunction::setRandomSource(nullptr); }

    // Gives null when the child is not a group, so tests check the result before use.
    std::shared_ptr<platform::LoaderGroup> child(const char* name) const {
        return std::dynamic_pointer_cast<platform::LoaderGroup>(fight->child(name));
    }

    std::shared_ptr<platform::LoaderGroup> fight;
};

TEST_F(FightAssetsTest, TheFightsFilesGoIntoItsTwoGroupsOnceEach) {
    // The reply has no frames: the files follow from the two troops and the background.
    model->parseFightMsg(reply);

    EXPECT_EQ(namesIn(*fight), (std::vector<std::string>{"mapgroup", "mapcommgroup"}));
    EXPECT_EQ(fight->maxConnections(), 1);
    const auto fightOnly = child("mapgroup");
    const auto shared = child("mapcommgroup");
    ASSERT_TRUE(fightOnly && shared);
    EXPECT_EQ(fightOnly->maxConnections(), 1);
    EXPECT_FALSE(fightOnly->skipFailed());
    EXPECT_FALSE(shared->skipFailed());
    // The background and three pairs for the enemy's mech, its effect and its hit effect make
    // seven names; in each pair the layout comes first.
    EXPECT_EQ(namesIn(*fightOnly),
              (std::vector<std::string>{"bg02", "vexar40layout", "vexar40", "effect140layout", "effect140",
                                        "effect1401layout", "effect1401"}))
        << "the enemy's vexar12 came with the own troop";
    // Three fixed pairs come first, then four for the own troop: vexar12, effect101, effect1011
    // and effect201, together fourteen names.
    EXPECT_EQ(namesIn(*shared),
              (std::vector<std::string>{"effect0001layout", "effect0001", "effect9999layout", "effect9999",
                                        "bufflayout", "buff", "vexar12layout", "vexar12", "effect101layout",
                                        "effect101", "effect1011layout", "effect1011", "effect201layout",
                                        "effect201"}));
    EXPECT_EQ(beans.loaders->find<platform::FileLoader>("bg02")->url(), "res/bg/bg02.atf");
    EXPECT_EQ(own(1)->vexar->url, "res/vexar/vexar12.xatf") << "resolved again from its resource path";
    for (const char* sound : {"effect0001", "skill", "effect101", "effect201", "effect140"}) {
        EXPECT_TRUE(beans.sounds->hasSound(sound)) << sound;
    }
    EXPECT_FALSE(beans.sounds->hasSound("effect1011")) << "a hit effect has no sound";
    EXPECT_EQ(beans.sounds->url("effect101"), "res/sound/effect/effect101.mp3");
}

TEST_F(FightAssetsTest, TheNextFightQueuesOnlyTheEnemyAndItsBackgroundAgain) {
    model->parseFightMsg(reply);
    // Holding the old group keeps its address from being used again, so the comparison below does
    // prove a new group.
    const auto first = child("mapgroup");
    model->parseFightMsg(reply);

    EXPECT_EQ(namesIn(*fight), (std::vector<std::string>{"mapgroup", "mapcommgroup"}));
    EXPECT_NE(child("mapgroup"), first) << "the last fight's group is disposed";
    EXPECT_EQ(namesIn(*child("mapgroup")).size(), 7u);
    // Still fourteen: the shared group is kept and the second fight adds nothing to it.
    EXPECT_EQ(namesIn(*child("mapcommgroup")).size(), 14u);
}

TEST_F(FightAssetsTest, WithoutTheFightGroupNothingIsQueued) {
    fight->dispose();
    frame(1, kOwnId, 1);
    model->parseFightMsg(reply);

    // The attack steps do not depend on the loader group; only the files and sounds are left out.
    EXPECT_EQ(model->vecFight.size(), 1u);
    EXPECT_EQ(beans.loaders->loader("vexar12"), nullptr);
    EXPECT_FALSE(beans.sounds->hasSound("skill"));
}

TEST_F(FightAssetsTest, ALocationWithoutANameIsLoggedAndSkipped) {
    // The layout locations stay as they were, yet each bad location drops its whole pair: of the
    // seven names the vexar40 and effect140 pairs go and three remain.
    enemy(2)->vexar->url = "res/vexar/unnamed.xatf";
    enemy(2)->vexar->urlNormalEff = "res/effects/glow.xatf";
    testsupport::LogCapture log;
    model->parseFightMsg(reply);

    EXPECT_EQ(namesIn(*child("mapgroup")),
              (std::vector<std::string>{"bg02", "effect1401layout", "effect1401"}));
    // One line for each of the two bad locations.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(FightModelBuffs, EachIdKeepsItsFirstPlaceWithTheLargestParameter) {
    struct Case {
        const char* what;
        Buffs before;
        Buffs after;
    };
    // A merged entry keeps the place and round of its first occurrence and only raises the
    // parameter: {6, 3, 2} followed by {6, 5, 1} becomes {6, 5, 2}.
    const Case cases[] = {
        {"raised to the later larger one", {{6, 20, 1}, {3, 1, 2}, {6, 50, 3}}, {{6, 50, 1}, {3, 1, 2}}},
        {"a smaller later one changes nothing", {{6, 50, 1}, {6, 20, 4}}, {{6, 50, 1}}},
        {"an equal later one changes nothing", {{6, 5, 1}, {6, 5, 9}}, {{6, 5, 1}}},
        {"id 6 twice, 3 then 5", {{6, 3, 2}, {6, 5, 1}}, {{6, 5, 2}}},
        {"distinct ids stay", {{2, 1, 1}, {3, 1, 1}, {14, 1, 1}}, {{2, 1, 1}, {3, 1, 1}, {14, 1, 1}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        auto record = buffRecord(1, 4, c.before);
        auto& merged = FightModel::recalBuff(record);
        // The record is changed in place and the same object is returned, not a copy.
        EXPECT_EQ(&merged, &record) << c.what;
        EXPECT_EQ(entries(record), c.after) << c.what;
        EXPECT_EQ(record.npos(), 4) << c.what;
    }
}

TEST(FightModelUnits, TheFirstSlotAtThePosition) {
    std::array<std::shared_ptr<VexarWithPilotVO>, 9> troop{};
    // The slot index and the position differ here, so the search has to read each unit's pos; of
    // the two units at 6, the one in slot 3 wins over slot 7.
    troop[3] = unit(6);
    troop[7] = unit(6);
    troop[8] = unit(2);
    EXPECT_EQ(FightModel::getVexarWithPilotFromPos(troop, 6), troop[3]);
    EXPECT_EQ(FightModel::getVexarWithPilotFromPos(troop, 2), troop[8]);
    EXPECT_EQ(FightModel::getVexarWithPilotFromPos(troop, 1), nullptr);
    EXPECT_EQ(FightModel::getVexarWithPilotFromPos(troop, 0), nullptr) << "empty slots are skipped";
}

} // namespace
} // namespace modeltest
