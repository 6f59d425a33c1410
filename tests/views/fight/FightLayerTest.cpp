// One attack step from the flight out to the step's end: where the attacker strikes from, the
// order of the signals, the cut-in and shake of a skill, the deaths, a skip, and the end of every
// step when the art or the mech record is missing.
#include "global/GlobalVar.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/anim/Tween.h"
#include "platform/display/MovieClip.h"
#include "support/LogCapture.h"
#include "uis/common/MySwf.h"
#include "views/fight/FightHarness.h"
#include "views/fight/FightLayer.h"
#include "views/fight/FightPace.h"
#include "views/fight/GridLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vexar {
namespace {

using fighttest::FightHarness;

// Runs single attack steps on a FightLayer over real units. The unit layer makes the units from
// the records, the attack layer is handed the unit layer's troops, and the three signals listened
// for are appended to heard as text. Tests build a step from own and enemy, start it, move the
// clock with the harness and compare heard and the units' state.
class FightLayerTest : public testing::Test {
protected:
    // The troops, changed by the edit before their units are made, on the grids; the attack
    // layer over the loaded layout of that name, else over the fight layout.
    explicit FightLayerTest(const std::function<void(VexarLayer::Troop& own)>& edit = {},
                            const char* effectsLayout = nullptr)
        : effectsSwf(effectsLayout ? FightPace::openLibrary(effectsLayout) : harness.swf),
          effects(std::make_shared<FightLayer>(*this->effectsSwf, nullptr)) {
        harness.windows.root->addChild(scene);
        scene->addChild(units);
        // A record's position is its index plus one. The strike points expected below treat index
        // % 3 as the row: 1, 4 and 7 share one, 2 and 8 another.
        own[1] = FightHarness::unit(101, 2);
        own[4] = FightHarness::unit(102, 5, FightLayer::RANGED);
        enemy[1] = FightHarness::unit(103, 2);
        enemy[7] = FightHarness::unit(101, 8);
        enemy[8] = FightHarness::unit(102, 9);
        if (edit) {
            edit(own);
        }
        units->showReadyAnim(own, enemy);
        harness.advance(1100);
        effects->setTroops(units->vecSelf(), true);
        effects->setTroops(units->vecEnemy(), false);
        scene->addChild(effects);
        for (const char* name : {FightLayer::SKILL_TRIGGER, FightLayer::FIRE_END, FightLayer::ATTACK_END}) {
            effects->addSignalListener(name, [this, name](const std::any& data) {
                // The pointer form of any_cast gives null for other data instead of throwing, so a
                // signal with a bool reads "SKILL_TRIGGER true" and one without just "FIRE_END".
                const bool* flag = std::any_cast<bool>(&data);
                heard.push_back(std::string(name) + (flag ? (*flag ? " true" : " false") : ""));
            });
        }
    }

    // Plays frames until the step has ended, for at most the seconds given.
    void runUntilAttackEnd(int seconds) {
        // One frame is 10 ms, so 5 seconds are at most 500 frames. An ATTACK_END already in heard
        // stops the loop at once, so heard must be cleared before a second step.
        for (int frame = 0; frame < seconds * 100 && std::ranges::count(heard, "ATTACK_END") == 0; ++frame) {
            harness.advance(10);
        }
    }

    FightHarness harness;
    std::shared_ptr<platform::Sprite> scene = std::make_shared<platform::Sprite>();
    std::shared_ptr<VexarLayer> units = std::make_shared<VexarLayer>(harness.swf);
    std::shared_ptr<MySwf> effectsSwf;
    std::shared_ptr<FightLayer> effects;
    VexarLayer::Troop own;
    VexarLayer::Troop enemy;
    std::vector<std::string> heard;
};

TEST_F(FightLayerTest, AMeleeAttackerStopsInFrontOfItsTarget) {
    const auto step = FightHarness::step(own[1], true, {enemy[7]});
    // strikePoint only needs the step, so no attack is started. The own side stops 136 to the left
    // of its target and the enemy side 136 to the right, both in the row at y 400.
    EXPECT_EQ(effects->strikePoint(*step), (platform::Point{GridLayer::s_arrEnemuPos[7].x - 136, 400}));
    const auto back = FightHarness::step(enemy[1], false, {own[4]});
    EXPECT_EQ(effects->strikePoint(*back), (platform::Point{GridLayer::s_arrSelfPos[4].x + 136, 400}));
}

TEST_F(FightLayerTest, ARangedAttackerStopsInFrontOfTheFrontCellOfTheTargetsRow) {
    const auto step = FightHarness::step(own[4], true, {enemy[8]});
    // The target is index 8, and 8 % 3 = 2 is the front cell of its row. The gap is 166 here, 136
    // for melee.
    EXPECT_EQ(effects->strikePoint(*step), (platform::Point{GridLayer::s_arrEnemuPos[2].x - 166, 520}));
}

TEST_F(FightLayerTest, ASkillReachingTheMiddleRowStrikesFromIt) {
    auto skill = std::make_shared<SkillBaseVO>();
    skill->levelVec.resize(1);
    SkillLevelEffectVO effect;
    effect.effectType = 1;
    effect.target = 2;
    effect.pos = 8;
    skill->levelVec[0].vecEffectVO.push_back(effect);
    own[1]->vexar->skill = skill;
    auto step = FightHarness::step(own[1], true, {enemy[8]});
    step->bUseSkill = true;
    // The only target stands in the row at 520, yet the point lies before index 7 in the row at
    // 400.
    EXPECT_EQ(effects->strikePoint(*step), (platform::Point{GridLayer::s_arrEnemuPos[7].x - 136, 400}));
    // Same step and same skill, only the flag differs: owning a skill is not enough to move the
    // strike point.
    step->bUseSkill = false;
    EXPECT_EQ(effects->strikePoint(*step).y, 520) << "a normal attack keeps the target's row";
}

TEST_F(FightLayerTest, ANormalStepRaisesItsSignalsInOrderAndEndsBackOnItsCell) {
    const auto attacker = units->vecSelf()[1];
    const auto target = units->vecEnemy()[1];
    // The parent and both actions are checked before the clock moves, so they must be set within
    // startAttack itself.
    effects->startAttack(FightHarness::step(own[1], true, {enemy[1]}));
    EXPECT_EQ(attacker->parent(), effects.get()) << "lifted above the dimmed troops";
    EXPECT_EQ(target->action(), Vexar::HIT);
    EXPECT_EQ(attacker->action(), Vexar::FLY);
    // The flight out takes 500 ms at speed factor 1; arrival and the start of the attack fall
    // within this advance.
    harness.advance(500);
    EXPECT_EQ(attacker->x(), GridLayer::s_arrEnemuPos[1].x - 136);
    EXPECT_EQ(attacker->action(), Vexar::NORMAL_ATTACK);
    // Stops at the first signal. Both names are expected at once, so trigger and fire end have to
    // come within the same 10 ms frame.
    for (int frame = 0; frame < 300 && heard.empty(); ++frame) {
        harness.advance(10);
    }
    ASSERT_EQ(heard, (std::vector<std::string>{"SKILL_TRIGGER false", "FIRE_END"}));
    EXPECT_DOUBLE_EQ(attacker->scaleX(), -1) << "turned round for the way back";
    // Flight back, again 500 ms. ATTACK_END must still be missing after it and come within the
    // next 110 ms.
    harness.advance(500);
    EXPECT_EQ(attacker->x(), GridLayer::s_arrSelfPos[1].x);
    EXPECT_DOUBLE_EQ(attacker->scaleX(), 1);
    EXPECT_EQ(heard.size(), 2u) << "the pause after the return";
    harness.advance(110);
    EXPECT_EQ(heard.back(), "ATTACK_END");
}

TEST_F(FightLayerTest, ASkillStepPlaysTheCutInAndShakesTheScene) {
    own[1]->vexar->skill = std::make_shared<SkillBaseVO>();
    own[1]->vexar->skill->name = "Nova Lance";
    own[1]->pilot->name = "Rhea";
    own[1]->pilot->id = 1201;
    auto step = FightHarness::step(own[1], true, {enemy[1]});
    step->bUseSkill = true;
    effects->startAttack(step);
    harness.advance(500);
    ASSERT_EQ(heard, (std::vector<std::string>{"SKILL_TRIGGER true"}));
    EXPECT_EQ(effects->cutIn(true)->parent(), effects.get());
    EXPECT_NE(std::find(harness.windows.sounds.begin(), harness.windows.sounds.end(), "voice1201"),
              harness.windows.sounds.end());
    EXPECT_EQ(harness.windows.sounds.back(), "skill");
    for (int frame = 0; frame < 300 && heard.size() < 2; ++frame) {
        harness.advance(10);
    }
    EXPECT_EQ(effects->cutIn(true)->parent(), nullptr) << "the cut-in has ended";
    ASSERT_TRUE(effects->shakeTween());
    EXPECT_GT(effects->shakeRepeats(), 0) << "sized by the hurt effect";
    EXPECT_EQ(heard, (std::vector<std::string>{"SKILL_TRIGGER true", "SKILL_TRIGGER false", "FIRE_END"}));
    // Long enough for the shake, the flight back and the closing pause together.
    harness.advance(2000);
    EXPECT_EQ(scene->x(), 0) << "the shake settles on the rest position";
    EXPECT_EQ(heard.back(), "ATTACK_END");
}

TEST_F(FightLayerTest, TwoDeathsEndTheStepOnceAfterTheFirstDeath) {
    auto step = FightHarness::step(own[4], true, {enemy[7], enemy[8]});
    for (const auto& result : step->vecAttackResult) {
        result->hpLeft = 0;
    }
    effects->startAttack(step);
    for (int frame = 0; frame < 500 && heard.size() < 3; ++frame) {
        harness.advance(10);
    }
    // The loop ends with ATTACK_END as the third signal; these 3 s give a second one, from the
    // other death, time to show up.
    harness.advance(3000);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "ATTACK_END"), 1);
    EXPECT_FALSE(units->vecEnemy()[7]->visible());
    EXPECT_FALSE(units->vecEnemy()[8]->visible());
}

TEST_F(FightLayerTest, AllMissesShowNoNumber) {
    auto step = FightHarness::step(own[1], true, {enemy[1]});
    // The damage stays at 100, so the hidden number follows from the miss flag and not from a
    // zero.
    step->vecAttackResult[0]->bMiss = true;
    effects->startAttack(step);
    EXPECT_EQ(units->vecEnemy()[1]->action(), Vexar::MISS);
    harness.advance(3000);
    EXPECT_FALSE(units->vecEnemy()[1]->hurtNumber()->visible());
    EXPECT_EQ(heard.back(), "ATTACK_END");
}

TEST_F(FightLayerTest, ASkipStopsTheStepAtTheStrikePoint) {
    effects->startAttack(FightHarness::step(own[1], true, {enemy[1]}));
    // Set after the start, with the flight under way; from then on not even SKILL_TRIGGER is
    // raised and the action stays at FLY.
    effects->bSkip = true;
    harness.advance(3000);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(units->vecSelf()[1]->action(), Vexar::FLY);
}

TEST_F(FightLayerTest, FlightsKeepTheSpeedOfTheirStart) {
    const auto attacker = units->vecSelf()[1];
    effects->startAttack(FightHarness::step(own[1], true, {enemy[1]}));
    // At factor 2 a flight of half the length would need 250 ms. Being short of the target at 260
    // ms and there at 510 ms shows that the duration was fixed at the start.
    GlobalVar::g_speedFactor = 2;
    harness.advance(260);
    EXPECT_LT(attacker->x(), GridLayer::s_arrEnemuPos[1].x - 136) << "the running flight keeps its 0.5 s";
    harness.advance(250);
    EXPECT_EQ(attacker->x(), GridLayer::s_arrEnemuPos[1].x - 136);
}

} // namespace
} // namespace vexar

namespace vexar {
namespace {

TEST_F(FightLayerTest, ALayerTakenDownMidStepLeavesNothingBehindToCall) {
    effects->startAttack(FightHarness::step(own[1], true, {enemy[1]}));
    // 700 ms is past the 500 ms flight, so the layer goes after the attacker has arrived, with the
    // rest of the step pending.
    harness.advance(700);
    const std::size_t heardBefore = heard.size();
    effects->removeFromParent(true);
    effects.reset();
    harness.advance(3000);
    EXPECT_EQ(heard.size(), heardBefore) << "the flight's end, the fire and the pauses call nothing";
    EXPECT_TRUE(units->vecSelf()[1]) << "the unit layer keeps its units";
}

} // namespace
} // namespace vexar

namespace vexar {
namespace {

// The own unit at 2 names a mech that no record was made for.
class FightLayerWithoutAMechTest : public FightLayerTest {
protected:
    // The lambda's own is the base class's troop, passed in while the base constructor runs. Only
    // the mech record goes; pilot, position and HP stay.
    FightLayerWithoutAMechTest() : FightLayerTest([](VexarLayer::Troop& own) { own[1]->vexar = nullptr; }) {}
};

TEST_F(FightLayerWithoutAMechTest, TheUnitAttacksAndDiesLikeAnyOther) {
    auto skill = FightHarness::step(own[1], true, {enemy[1]});
    // The flag asks for a skill, but there is no mech record to take one from, so the first signal
    // carries false and no cut-in trigger comes.
    skill->bUseSkill = true;
    effects->startAttack(skill);
    runUntilAttackEnd(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"SKILL_TRIGGER false", "FIRE_END", "ATTACK_END"}))
        << "played as a plain attack";
    EXPECT_EQ(units->vecSelf()[1]->x(), GridLayer::s_arrSelfPos[1].x) << "back on its cell";

    heard.clear();
    auto killing = FightHarness::step(enemy[1], false, {own[1]});
    killing->vecAttackResult[0]->hpLeft = 0;
    effects->startAttack(killing);
    runUntilAttackEnd(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"SKILL_TRIGGER false", "FIRE_END", "ATTACK_END"}));
    EXPECT_FALSE(units->vecSelf()[1]->visible());
}

// The attack layer over a fight layout that has no cut-in clips.
class FightLayerWithoutCutInTest : public FightLayerTest {
protected:
    // Only the attack layer gets the other library; the units are still built from harness.swf.
    FightLayerWithoutCutInTest() : FightLayerTest({}, "nofightlayout") {}
};

TEST_F(FightLayerWithoutCutInTest, ASkillStepGoesOnPastTheCutInsTime) {
    const testsupport::LogCapture log;
    own[1]->vexar->skill = std::make_shared<SkillBaseVO>();
    auto step = FightHarness::step(own[1], true, {enemy[1]});
    step->bUseSkill = true;
    effects->startAttack(step);
    runUntilAttackEnd(5);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"SKILL_TRIGGER true", "SKILL_TRIGGER false", "FIRE_END", "ATTACK_END"}));
    // The signals match those of a skill step with its clips, so the warning is what tells the two
    // apart here.
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "the end of the skill cut-in"));
}

} // namespace
} // namespace vexar
