// The fight unit: its actions, its bars and aura, the damage number of a hit, the buff pop-ups
// and dizzy marker, and the fire and death ends it reports, also when its art lacks what sends
// them or its mech record is missing.
#include "global/GlobalVar.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/MovieClip.h"
#include "platform/layout/LayoutLibrary.h"
#include "support/LogCapture.h"
#include "uis/common/MySwf.h"
#include "views/fight/FightHarness.h"
#include "views/fight/FightPace.h"
#include "views/fight/Vexar.h"
#include "views/fight/VexarLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexar {
namespace {

// A mech's art whose normal attack clip never fires and whose skill attack clip fires with no
// "fire" anchor to play its effect in; four frames each.
constexpr const char* kBrokenArt = R"({"name": "vexar198", "symbols": {
  "spr_idle": {"kind": "sprite", "children": []},
  "spr_fly": {"kind": "sprite", "children": []},
  "mc_normal_attack": {"kind": "movieclip", "loop": false, "parts": [],
    "frames": [{"placements": []}, {"placements": []}, {"placements": []}, {"placements": []}]},
  "mc_skill_attack": {"kind": "movieclip", "loop": false, "parts": [],
    "frames": [{"placements": []}, {"placements": [], "events": [{"name": "fire"}]}, {"placements": []},
               {"placements": []}]},
  "mc_miss": {"kind": "movieclip", "loop": false, "parts": [], "frames": [{"placements": []}]},
  "mc_hit": {"kind": "movieclip", "loop": false, "parts": [], "frames": [{"placements": []}]}}})";

// Drives single units through their actions and checks the signals and displays that follow. An
// attack clip sends the fire signal, on which a listener adds the fire effect; the end of that
// effect puts the unit in flight and sends the fire-end signal. A hurt effect works on the target
// in the same way and leaves it idle, and a death ends with a signal of its own. When art cannot
// send one of these events, a deadline sends the signal instead and logs a warning. Tests of these
// signals count them, and several keep the clock running to catch a repeat.
bool warnedOnce(const testsupport::LogCapture& log, std::string_view text) {
    return std::ranges::count_if(log.lines(), [&](const testsupport::LogCapture::Line& line) {
               return line.level == platform::LogLevel::Warning && line.message.find(text) != std::string::npos;
           }) == 1;
}

class VexarTest : public testing::Test {
protected:
    // Position 5 serves for each unit made this way, as these tests look at the unit itself and
    // not at its cell.
    std::shared_ptr<Vexar> makeUnit(bool own, std::int32_t mech = 101) {
        return makeUnit(own, fighttest::FightHarness::unit(mech, 5));
    }
    // Takes the layer's shared libraries unless others are given, which lets a test replace one of
    // them. The unit gets its record and art before it goes on the stage.
    std::shared_ptr<Vexar> makeUnit(bool own, std::shared_ptr<VexarWithPilotVO> record,
                                    const Vexar::SharedLibraries* libraries = nullptr) {
        auto unit = std::make_shared<Vexar>();
        unit->setMS(libraries ? *libraries : layer->libraries(), std::move(record), own);
        harness.windows.root->addChild(unit);
        return unit;
    }
    // Gives null for a plain picture as well as for nothing, so callers that go on to use the
    // result must ask for a display that is a clip.
    static std::shared_ptr<platform::MovieClip> clipOf(const std::shared_ptr<platform::DisplayObject>& shown) {
        return std::dynamic_pointer_cast<platform::MovieClip>(shown);
    }
    // The frames the damage row shows, from the left, "-" for a blank digit.
    static std::string digits(const Vexar& unit, bool crit) {
        std::string shown;
        for (int index = 1; index <= Vexar::DIGITS; ++index) {
            // The digits are named from "num1" at the left, so the loop counts from 1 up to and
            // including the last.
            const auto digit = clipOf(unit.digitRow(crit)->getChildByName("num" + std::to_string(index)));
            // Frames count from 0 and the digit 0 is on frame 2, so frame 9 reads as '0' + 9 - 2 =
            // '7'. Frames 0 and 1 count as blank.
            shown += digit->currentFrame() < 2 ? '-' : static_cast<char>('0' + digit->currentFrame() - 2);
        }
        return shown;
    }

    fighttest::FightHarness harness;
    std::shared_ptr<VexarLayer> layer = std::make_shared<VexarLayer>(harness.swf);
};

TEST_F(VexarTest, EnemyUnitsShowTheirArtMirrored) {
    const auto own = makeUnit(true);
    const auto enemy = makeUnit(false);
    // Stops before the death action, which brings no display of its own but keeps the current one.
    for (int action = Vexar::IDLE; action < Vexar::DEAD; ++action) {
        EXPECT_DOUBLE_EQ(own->display(action)->scaleX(), 1);
        EXPECT_DOUBLE_EQ(enemy->display(action)->scaleX(), -1);
    }
}

TEST_F(VexarTest, ActionsShowTheirPictureOrClip) {
    const auto unit = makeUnit(true);
    unit->setAction(Vexar::NORMAL_ATTACK);
    EXPECT_TRUE(clipOf(unit->currDisp())->isPlaying());
    unit->setAction(Vexar::HIT);
    // The hit clip waits here; adding a hurt effect is what sets it going later.
    EXPECT_FALSE(clipOf(unit->currDisp())->isPlaying()) << "stopped on its first frame";
    unit->setAction(Vexar::FLY);
    EXPECT_EQ(unit->currDisp(), unit->display(Vexar::FLY));
    EXPECT_EQ(unit->getChildAt(0), unit->aura()) << "the aura lowest";
    // The aura is at 0, the current display at 1 and the bar at 2. A change of action must put the
    // new display back in the middle place.
    EXPECT_EQ(unit->getChildIndex(unit->info().get()), 2) << "the bar over the display";
    const auto before = unit->currDisp();
    unit->setAction(Vexar::DEAD);
    EXPECT_EQ(unit->currDisp(), before) << "death keeps the current display";
}

TEST_F(VexarTest, BarsShortenFromTheLeftAndTheAuraShowsAtFullSp) {
    const auto unit = makeUnit(true);
    auto record = *unit->record();
    const double full = unit->info()->getChildByName("hp")->width();
    // 30 of 120 leaves a quarter, so the visible part of the bar begins at three quarters of its
    // width.
    record.currHP = 30;
    record.maxHP = 120;
    // 150 of 100 has to be held at the maximum; taken as it is, the clip would begin at minus half
    // the bar's width.
    record.currSP = 150;
    record.maxSP = 100;
    unit->updateInfo(record);
    const auto hpClip = unit->info()->getChildByName("hp")->clipRect();
    // Stops the test before an absent clip rectangle is read.
    ASSERT_TRUE(hpClip);
    EXPECT_DOUBLE_EQ(hpClip->x, full * 0.75);
    EXPECT_DOUBLE_EQ(unit->info()->getChildByName("sp")->clipRect()->x, 0) << "SP above its maximum shows it whole";
    EXPECT_TRUE(unit->aura()->visible());
    // One point below the maximum is enough to switch the aura off.
    record.currSP = 99;
    // A maximum of 0 cannot be divided by. The bar counts as empty, although the current HP is
    // still 30.
    record.maxHP = 0;
    unit->updateInfo(record);
    EXPECT_FALSE(unit->aura()->visible());
    EXPECT_DOUBLE_EQ(unit->info()->getChildByName("hp")->clipRect()->x, full) << "no maximum: an empty bar";
}

// One damage number with the digits and the position it must lead to.
struct DamageCase {
    std::int32_t damage;
    bool crit;
    std::string shown;
    // The row moves by 13.5 for each digit away from three: one digit gives (3 - 1) * 13.5 = 27,
    // three give 0 and seven give (3 - 7) * 13.5 = -54.
    double x;
};

class VexarDamageTest : public VexarTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(VexarDamageTest, TheNumberShowsTheDamageCentredOnItsField) {
    const DamageCase& sample = GetParam();
    const auto attacker = makeUnit(false);
    const auto target = makeUnit(true);
    // The action comes before the effect, as the effect acts on the display that the action has
    // chosen.
    target->setAction(Vexar::HIT);
    // The effect is made from the attacker's art but played on the target. The flags after it
    // stand for a normal attack, a fire effect, a miss and a critical hit, followed by the damage.
    target->addEffect(attacker->getEffect(true, false), true, false, false, sample.crit, sample.damage);
    EXPECT_EQ(digits(*target, sample.crit), sample.shown);
    EXPECT_TRUE(target->digitRow(sample.crit)->visible());
    // Normal and critical hits have a row of digits each, and the one not in use must be hidden or
    // two numbers would lie over each other.
    EXPECT_FALSE(target->digitRow(!sample.crit)->visible());
    EXPECT_DOUBLE_EQ(target->hurtNumber()->x(), sample.x);
}

// The row holds seven digits, so 10000000 and above show as 9999999. A damage of 0 leaves each
// digit blank and the row at 0.
INSTANTIATE_TEST_SUITE_P(Damages, VexarDamageTest,
                         testing::Values(DamageCase{7, false, "7------", 27}, DamageCase{250, true, "250----", 0},
                                         DamageCase{1234567, false, "1234567", -54},
                                         DamageCase{0, true, "-------", 0},
                                         DamageCase{10000000, false, "9999999", -54},
                                         DamageCase{2000000000, true, "9999999", -54}));

TEST_F(VexarTest, AHurtEffectIsMirroredOnOwnUnitsAndEndsInIdleWithTheNumberPopping) {
    const auto attacker = makeUnit(false);
    const auto target = makeUnit(true);
    target->setAction(Vexar::HIT);
    const auto hurt = attacker->getEffect(true, false);
    target->addEffect(hurt, true, false, false, false, 40);
    EXPECT_DOUBLE_EQ(hurt->scaleX(), -1);
    EXPECT_DOUBLE_EQ(hurt->scaleY(), Vexar::HURT_SCALE);
    // The hit clip stood still after the action was set; by now the hurt effect has reached the
    // point that starts it.
    harness.advance(200);
    EXPECT_TRUE(clipOf(target->currDisp())->isPlaying()) << "the hurt effect started the hit clip";
    harness.advance(1000);
    EXPECT_EQ(target->action(), Vexar::IDLE);
    EXPECT_EQ(hurt->parent(), nullptr);
    // At 1200 ms the number may be still playing or already through, so both states pass. The
    // check one second later demands that it is hidden.
    EXPECT_TRUE(target->hurtNumber()->visible() || target->hurtNumber()->currentFrame() == 0);
    harness.advance(1000);
    EXPECT_FALSE(target->hurtNumber()->visible()) << "the number hides when it has played";
}

TEST_F(VexarTest, AMissShowsNoNumberAndPlaysTheMissClip) {
    const auto attacker = makeUnit(true);
    const auto target = makeUnit(false);
    target->setAction(Vexar::MISS);
    const auto hurt = attacker->getEffect(false, false);
    target->addEffect(hurt, false, false, true, false, 0);
    // The effect is added even for a miss, but hidden. The miss clip plays once it is there, and
    // the unit still has to find its way back to idle.
    EXPECT_FALSE(hurt->visible());
    EXPECT_FALSE(target->hurtNumber()->visible());
    EXPECT_TRUE(clipOf(target->currDisp())->isPlaying());
    EXPECT_DOUBLE_EQ(hurt->scaleX(), Vexar::HURT_SCALE) << "enemy units keep the effect as drawn";
    harness.advance(1500);
    EXPECT_EQ(target->action(), Vexar::IDLE);
    EXPECT_FALSE(target->hurtNumber()->visible());
}

TEST_F(VexarTest, TheFireEffectPlaysInTheAttackClipAndReportsItsEndInFlight) {
    const auto unit = makeUnit(true);
    int fired = 0;
    int ended = 0;
    unit->fireSig.add([&] { ++fired; });
    // Checks the action inside the listener, because the unit has to be in flight already when the
    // signal goes out, not just some time later.
    unit->fireEndSig.add([&] {
        EXPECT_EQ(unit->action(), Vexar::FLY);
        ++ended;
    });
    unit->setAction(Vexar::NORMAL_ATTACK);
    // Runs the clip as far as its fire frame. The test then adds the effect itself, where the
    // cases further down do so from the fire listener.
    harness.advance(300);
    EXPECT_EQ(fired, 1) << "the attack clip's fire frame";
    const auto fire = unit->getEffect(true, true);
    unit->addEffect(fire, true, true, false, false);
    // The effect hangs on the clip's "fire" anchor and so takes on the place and scale of the
    // attack art.
    EXPECT_EQ(fire->parent(), clipOf(unit->display(Vexar::NORMAL_ATTACK))->getChildByName("fire").get());
    EXPECT_EQ(harness.windows.sounds.back(), "effect0002");
    harness.advance(1000);
    EXPECT_EQ(ended, 1);
    // Lets the deadlines for fire and fire end run out; neither may send its signal again after
    // the art has done so.
    harness.advance(2000);
    EXPECT_EQ(fired, 1) << "art that sends its signals passes no deadline";
    EXPECT_EQ(ended, 1);
}

TEST_F(VexarTest, AnAttackClipThatNeverFiresFiresWhenItsTimeIsOver) {
    // Has to be in place before the unit is made, since the unit builds its displays from its
    // mech's art.
    harness.addArt("vexar198", kBrokenArt);
    const testsupport::LogCapture log;
    const auto unit = makeUnit(true, 198);
    int fired = 0;
    unit->fireSig.add([&] { ++fired; });
    unit->setAction(Vexar::NORMAL_ATTACK);
    // Four frames at 15 a second take about 267 ms, so silence at 600 ms proves that the clip is
    // given extra time before the deadline steps in.
    harness.advance(600);
    EXPECT_EQ(fired, 0) << "four frames at 15 a second, then the margin";
    harness.advance(400);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(warnedOnce(log, "\"fire\" event of its mc_normal_attack"));
    harness.advance(2000);
    EXPECT_EQ(fired, 1);
}

// One way for a fire effect to be unable to play, with the mech and the kind of attack that bring
// it about.
struct FireCase {
    const char* name;
    std::int32_t mech;
    bool normal;
    // What the warning names.
    const char* missing;
};

TEST_F(VexarTest, AFireEffectThatCannotPlayEndsWithTheRestOfTheAttackClip) {
    harness.addArt("vexar198", kBrokenArt);
    for (const FireCase& sample :
         {FireCase{"a mech without its fire effect", 101, true, "its normal fire effect"},
          FireCase{"an attack clip without its anchor", 198, false, "\"fire\" anchor of its mc_skill_attack"}}) {
        SCOPED_TRACE(sample.name);
        // Made anew for each case, so the count of warnings starts from zero and the first case
        // cannot satisfy the second.
        const testsupport::LogCapture log;
        auto record = fighttest::FightHarness::unit(sample.mech, 5);
        // Matters to the first case alone; the second uses the skill effect and fails on the
        // anchor that its clip lacks.
        record->vexar->urlNormalEff.clear();
        const auto unit = makeUnit(true, record);
        int ended = 0;
        // Adds the effect from within the fire signal, while the attack clip is still running, so
        // the rest of that clip can set the time of the end. The unit is captured by reference,
        // because a copy of the pointer held in its own signal would keep it alive for good.
        unit->fireSig.add(
            [&] { unit->addEffect(unit->getEffect(sample.normal, true), sample.normal, true, false, false); });
        unit->fireEndSig.add([&] {
            EXPECT_EQ(unit->action(), Vexar::FLY);
            ++ended;
        });
        unit->setAction(sample.normal ? Vexar::NORMAL_ATTACK : Vexar::SKILL_ATTACK);
        // Enough for the attack clip and the replaced end together; the two further seconds below
        // would reveal a second end.
        harness.advance(1500);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(warnedOnce(log, sample.missing));
        harness.advance(2000);
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(VexarTest, DeathHidesTheUnitAndReportsItsEnd) {
    const auto unit = makeUnit(false);
    int ended = 0;
    // Connected before the action is set, so no end can come unheard.
    unit->deadEndSig.add([&] { ++ended; });
    unit->setAction(Vexar::DEAD);
    EXPECT_EQ(harness.windows.sounds.back(), "effect0001");
    harness.advance(1000);
    EXPECT_FALSE(unit->visible()) << "the death clip hides the unit";
    EXPECT_EQ(ended, 1);
}

TEST_F(VexarTest, ADeathWithoutItsClipEndsWhenItsTimeIsOverAndTakesTheUnitOff) {
    // A copy, so the exchange below concerns this unit and leaves the layer's own set as it is.
    Vexar::SharedLibraries libraries = layer->libraries();
    // The buff library stands in for the death one and offers no death clip, so no clip can report
    // the end and the deadline has to.
    libraries.death = libraries.buff;
    const testsupport::LogCapture log;
    const auto unit = makeUnit(false, fighttest::FightHarness::unit(101, 5), &libraries);
    int ended = 0;
    unit->deadEndSig.add([&] { ++ended; });
    unit->setAction(Vexar::DEAD);
    // The deadline falls between 300 and 600 ms. Until then the unit must stay visible, as hiding
    // it is part of the end.
    harness.advance(300);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(unit->visible());
    harness.advance(300);
    EXPECT_EQ(ended, 1);
    // The layer's tidying goes by this visibility; a unit left visible would keep its place in the
    // troop after its death.
    EXPECT_FALSE(unit->visible()) << "dropped with the dead at the next tidying";
    EXPECT_TRUE(warnedOnce(log, "the end of its death effect"));
}

TEST_F(VexarTest, AUnitWithoutAMechRecordStandsAsAPlaceholderAndPlaysLikeAnyOther) {
    auto record = fighttest::FightHarness::unit(101, 5);
    // Cleared before the unit is made, so neither an art name nor effects can be taken from the
    // record.
    record->vexar = nullptr;
    const auto unit = makeUnit(true, record);
    // Idle and flight are left out, as they are pictures and the cast would give null for them.
    for (const int action : {Vexar::NORMAL_ATTACK, Vexar::SKILL_ATTACK, Vexar::MISS, Vexar::HIT}) {
        EXPECT_TRUE(clipOf(unit->display(action))) << action;
    }
    int fired = 0;
    int ended = 0;
    unit->fireSig.add([&] { ++fired; });
    unit->deadEndSig.add([&] { ++ended; });
    unit->setAction(Vexar::NORMAL_ATTACK);
    // The four-frame clip of the broken art is still silent at 600 ms; the placeholder's clip has
    // fired by then.
    harness.advance(600);
    EXPECT_EQ(fired, 1);
    unit->setAction(Vexar::HIT);
    // Follows the hit at once, with no hurt effect in between, so a death must not depend on the
    // hit having ended.
    unit->setAction(Vexar::DEAD);
    harness.advance(1500);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(unit->visible());
}

TEST_F(VexarTest, ABuffCallShowsItsFirstShowableBuff) {
    const auto unit = makeUnit(true);
    // Three buffs in one call bring up a single pop-up, and the one of the other direction stays
    // hidden.
    unit->showBuff({1, 9, 2});
    EXPECT_TRUE(unit->buffDown()->visible());
    EXPECT_FALSE(unit->buffUp()->visible());
    EXPECT_EQ(clipOf(unit->buffDown()->getChildByName("buff"))->currentFrame(), 7);
    harness.advance(1000);
    EXPECT_FALSE(unit->buffDown()->visible()) << "hidden once played";

    // The first pop-up has ended by now, so this call starts from a clear unit and uses the other
    // direction.
    unit->showBuff({15, 6});
    EXPECT_TRUE(unit->buffUp()->visible());
    EXPECT_EQ(clipOf(unit->buffUp()->getChildByName("buff"))->currentFrame(), 4);
    // Buff 3 brings the dizzy marker, and the start of a new round takes it away again.
    unit->showBuff({3});
    EXPECT_TRUE(unit->vertigo()->visible());
    unit->newRound();
    EXPECT_FALSE(unit->vertigo()->visible());
    // A buff state shows the marker wherever buff 3 stands in its list.
    unit->updateBuffState({2, 3});
    EXPECT_TRUE(unit->vertigo()->visible());
    // A state without buff 3 leaves the marker as it is. To show only what a new round's buffs
    // hold, the unit's new round therefore has to come before its buff state.
    unit->updateBuffState({2});
    EXPECT_TRUE(unit->vertigo()->visible()) << "never hidden by a buff state";
}

TEST_F(VexarTest, DoubleSpeedChangesTheRateOfEveryClipAtOnce) {
    const auto unit = makeUnit(true);
    unit->setAction(Vexar::NORMAL_ATTACK);
    // Held from before the change, to show that a clip already playing follows the new rate.
    const auto attack = clipOf(unit->currDisp());
    // The factor goes in before the call: 15 frames a second times 2 gives the 30 expected below.
    // On the way back it is again set first, then the call brings the same clip to its normal
    // rate.
    GlobalVar::g_speedFactor = 2;
    unit->doubleSpeed(true);
    EXPECT_DOUBLE_EQ(attack->clock()->framesPerSecond(), 30);
    GlobalVar::g_speedFactor = 1;
    unit->doubleSpeed(false);
    EXPECT_DOUBLE_EQ(attack->clock()->framesPerSecond(), FightPace::CLIP_RATE);
}

} // namespace
} // namespace vexar
