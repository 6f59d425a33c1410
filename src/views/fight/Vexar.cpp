/*
 * Builds a fight unit out of shared layouts and its mech's art, then shows one prepared display at
 * a time as actions change. setMS has to run first, because every action draws on the sprites,
 * clips and libraries it stores. An attack goes from setAction through the clip's "fire" event to
 * fireSig, and later from addEffect through playFire to endFire, which returns the unit to FLY and
 * sends fireEndSig. A hit goes through playHurt and falls back to IDLE, while a death goes through
 * playDeath to deadEndSig. The waits for "fire", for the fire effect's end and for the death's end
 * each pair the awaited event with an ArtDeadline, and whichever comes first turns the other off.
 */
#include "views/fight/Vexar.h"

#include "global/GlobalConfig.h"
#include "models/FightModel.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rect.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/log/Log.h"
#include "uis/common/MySwf.h"
#include "views/fight/FightPace.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vexar {
namespace {

// Indexed by action code, IDLE (0) to HIT (5), so the order must follow the constants in the
// class: SKILL_ATTACK is 3 and finds "mc_skill_attack". DEAD (6) has no entry, because playDeath
// borrows the HIT clip.
constexpr std::array<const char*, 6> kActionSymbols = {"spr_idle",      "spr_fly", "mc_normal_attack",
                                                       "mc_skill_attack", "mc_miss", "mc_hit"};
constexpr std::array<std::string_view, 6> kAuditPlatforms = {"ios_t", "ios", "ios_en", "ios_eur", "and_en", "and_eur"};
constexpr double kAuditInfoLift = 20;
constexpr double kAuraX = -50;
constexpr double kAuraY = -19;
constexpr double kVertigoX = -60;
constexpr double kMarkerY = -150;
constexpr double kDigitSpacing = 27;
// Two digit spacings (2 * 27), the distance from the first digit to the third; showDigits centres
// a number against it.
constexpr double kThreeDigitField = 54;
// The effect libraries by index: normal fire, normal hurt, skill fire, skill hurt.
constexpr std::size_t kNormalFire = 0;
constexpr std::size_t kNormalHurt = 1;
constexpr std::size_t kSkillFire = 2;
constexpr std::size_t kSkillHurt = 3;

bool auditInfoLifted() {
    return GlobalConfig::g_bForAudit &&
           std::find(kAuditPlatforms.begin(), kAuditPlatforms.end(), GlobalConfig::g_Platform) != kAuditPlatforms.end();
}

std::shared_ptr<platform::MovieClip> asClip(const std::shared_ptr<platform::DisplayObject>& object) {
    return std::dynamic_pointer_cast<platform::MovieClip>(object);
}

// A symbol whose name holds "spr" is a still picture, any other a clip.
bool isStill(std::string_view symbol) {
    return symbol.find("spr") != std::string_view::npos;
}

} // namespace

Vexar::Vexar() = default;

// The order matters. The record is stored before buildInfo reads the mech kind from it, the art is
// opened before buildDisplays cuts displays from it, and updateInfo comes last because it needs
// the measured bars and the aura. The unit has no children yet when this returns; the first
// setAction puts them in.
void Vexar::setMS(const SharedLibraries& libraries, std::shared_ptr<VexarWithPilotVO> record, bool own) {
    m_death = libraries.death;
    m_own = own;
    m_record = std::move(record);
    buildInfo(*libraries.ui);
    buildMarkers(*libraries.buff, *libraries.ui);
    m_aura = libraries.aura->createMovieClip("mc_effect9999");
    m_aura->setPosition(kAuraX, kAuraY);
    m_aura->play();
    openArt();
    buildDisplays();
    updateInfo(*m_record);
}

void Vexar::buildInfo(platform::LayoutLibrary& ui) {
    m_info = ui.createSprite("spr_info");
    if (auditInfoLifted()) {
        m_info->setY(m_info->y() - kAuditInfoLift);
    }
    m_hp = m_info->getChildByName("hp");
    m_sp = m_info->getChildByName("sp");
    // Measured once, before any clipping, so that later ratios are taken of the same full width. A
    // missing bar counts as 0 and is skipped by updateInfo.
    m_hpWidth = m_hp ? m_hp->width() : 0;
    m_spWidth = m_sp ? m_sp->width() : 0;
    if (const auto kind = platform::child<platform::MovieClip>(m_info, "type", "Vexar");
        kind && m_record->vexar) {
        // Kinds count from 1 and frames from 0, so kind 1 stops on frame 0 and kind 3 on frame 2.
        kind->gotoAndStop(static_cast<int>(m_record->vexar->kind) - 1);
    }
}

void Vexar::buildMarkers(platform::LayoutLibrary& buff, platform::LayoutLibrary& ui) {
    m_buffInc = buff.createMovieClip("mc_buff_inc");
    m_buffDec = buff.createMovieClip("mc_buff_dec");
    for (const auto& popUp : {m_buffInc, m_buffDec}) {
        popUp->setLoop(false);
        popUp->setVisible(false);
    }
    m_vertigo = buff.createMovieClip("mc_vertigo");
    m_vertigo->setPosition(kVertigoX, kMarkerY);
    m_vertigo->setVisible(false);
    // Started once here; afterwards the marker is shown and hidden by its visibility alone.
    m_vertigo->play();
    m_hurtNumber = ui.createMovieClip("mc_hurtnumber");
    m_hurtNumber->setLoop(false);
    m_hurtNumber->setY(kMarkerY);
    m_hurtNumber->setVisible(false);
    m_normalRow = ui.createSprite("spr_num");
    m_critRow = ui.createSprite("spr_critnum");
    // Both digit rows sit in the same field, so they move with the number's animation, and
    // showDigits picks the one that is seen.
    if (const auto field = platform::child<platform::DisplayObjectContainer>(m_hurtNumber, "num", "Vexar")) {
        field->addChild(m_normalRow);
        field->addChild(m_critRow);
    }
}

// Without a mech record m_art and the effect slots stay null. That is a state the rest handles:
// buildDisplays falls back to placeholders and getEffect returns null.
void Vexar::openArt() {
    if (!m_record->vexar) {
        platform::logError("Vexar: a unit at " + std::to_string(m_record->pos) + " has no mech");
        return;
    }
    const VexarVO& mech = *m_record->vexar;
    const std::string art = FightModel::artName(mech.url, "vexar");
    m_art = FightPace::openLibrary(art + "layout");
    // The order must match the library indexes kNormalFire to kSkillHurt, since the loop stores by
    // position.
    const std::array<const std::string*, 4> paths = {&mech.urlNormalEff, &mech.urlNormalHurtEff, &mech.urlSkillEff,
                                                     &mech.urlSkillHurtEff};
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const std::string name = FightModel::artName(*paths[index], "effect");
        if (!name.empty()) {
            m_effects[index] = FightPace::openLibrary(name + "layout");
        }
    }
    // The names of the two fire effects are kept because playFire also uses them as sound names.
    m_normalEffect = FightModel::artName(mech.urlNormalEff, "effect");
    m_skillEffect = FightModel::artName(mech.urlSkillEff, "effect");
}

void Vexar::buildDisplays() {
    for (std::size_t action = 0; action < kActionSymbols.size(); ++action) {
        const std::string_view symbol = kActionSymbols[action];
        std::shared_ptr<platform::DisplayObject> shown;
        if (!m_art) {
            shown = placeholderDisplay(symbol);
        } else if (isStill(symbol)) {
            shown = m_art->createSprite(symbol);
        } else {
            auto clip = m_art->createMovieClip(symbol);
            clip->setLoop(false);
            // The clips are kept and reused for every later action, so listening once at creation
            // is enough; listening again in setAction would handle an event twice.
            listenFrames(*clip);
            shown = clip;
        }
        if (!m_own) {
            shown->setScaleX(-1);
        }
        m_displays[action] = shown;
    }
}

// Returns the same kind of object real art would give, a sprite or a clip. The clip type matters:
// playDeath and playFire use the hit and attack displays as clips without a null test.
std::shared_ptr<platform::DisplayObject> Vexar::placeholderDisplay(std::string_view symbol) const {
    std::shared_ptr<platform::DisplayObject> shown;
    if (isStill(symbol)) {
        shown = std::make_shared<platform::Sprite>();
    } else {
        auto clip = std::make_shared<platform::MovieClip>(
            std::make_shared<platform::ClipClock>(FightPace::juggler(), FightPace::clipRate()),
            std::vector<std::shared_ptr<platform::DisplayObject>>{}, std::vector<platform::ClipFrame>{});
        clip->setLoop(false);
        shown = clip;
    }
    shown->setName(std::string(symbol));
    return shown;
}

// DEAD and unknown codes give a null pointer. It is static so that the returned reference stays
// valid after the call.
const std::shared_ptr<platform::DisplayObject>& Vexar::display(int action) const {
    static const std::shared_ptr<platform::DisplayObject> none;
    return action >= IDLE && action < DEAD ? m_displays[static_cast<std::size_t>(action)] : none;
}

void Vexar::listenFrames(platform::MovieClip& clip) {
    for (const char* name : {"fire", "gotoandplay", "hidems"}) {
        clip.addEventListener(name, [this](const platform::Event& event) { onFrameEvent(event); });
    }
}

// "gotoandplay" moves the unit's current display, not the clip that sent the event, which is how a
// hurt effect can start the resting hit clip. It is ignored when the sender is hidden. Its frame
// number counts from 1, so a value of 5 plays from frame 4.
void Vexar::onFrameEvent(const platform::Event& event) {
    if (event.type == "fire") {
        fire();
    } else if (event.type == "hidems") {
        setVisible(false);
    } else if (event.type == "gotoandplay") {
        const auto* display = platform::DisplayEvent::from(event);
        const auto* frame = std::any_cast<std::int32_t>(&event.data);
        const auto current = asClip(m_currDisp);
        if (display && display->target && display->target->visible() && frame && current) {
            current->gotoAndPlay(*frame - 1);
        }
    }
}

// Rebuilds the child list from nothing on each call, in drawing order: the aura at the back, then
// the action's display, then the bars, markers and damage number in front. Effects lying directly
// on the unit are taken off by this too. An unknown code returns before anything has changed.
void Vexar::setAction(int action) {
    if (action < IDLE || action > DEAD) {
        platform::logError("Vexar: no action " + std::to_string(action));
        return;
    }
    removeChildren();
    addQuiackChild(m_aura);
    m_action = action;
    // A new action ends the wait of the attack before it; otherwise that deadline could send
    // fireSig in the middle of another action.
    m_fireWait.cancel();
    if (action == DEAD) {
        playDeath();
    } else {
        m_currDisp = m_displays[static_cast<std::size_t>(action)];
        if (const auto clip = asClip(m_currDisp)) {
            if (action == HIT || action == MISS) {
                // Hit and miss clips rest on their first frame until something starts them: a
                // "gotoandplay" event for a hit, playHurt itself for a miss.
                clip->gotoAndStop(0);
            } else {
                clip->gotoAndPlay(0);
            }
            if (action == NORMAL_ATTACK || action == SKILL_ATTACK) {
                waitForFire(clip);
            }
        }
        addQuiackChild(m_currDisp);
    }
    addQuiackChild(m_info);
    addQuiackChild(m_vertigo);
    addQuiackChild(m_buffInc);
    addQuiackChild(m_buffDec);
    addQuiackChild(m_hurtNumber);
}

void Vexar::waitForFire(const std::shared_ptr<platform::MovieClip>& attack) {
    // When the deadline passes it sends fireSig directly. A real "fire" event goes through fire()
    // instead, which cancels the deadline so that it can't send the signal again.
    m_fireWait.armForClip(*attack, FightPace::CLIP_RATE, about("the \"fire\" event of its " + attack->name()),
                          [this] { fireSig.dispatch(); });
}

void Vexar::fire() {
    // Cancelled before the dispatch, because a listener may start another attack, and cancelling
    // afterwards would drop the wait just armed for it.
    m_fireWait.cancel();
    fireSig.dispatch();
}

// The hit clip is played from the displays without becoming m_currDisp, and the death effect is
// laid over it. The completion function and the deadline are both in place before the effect
// starts, and the normal end cancels the deadline before it sends deadEndSig.
void Vexar::playDeath() {
    const auto hit = asClip(m_displays[HIT]);
    hit->gotoAndPlay(0);
    addQuiackChild(hit);
    m_deathEffect = m_death->createMovieClip("mc_effect0001");
    m_deathEffect->setLoop(false);
    FightPace::playSound("effect0001");
    addQuiackChild(m_deathEffect);
    listenFrames(*m_deathEffect);
    m_deathEffect->setCompleteFunction([this] {
        m_deathWait.cancel();
        deadEndSig.dispatch();
    });
    m_deathWait.armForClip(*m_deathEffect, FightPace::CLIP_RATE, about("the end of its death effect"),
                           [this] { endDeath(); });
    m_deathEffect->gotoAndPlay(0);
}

// Reached through the deadline alone. The completion function is cleared first, so that an effect
// ending late can't send deadEndSig a second time.
void Vexar::endDeath() {
    // The death effect hides the unit as it plays; without it the unit leaves all the same.
    m_deathEffect->setCompleteFunction({});
    // VexarLayer::tidy recognises units to drop by their being hidden, so a dead unit left visible
    // would keep its cell.
    setVisible(false);
    deadEndSig.dispatch();
}

std::string Vexar::about(const std::string& what) const {
    const std::string mech = m_record->vexar ? " (mech " + std::to_string(m_record->vexar->id) + ")" : "";
    return "Vexar at " + std::to_string(m_record->pos) + mech + ": " + what;
}

// Keeps the right end of the bar, so it empties from the left. With a width of 200 and a ratio of
// 0.25 the rectangle starts at 200 - 50 = 150 and the last 50 units stay; at 0 it starts at 200
// and nothing is left. The height is divided by the scale to get back to the bar's unscaled size.
void Vexar::clipBar(platform::DisplayObject& bar, double fullWidth, double ratio) {
    const double shown = std::clamp(ratio, 0.0, 1.0);
    bar.setClipRect(platform::Rect{fullWidth - fullWidth * shown, 0, fullWidth, bar.height() / bar.scaleY()});
}

void Vexar::updateInfo(const VexarWithPilotVO& record) {
    // A maximum of 0 shows an empty bar.
    const auto ratio = [](std::int32_t value, std::int32_t maximum) {
        // The cast comes before the division; in whole numbers 50 of 200 would give 0 instead of
        // 0.25.
        return maximum > 0 ? static_cast<double>(value) / maximum : 0.0;
    };
    if (m_hp) {
        clipBar(*m_hp, m_hpWidth, ratio(record.currHP, record.maxHP));
    }
    if (m_sp) {
        clipBar(*m_sp, m_spWidth, std::min(1.0, ratio(record.currSP, record.maxSP)));
    }
    m_aura->setVisible(record.currSP >= record.maxSP);
}

// Fire clips are handed over untracked and disposed by playFire or dispose. Hurt clips are also
// kept in m_hurtList, because they play on other units but belong to the one that made them.
std::shared_ptr<platform::MovieClip> Vexar::getEffect(bool normal, bool fire) {
    if (fire) {
        const auto& library = m_effects[normal ? kNormalFire : kSkillFire];
        return library ? library->createMovieClip("mc_fire_effect") : nullptr;
    }
    // The newest clip stands for the whole list: once it has no parent, the list is disposed. A
    // caller must therefore place a hurt clip on a unit before asking for the next one, or the
    // unplaced clip is disposed here.
    if (!m_hurtList.empty() && !m_hurtList.back()->parent()) {
        dropHurtEffects();
    }
    const auto& library = m_effects[normal ? kNormalHurt : kSkillHurt];
    if (!library) {
        return nullptr;
    }
    auto clip = library->createMovieClip("mc_hurt_effect");
    clip->setScale(HURT_SCALE);
    m_hurtList.push_back(clip);
    return clip;
}

void Vexar::dropHurtEffects() {
    for (const auto& clip : m_hurtList) {
        clip->dispose();
    }
    m_hurtList.clear();
}

std::shared_ptr<platform::MovieClip> Vexar::attackClip(bool normal) const {
    return asClip(m_displays[normal ? NORMAL_ATTACK : SKILL_ATTACK]);
}

void Vexar::addEffect(const std::shared_ptr<platform::MovieClip>& clip, bool normal, bool fire, bool miss, bool crit,
                      std::int32_t damage) {
    // A null fire clip is passed on as well, since the attack must still reach endFire.
    if (fire) {
        playFire(clip, normal);
    } else if (clip) {
        playHurt(clip, miss, crit, damage);
    }
}

void Vexar::playFire(const std::shared_ptr<platform::MovieClip>& clip, bool normal) {
    if (m_fireEffect) {
        // Cleared so that the replaced effect can't call endFire for the attack that follows it.
        m_fireEffect->setCompleteFunction({});
        m_fireEffect->dispose();
    }
    m_fireEffect = clip;
    const auto attack = attackClip(normal);
    const auto anchor = attack->getChildByName("fire");
    if (!clip || !anchor || !anchor->asContainer()) {
        const std::string missing = clip ? "the \"fire\" anchor of its " + attack->name()
                                         : std::string("its ") + (normal ? "normal" : "skill") + " fire effect";
        // With nothing to play, the attack clip itself sets the time, and endFire still runs when
        // it is up.
        m_fireEndWait.armForClip(*attack, FightPace::CLIP_RATE, about(missing), [this] { endFire(); });
        return;
    }
    FightPace::playSound(normal ? m_normalEffect : m_skillEffect);
    clip->setLoop(false);
    // The effect becomes a child of the attack clip's anchor, so it follows the anchor's motion
    // and goes when that clip is taken off.
    anchor->asContainer()->addQuiackChild(clip);
    clip->setCompleteFunction([this] { endFire(); });
    m_fireEndWait.armForClip(*clip, FightPace::CLIP_RATE, about("the end of its " + clip->name()),
                             [this] { endFire(); });
    clip->gotoAndPlay(0);
}

// Both the effect's end and the deadline lead here, so each is switched off before the signal goes
// out. FLY is set before the dispatch; the other way round it would overwrite an action chosen by
// a listener.
void Vexar::endFire() {
    m_fireEndWait.cancel();
    if (m_fireEffect) {
        m_fireEffect->setCompleteFunction({});
        m_fireEffect->removeFromParent();
    }
    setAction(FLY);
    fireEndSig.dispatch();
}

void Vexar::playHurt(const std::shared_ptr<platform::MovieClip>& clip, bool miss, bool crit, std::int32_t damage) {
    if (m_hurtEffect) {
        m_hurtEffect->setCompleteFunction({});
        // Taken off but not disposed: the clip is still in the m_hurtList of the unit that made
        // it, which disposes it later.
        m_hurtEffect->removeFromParent();
    }
    m_hurtEffect = clip;
    if (m_own) {
        // The reverse of buildDisplays, which mirrors the enemy's art: here the effect is mirrored
        // when it lands on an own unit.
        clip->setScaleX(-1);
    }
    clip->setVisible(!miss);
    if (const auto current = asClip(m_currDisp); miss && current) {
        // A missed effect runs hidden, and onFrameEvent ignores "gotoandplay" from a hidden clip,
        // so the current clip is started here.
        current->gotoAndPlay(0);
    }
    clip->setLoop(false);
    addQuiackChild(clip);
    listenFrames(*clip);
    showDigits(crit, damage);
    m_hurtNumber->setVisible(!miss);
    // The clip is held weakly because it stores this function itself; a shared pointer would make
    // it keep itself alive. The number stands still while the effect plays and starts its own
    // animation when the effect ends, then hides and rewinds.
    clip->setCompleteFunction([this, played = std::weak_ptr<platform::MovieClip>(clip), miss] {
        m_hurtNumber->setVisible(!miss);
        m_hurtNumber->setCompleteFunction([this] {
            m_hurtNumber->setVisible(false);
            m_hurtNumber->gotoAndStop(0);
        });
        m_hurtNumber->gotoAndPlay(0);
        if (const auto ended = played.lock()) {
            ended->setCompleteFunction({});
            ended->removeFromParent();
        }
        m_hurtEffect.reset();
        // setAction puts the damage number back among the children, so its animation goes on over
        // the idle pose.
        setAction(IDLE);
    });
    clip->gotoAndPlay(0);
}

// All places go back to frame 0 first, or the tail of an earlier, longer number would remain. A
// damage of 0 or less stops there, with no digit set.
void Vexar::showDigits(bool crit, std::int32_t damage) {
    m_critRow->setVisible(crit);
    m_normalRow->setVisible(!crit);
    const auto& row = digitRow(crit);
    std::array<std::shared_ptr<platform::MovieClip>, DIGITS> digits;
    for (int index = 0; index < DIGITS; ++index) {
        digits[static_cast<std::size_t>(index)] =
            platform::child<platform::MovieClip>(row, "num" + std::to_string(index + 1), "Vexar");
        if (digits[static_cast<std::size_t>(index)]) {
            digits[static_cast<std::size_t>(index)]->gotoAndStop(0);
        }
    }
    m_hurtNumber->setX(0);
    if (damage <= 0) {
        return;
    }
    // The cap has seven digits, as many as there are places, so the text can't run past the array.
    const std::string text = std::to_string(std::min(damage, MAX_SHOWN_DAMAGE));
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (digits[index]) {
            // Digits start at frame 2: '0' is frame 2 and '9' is frame 11.
            digits[index]->gotoAndStop(text[index] - '0' + 2);
        }
    }
    // Shifts the number by half of what it lacks or exceeds against three digits: one digit moves
    // by 54 / 2 = 27, three stay at 0, five move by (54 - 108) / 2 = -27.
    m_hurtNumber->setX((kThreeDigitField - static_cast<double>(text.size() - 1) * kDigitSpacing) / 2);
}

// At most one id takes effect. For {1, 5, 6}, 1 is out of range and skipped, 5 is a decreasing
// buff and pops up m_buffDec on frame 5 - 2 = 3, and 6 is not reached.
void Vexar::showBuff(const std::vector<std::int32_t>& buffIds) {
    for (const std::int32_t id : buffIds) {
        if (id < FIRST_SHOWN_BUFF || id > LAST_SHOWN_BUFF) {
            continue;
        }
        if (id == DIZZY_BUFF) {
            m_vertigo->setVisible(true);
            return;
        }
        static constexpr std::array<std::int32_t, 5> kDecreasing = {4, 5, 9, 12, 14};
        const bool decrease = std::find(kDecreasing.begin(), kDecreasing.end(), id) != kDecreasing.end();
        popUp(decrease ? m_buffDec : m_buffInc, id - FIRST_SHOWN_BUFF);
        return;
    }
}

void Vexar::popUp(const std::shared_ptr<platform::MovieClip>& shown, int frame) {
    shown->setVisible(true);
    if (const auto picture = platform::child<platform::MovieClip>(shown, "buff", "Vexar")) {
        picture->gotoAndStop(frame);
    }
    // Weak for the same reason as in playHurt: the function is stored in the clip it refers to.
    shown->setCompleteFunction([played = std::weak_ptr<platform::MovieClip>(shown)] {
        if (const auto ended = played.lock()) {
            ended->setCompleteFunction({});
            ended->setVisible(false);
        }
    });
    shown->gotoAndPlay(0);
}

void Vexar::newRound() {
    m_vertigo->setVisible(false);
}

void Vexar::updateBuffState(const std::vector<std::int32_t>& buffIds) {
    if (std::find(buffIds.begin(), buffIds.end(), DIZZY_BUFF) != buffIds.end()) {
        m_vertigo->setVisible(true);
    }
}

// The rate is read from FightPace, not from the argument, so the pace has to be changed before
// this call. The shared libraries are left to VexarLayer::doubleSpeed.
void Vexar::doubleSpeed(bool /*doubled*/) {
    const double rate = FightPace::clipRate();
    if (m_art) {
        m_art->setFramesPerSecond(rate);
    }
    for (const auto& library : m_effects) {
        if (library) {
            library->setFramesPerSecond(rate);
        }
    }
}

// Waits and signals go first, so that no deadline or listener runs while the parts are taken down.
// Effects go before the displays they may be attached to, and libraries are released after the
// clips made from them.
void Vexar::dispose() {
    m_fireWait.cancel();
    m_fireEndWait.cancel();
    m_deathWait.cancel();
    fireSig.removeAll();
    fireEndSig.removeAll();
    deadEndSig.removeAll();
    if (m_fireEffect) {
        m_fireEffect->stop();
        m_fireEffect->setCompleteFunction({});
        m_fireEffect->dispose();
    }
    if (m_hurtEffect) {
        m_hurtEffect->setCompleteFunction({});
        m_hurtEffect->removeFromParent();
    }
    dropHurtEffects();
    for (const auto& clip : {m_deathEffect, m_aura, m_hurtNumber, m_buffInc, m_buffDec, m_vertigo}) {
        if (clip) {
            clip->dispose();
        }
    }
    for (auto& display : m_displays) {
        if (display) {
            display->dispose();
        }
        display.reset();
    }
    m_currDisp.reset();
    for (const auto& library : m_effects) {
        if (library) {
            library->release();
        }
    }
    if (m_art) {
        m_art->release();
    }
    // Shared by the units of the fight, so it is let go here but released by VexarLayer.
    m_death.reset();
    Sprite::dispose();
}

} // namespace vexar
