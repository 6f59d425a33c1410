/*
 * Runs one attack step as a chain of callbacks: startAttack lifts the units and sends the attacker
 * out, arrive starts the attack or the cut-in before it, the attacker's fire signals lead to
 * showFire and fireEnded, and the flight home leads to returned and showDeaths. The links share
 * m_step, m_attacker and m_skillStep, which are set at the start of the step. Delayed calls and
 * tween ends go through onThisStep, so a new step or dispose cuts off the old chain. setTroops has
 * to come before startAttack, or no unit is found.
 */
#include "views/fight/FightLayer.h"

#include "global/ContentLocation.h"
#include "global/GlobalFunction.h"
#include "models/FightModel.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/anim/DelayedCall.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/log/Log.h"
#include "platform/sound/SoundManager.h"
#include "uis/common/IconProxy.h"
#include "uis/common/SwfHelper.h"
#include "views/fight/FightPace.h"
#include "views/fight/GridLayer.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

constexpr std::array<std::int32_t, 5> kMiddleRowCodes = {5, 7, 8, 9, 10};
constexpr double kShakeBase = 1;
constexpr double kShakeRange = 10;

// Returns an icon even when the clip lacks the named child; it is then simply not on display, and
// playCutIn can set its picture without a null test.
std::shared_ptr<IconProxy> iconIn(platform::MovieClip& clip, const char* child) {
    auto icon = std::make_shared<IconProxy>();
    if (const auto anchor = clip.getChildByName(child); anchor && anchor->asContainer()) {
        anchor->asContainer()->addChild(icon);
    }
    return icon;
}

void setFittedText(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path, const std::string& text) {
    if (const auto field = platform::child<platform::TextField>(root, path, "FightLayer")) {
        field->setAutoScale(true);
        field->setText(text);
    }
}

} // namespace

FightLayer::FightLayer(platform::LayoutLibrary& swf, std::shared_ptr<platform::SoundManager> sounds)
    : m_sounds(std::move(sounds)), m_selfCutIn(swf.createMovieClip("mc_skilltrigger")),
      m_enemyCutIn(swf.createMovieClip("mc_skilltrigger_enemy")) {
    initSignal(SKILL_TRIGGER);
    initSignal(FIRE_END);
    initSignal(ATTACK_END);
    // The order matters to playCutIn: index 0 is the mech's icon and index 1 the pilot's.
    m_selfIcons = {iconIn(*m_selfCutIn, "ms"), iconIn(*m_selfCutIn, "pilot")};
    m_enemyIcons = {iconIn(*m_enemyCutIn, "ms"), iconIn(*m_enemyCutIn, "pilot")};
    // Without looping, a cut-in reaches an end that can hand over to the attack; both clips wait
    // on their first frame until then.
    for (const auto& clip : {m_selfCutIn, m_enemyCutIn}) {
        clip->setLoop(false);
        clip->gotoAndStop(0);
    }
}

// Wraps a callback so that it does nothing once the layer is gone or another step has begun. The
// weak pointer is checked before any member is read, because the captured this may dangle by then.
std::function<void()> FightLayer::onThisStep(std::function<void()> call) {
    const std::weak_ptr<platform::DisplayObject> alive = weak_from_this();
    // The serial is copied when the wrapper is made: a call made in step 4 compares 4 with the
    // current serial and is dropped as soon as startAttack or dispose has raised it to 5.
    return [this, alive, serial = m_stepSerial, call = std::move(call)] {
        if (alive.lock() && serial == m_stepSerial) {
            call();
        }
    };
}

void FightLayer::setTroops(VexarLayer::Units& units, bool own) {
    (own ? m_self : m_enemy) = &units;
}

// Positions count from 1, so position 9 is index 8. The result is null for a side not yet set, for
// a position outside 1 to 9 and for an empty slot, so callers must test it.
std::shared_ptr<Vexar> FightLayer::unitAt(bool own, std::int32_t pos) const {
    const VexarLayer::Units* units = own ? m_self : m_enemy;
    if (!units || pos < 1 || pos > 9) {
        return nullptr;
    }
    return (*units)[static_cast<std::size_t>(pos - 1)];
}

void FightLayer::startAttack(const std::shared_ptr<FightInfoVO>& step) {
    // Raised before anything else, so that callbacks left over from the previous step are already
    // void while this one is being set up.
    ++m_stepSerial;
    m_step = step;
    m_targets = {};
    m_deathSeen = false;
    const bool own = step->bSelfAttack;
    m_attacker = step->attacker ? unitAt(own, step->attacker->pos) : nullptr;
    // Targets are looked up on the side opposite the attacker. Two results for one position share
    // a slot, and the later one decides between MISS and HIT.
    for (const auto& result : step->vecAttackResult) {
        const auto target = result->defender ? unitAt(!own, result->defender->pos) : nullptr;
        if (target) {
            m_targets[static_cast<std::size_t>(result->defender->pos - 1)] = target;
            target->setAction(result->bMiss ? Vexar::MISS : Vexar::HIT);
        }
    }
    // Targets are added in the depth order of VexarLayer rather than in result order, so
    // overlapping units cover each other by that order. The attacker is added after them and ends
    // up on top.
    for (const std::size_t index : VexarLayer::s_arrDepth) {
        if (m_targets[index]) {
            addQuiackChild(m_targets[index]);
        }
    }
    // Past this test the later methods use the attacker and the first defender without checking. A
    // step that fails it still sends FIRE_END and, unless skipped, ATTACK_END after a short pause,
    // so listeners waiting for them are not left hanging.
    if (!m_attacker || step->vecAttackResult.empty() || !step->vecAttackResult.front()->defender) {
        platform::logError("FightLayer: a step without its attacker or target is skipped");
        FightPace::juggler().delayCall(onThisStep([this] {
            dispatchSignals(FIRE_END);
            raiseAttackEnd();
        }), PAUSE_SECONDS);
        return;
    }
    // Decides the whole course of the step: the cut-in, the choice of effects and the shake all
    // follow this flag and not bUseSkill, so a unit without a skill goes through as a normal
    // attack.
    m_skillStep = step->bUseSkill && step->attacker->vexar && step->attacker->vexar->skill;
    if (step->bUseSkill && !m_skillStep) {
        platform::logWarning("FightLayer: the unit at " + std::to_string(step->attacker->pos) +
                             " has no skill; it attacks without one");
    }
    addQuiackChild(m_attacker);
    m_attacker->setAction(Vexar::FLY);
    const platform::Point point = strikePoint(*step);
    m_move = FightPace::juggler().tween(m_attacker, FightPace::tweenSeconds(MOVE_SECONDS),
                                        platform::Transition::EaseOutCubic);
    m_move->moveTo(point.x, point.y).setOnComplete(onThisStep([this] { arrive(); }));
}

// Looks only at the skill's first level, and there only at the first effect with type 1 and target
// 2; that effect's pos settles the answer, and later matching effects are not consulted.
bool FightLayer::middleRowStrike(const FightInfoVO& step) const {
    if (!step.bUseSkill || !step.attacker->vexar || !step.attacker->vexar->skill ||
        step.attacker->vexar->skill->levelVec.empty()) {
        return false;
    }
    for (const auto& effect : step.attacker->vexar->skill->levelVec.front().vecEffectVO) {
        if (effect.effectType == 1 && effect.target == 2) {
            return std::find(kMiddleRowCodes.begin(), kMiddleRowCodes.end(), effect.pos) != kMiddleRowCodes.end();
        }
    }
    return false;
}

// Works from the first result's defender alone. For an own attack on position 6, with the target
// standing on its cell {712, 520}, a melee unit stops at x 712 - 136 = 576, while a ranged one
// measures from the front cell of that row and stops at 592 - 166 = 426; y stays 520.
platform::Point FightLayer::strikePoint(const FightInfoVO& step) const {
    const bool own = step.bSelfAttack;
    const auto& first = *step.vecAttackResult.front()->defender;
    const auto index = static_cast<std::size_t>(std::clamp(first.pos, 1, 9) - 1);
    const auto& cells = own ? GridLayer::s_arrEnemuPos : GridLayer::s_arrSelfPos;
    // Own units approach from the left and stop at a smaller x than the target; enemies come from
    // the right and stop at a larger one.
    const double towards = own ? -1 : 1;
    const bool ranged = step.attacker->vexar && step.attacker->vexar->attackType == RANGED;
    const auto target = unitAt(!own, first.pos);
    platform::Point point{target ? target->x() : cells[index].x, target ? target->y() : cells[index].y};
    if (middleRowStrike(step)) {
        point.y = MIDDLE_ROW_Y;
        // The middle cell of the target's column: for index 5, 5 / 3 * 3 + 1 = 4, so an own melee
        // unit stops at 742 - 136 = 606. Ranged units measure from the middle front cell whatever
        // the target's column.
        point.x = ranged ? cells[1].x + towards * RANGED_OFFSET : cells[index / 3 * 3 + 1].x + towards * MELEE_OFFSET;
    } else if (ranged) {
        // The remainder picks the front-column cell in the target's row, so ranged units keep the
        // same distance however deep the target stands.
        point.x = cells[index % 3].x + towards * RANGED_OFFSET;
    } else {
        point.x += towards * MELEE_OFFSET;
    }
    return point;
}

void FightLayer::arrive() {
    // A skipped fight ends the chain here, with no further signal from this step.
    if (bSkip) {
        return;
    }
    // Both listeners are set before the attack action starts, so a signal raised early in it is
    // not missed. They fire once, and arrive sets them again for each step.
    m_attacker->fireSig.addOnce(onThisStep([this] { showFire(); }));
    m_attacker->fireEndSig.addOnce(onThisStep([this] { fireEnded(); }));
    if (m_skillStep) {
        playCutIn();
    } else {
        m_attacker->setAction(Vexar::NORMAL_ATTACK);
    }
}

// Holds the attacker idle while the clip plays. The clip's completion and the deadline both lead
// to endCutIn, so the skill attack follows even if the clip never reports its end.
void FightLayer::playCutIn() {
    m_attacker->setAction(Vexar::IDLE);
    const bool own = m_step->bSelfAttack;
    const auto& clip = cutIn(own);
    const auto& icons = own ? m_selfIcons : m_enemyIcons;
    addQuiackChild(clip);
    dispatchSignals(SKILL_TRIGGER, true);
    const VexarWithPilotVO& attacker = *m_step->attacker;
    if (attacker.pilot) {
        const std::string voice = "voice" + std::to_string(attacker.pilot->id);
        // The sound manager may be null; the voice is then not registered here, but playing it is
        // still requested by name.
        if (m_sounds) {
            m_sounds->addExternalSound(voice, contentLocation("res/sound/voice/" + voice + ".mp3"));
        }
        FightPace::playSound(voice);
    }
    clip->setCompleteFunction([this] { endCutIn(); });
    clip->gotoAndPlay(0);
    m_cutInWait.armForClip(*clip, FightPace::CLIP_RATE, "FightLayer: the end of the skill cut-in " + clip->name(),
                           onThisStep([this] { endCutIn(); }));
    FightPace::playSound("skill");
    if (attacker.vexar && attacker.vexar->skill) {
        setFittedText(clip, "skill.txt", attacker.vexar->skill->name);
    }
    if (attacker.pilot) {
        setFittedText(clip, "txtpilot.txt", attacker.pilot->name);
        const std::string picture = FightModel::artName(attacker.pilot->urlCool, "pilotcool");
        if (!picture.empty()) {
            icons[1]->setUrl(attacker.pilot->urlCool, picture, IconProxy::BOTTOM_LEFT);
        }
    }
    if (attacker.vexar && !attacker.vexar->urlCoolIcon.empty()) {
        icons[0]->setVexarCoolIcon(*attacker.vexar);
    }
}

// Cancels the deadline and clears the clip's completion function, so that whichever of the two
// came first, the other does not start the skill attack a second time.
void FightLayer::endCutIn() {
    m_cutInWait.cancel();
    const auto& clip = cutIn(m_step->bSelfAttack);
    clip->removeFromParent();
    clip->setCompleteFunction({});
    m_attacker->setAction(Vexar::SKILL_ATTACK);
}

// Puts the fire effect on the attacker and a hurt effect on each target found. The frame count of
// the last hurt effect obtained, 0 if there was none, sizes the shake.
void FightLayer::showFire() {
    const bool normal = !m_skillStep;
    m_attacker->addEffect(m_attacker->getEffect(normal, true), normal, true, false, false);
    int lastFrames = 0;
    for (const auto& result : m_step->vecAttackResult) {
        const auto target = result->defender ? unitAt(!m_step->bSelfAttack, result->defender->pos) : nullptr;
        auto hurt = m_attacker->getEffect(normal, false);
        if (hurt) {
            lastFrames = hurt->totalFrames();
        }
        if (target) {
            target->addEffect(hurt, normal, false, result->bMiss, result->bCrit, result->damage);
        }
    }
    if (m_skillStep) {
        shake(lastFrames);
    }
}

// Shakes the parent and not this layer, so everything in the scene moves together; without a
// parent there is nothing to shake.
void FightLayer::shake(int frames) {
    auto* scene = parent();
    if (!scene) {
        return;
    }
    const auto sceneObject = scene->protect();
    // The rest position is recorded once, before the first shake moves the scene. Reading it again
    // during a later shake could take a displaced point for the rest and let the scene drift.
    if (!m_shakeMade) {
        m_shakeMade = true;
        m_shakeRest = {scene->x(), scene->y()};
        m_shakeOffset = {kShakeBase + kShakeRange * GlobalFunction::random(),
                         kShakeBase + kShakeRange * GlobalFunction::random()};
        // Ten repeats for each second of the effect, matching SHAKE_SECONDS: 30 frames at 15 a
        // second last 2 seconds and give 20 repeats. Under 2 frames the result is 0.
        m_shakeRepeats = static_cast<int>(std::floor(frames / FightPace::CLIP_RATE * 10));
    }
    platform::Juggler& juggler = FightPace::juggler();
    // An unfinished shake is stopped and the scene put back at rest, so each shake starts from the
    // same point.
    juggler.killTweens(*sceneObject);
    sceneObject->setPosition(m_shakeRest.x, m_shakeRest.y);
    auto back = std::make_shared<platform::Tween>(sceneObject, SHAKE_SECONDS, platform::Transition::EaseInOutExpo);
    back->moveTo(m_shakeRest.x, m_shakeRest.y);
    if (m_shakeRepeats > 0) {
        m_shakeTween = std::make_shared<platform::Tween>(sceneObject, SHAKE_SECONDS, platform::Transition::EaseInOutExpo);
        m_shakeTween->moveTo(m_shakeRest.x + m_shakeOffset.x, m_shakeRest.y + m_shakeOffset.y);
        // The back tween is chained to follow the repeats, so the scene finishes at rest wherever
        // the last repeat left it.
        m_shakeTween->setRepeatCount(m_shakeRepeats).setNextTween(back);
    } else {
        // A hurt effect too short to size the shake only settles the scene.
        m_shakeTween = back;
    }
    juggler.add(m_shakeTween);
}

// Sends SKILL_TRIGGER false after normal attacks too, so listeners must accept it without a
// preceding true.
void FightLayer::fireEnded() {
    dispatchSignals(SKILL_TRIGGER, false);
    dispatchSignals(FIRE_END);
    const auto& cells = m_step->bSelfAttack ? GridLayer::s_arrSelfPos : GridLayer::s_arrEnemuPos;
    // The attacker's position is known to lie in 1 to 9, because startAttack found the unit
    // through unitAt.
    const platform::Point home = cells[static_cast<std::size_t>(m_step->attacker->pos - 1)];
    // Mirrors the unit for the flight home; returned turns it round again.
    m_attacker->setScaleX(-1);
    m_move = FightPace::juggler().tween(m_attacker, FightPace::tweenSeconds(MOVE_SECONDS),
                                        platform::Transition::EaseOutCubic);
    m_move->moveTo(home.x, home.y).setOnComplete(onThisStep([this] { returned(); }));
}

void FightLayer::returned() {
    if (bSkip) {
        return;
    }
    m_attacker->setScaleX(1);
    m_attacker->setAction(Vexar::IDLE);
    // bSkip is tested again after the pause, since the fight may be skipped while it runs.
    FightPace::juggler().delayCall(onThisStep([this] {
        if (!bSkip) {
            showDeaths();
        }
    }), PAUSE_SECONDS);
}

// A target dies when its hpLeft is 0 or less. With no deaths the step ends at once; otherwise it
// ends a pause after the first death animation to finish.
void FightLayer::showDeaths() {
    bool anyDeath = false;
    for (const auto& result : m_step->vecAttackResult) {
        const auto target = result->defender ? unitAt(!m_step->bSelfAttack, result->defender->pos) : nullptr;
        if (!target || result->hpLeft > 0) {
            continue;
        }
        anyDeath = true;
        target->setAction(Vexar::DEAD);
        target->deadEndSig.addOnce(onThisStep([this] {
            // Several units may die in one step and each reports its end; only the first may raise
            // ATTACK_END, or the playback would be told of several ends for one step.
            if (m_deathSeen) {
                return;
            }
            m_deathSeen = true;
            FightPace::juggler().delayCall(onThisStep([this] { raiseAttackEnd(); }), PAUSE_SECONDS);
        }));
    }
    if (!anyDeath) {
        raiseAttackEnd();
    }
}

void FightLayer::raiseAttackEnd() {
    if (!bSkip) {
        dispatchSignals(ATTACK_END);
    }
}

// Raising the serial voids every callback made by onThisStep. The clips' completion functions hold
// a bare this outside that guard, so they are cleared separately before the clips are disposed.
void FightLayer::dispose() {
    ++m_stepSerial;
    m_cutInWait.cancel();
    if (m_move) {
        FightPace::juggler().remove(*m_move);
    }
    for (const auto& clip : {m_selfCutIn, m_enemyCutIn}) {
        clip->setCompleteFunction({});
        clip->dispose();
    }
    // The unit lists belong to VexarLayer; only the pointers are dropped.
    m_self = nullptr;
    m_enemy = nullptr;
    BaseView::dispose();
}

} // namespace vexar
