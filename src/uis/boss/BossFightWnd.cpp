/*
 * Shows the boss fight and keeps its controls in step with a three-way state: ready to attack,
 * waiting for revival, or war over. setData takes a war record, resets to ready, and starts a wait
 * if the last attack is recent enough. The two countdown methods are then called with the current
 * time and work from that same record, as do the health bar, the bonus and the count. Each hit
 * borrows a number clip from a pool, plays it at a random point and puts it back when it ends.
 * Taps are told apart by control name and passed on as click kinds.
 */
#include "uis/boss/BossFightWnd.h"

#include "common/ClickVO.h"
#include "global/ContentLocation.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/ArtDeadline.h"
#include "uis/common/CardParts.h"
#include "uis/common/DesignSize.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

constexpr const char* BOSS_LAYOUT = "bosslayout";
constexpr const char* BACKGROUND = "res/bg/bg01.atf";
constexpr const char* BACKGROUND_LOADER = "boss_bg";
constexpr double HP_HEIGHT = 13;
constexpr double HALF = 0.5;
// The boss's picture stands below the top bar, its right edge on the screen's.
constexpr double COOL_Y = 120;
// The sample pictures are small beside the boss's tap area; shown at twice their size.
constexpr double COOL_SCALE = 2;
constexpr double SMALL_ICON_SCALE = 0.7;
// Added to the x of each hit point: 553 becomes 603 and 829 becomes 879, which still lies inside
// the attack area's span of 480 to 930.
constexpr double HIT_SHIFT_X = 50;
// The clip rates the hit number may be given; its deadline counts at the slowest.
constexpr double HURT_CLIP_RATE = 30;

struct Place {
    std::int32_t x;
    std::int32_t y;
};
constexpr Place ATTACK_AREA{480, 130};
constexpr std::int32_t ATTACK_WIDTH = 450;
constexpr std::int32_t ATTACK_HEIGHT = 380;
constexpr Place GOLD_AREA{46, 176};
constexpr Place WISDOM_AREA{176, 176};
constexpr std::int32_t INSPIRE_SIZE = 100;
constexpr Place GOLD_PRICE{60, 308};
constexpr Place WISDOM_PRICE{190, 308};
constexpr Place GOLD_PURSE{330, 46};
constexpr Place CHALLENGE{560, 560};
constexpr Place REVIVAL{750, 560};
constexpr Place RANKING{36, 430};
constexpr Place QUIT{176, 430};

// The button comes back without a listener or a parent, and the caller has to add both. The name
// given here is the one clickHandler compares.
std::shared_ptr<platform::Button> captioned(platform::LayoutLibrary& layout, const char* symbol, const char* name,
                                            const std::string& caption, Place at) {
    auto button = layout.createButton(symbol);
    button->setName(name);
    SwfHelper::getInstance().setCaption(*button, caption);
    button->setPosition(at.x, at.y);
    return button;
}

} // namespace

// The array is sized by HIT_POINTS, so raising that constant without adding points here would
// leave the new entries at 0, 0.
const std::array<std::array<double, 2>, BossFightWnd::HIT_POINTS>& BossFightWnd::hitPoints() {
    static const std::array<std::array<double, 2>, HIT_POINTS> points{{{553, 213},
                                                                       {687, 178},
                                                                       {826, 174},
                                                                       {812, 245},
                                                                       {660, 266},
                                                                       {746, 316},
                                                                       {575, 329},
                                                                       {828, 355},
                                                                       {681, 382},
                                                                       {829, 421},
                                                                       {569, 439}}};
    return points;
}

// Splits the damage into decimal digits, highest first and without leading zeros. 1205 skips the
// three largest powers, then gives 1, 2, 0 and finally 5; its inner zero is kept because leading
// is already false. Negative damage is shown as 0.
std::vector<std::int32_t> BossFightWnd::hurtDigits(std::int32_t hurt) {
    std::int32_t rest = std::clamp(hurt, 0, MAX_SHOWN_HURT);
    std::vector<std::int32_t> digits;
    bool leading = true;
    // The highest power is a million, so the first digit stays a single one only while
    // MAX_SHOWN_HURT is below ten million.
    for (std::int32_t power = 1000000; power >= 10; power /= 10) {
        const std::int32_t digit = rest / power;
        rest -= digit * power;
        if (digit != 0 || !leading) {
            digits.push_back(digit);
            leading = false;
        }
    }
    // The units are added unconditionally, so a damage of 0 still yields one digit.
    digits.push_back(rest);
    return digits;
}

BossFightWnd::BossFightWnd() {
    _swf = createSwf(BOSS_LAYOUT);
    const auto& helper = SwfHelper::getInstance();
    m_background = std::make_shared<IconProxy>();
    m_background->setName("background");
    m_background->setX(-DesignSize::kWideShift);
    m_background->setTouchable(false);
    addQuiackChild(m_background);
    m_coolIcon = std::make_shared<IconProxy>();
    m_coolIcon->setName("coolicon");
    // The negative x scale mirrors the picture, so it extends to the left of its position. That is
    // why its x is the right edge of the design.
    m_coolIcon->setScaleX(-COOL_SCALE);
    m_coolIcon->setScaleY(COOL_SCALE);
    m_coolIcon->setPosition(DesignSize::kDesignWidth, COOL_Y);
    m_coolIcon->setTouchable(false);
    addQuiackChild(m_coolIcon);

    m_ui = _swf->createSprite(getResName("spr_bossui"));
    addQuiackChild(m_ui);
    m_txtTime = helper.getTextFieldByName(m_ui, "txtTime");
    m_txtCount = helper.getTextFieldByName(m_ui, "txtCount");
    m_txtName = helper.getTextFieldByName(m_ui, "txtName");
    m_txtLevel = helper.getTextFieldByName(m_ui, "txtLevel");
    m_txtLivetime = helper.getTextFieldByName(m_ui, "txtLivetime");
    m_txtAddDEF = helper.getTextFieldByName(m_ui, "txtAddDEF");
    m_txtInfo = helper.getTextFieldByName(m_ui, "txtInfo");
    for (const auto& field : {m_txtLivetime, m_txtAddDEF, m_txtInfo}) {
        setText(field, "");
    }
    m_hp = platform::child(m_ui, "spr_hp", "BossFightWnd");
    if (m_hp) {
        // The full width is taken before drawHealth sets its first clip, because later bar lengths
        // are worked out as parts of it.
        m_hpWidth = m_hp->width();
    }
    m_smallIcon = std::make_shared<IconProxy>();
    m_smallIcon->setName("smallicon");
    m_smallIcon->setScale(SMALL_ICON_SCALE);
    if (const auto slot =
            platform::child<platform::DisplayObjectContainer>(m_ui, "sprIcon", "BossFightWnd")) {
        // Without the slot in the layout, the icon goes straight into the interface sprite, so
        // m_smallIcon has a parent either way.
        slot->addQuiackChild(m_smallIcon);
    } else {
        m_ui->addQuiackChild(m_smallIcon);
    }

    auto& common = s_commSwf();
    m_gold = helper.createMoney(common, 0, true, GOLD_PURSE.x, GOLD_PURSE.y, this);
    m_gold->setName("gold");
    const auto goldPrice = helper.createMoney(common, GOLD_INSPIRE_PRICE, true, GOLD_PRICE.x, GOLD_PRICE.y, this);
    goldPrice->setName("goldprice");
    goldPrice->setTouchable(false);
    const auto wisdomPrice = helper.createSprite(common, "spr_yueli", WISDOM_PRICE.x, WISDOM_PRICE.y, this);
    wisdomPrice->setName("wisdomprice");
    wisdomPrice->setTouchable(false);
    setText(helper.getTextFieldByName(wisdomPrice, "txtnum"), std::to_string(WISDOM_INSPIRE_PRICE));

    m_areaAttack = helper.createUnvisibleBtn(common, ATTACK_WIDTH, ATTACK_HEIGHT, ATTACK_AREA.x, ATTACK_AREA.y,
                                             "btnattackarea", clickListener(), this);
    m_btnGoldInspire = helper.createUnvisibleBtn(common, INSPIRE_SIZE, INSPIRE_SIZE, GOLD_AREA.x, GOLD_AREA.y,
                                                 "btngoldinspire", clickListener(), this);
    m_btnWisdomInspire = helper.createUnvisibleBtn(common, INSPIRE_SIZE, INSPIRE_SIZE, WISDOM_AREA.x, WISDOM_AREA.y,
                                                   "btnwisdominspire", clickListener(), this);
    // The numbers float over the attack area, so their layer takes no touches and taps still reach
    // the area. It is added before the four captioned buttons, which keeps the numbers beneath
    // them.
    m_hitLayer = std::make_shared<platform::Sprite>();
    m_hitLayer->setName("hits");
    m_hitLayer->setTouchable(false);
    addQuiackChild(m_hitLayer);
    m_btnAttack = captioned(*_swf, "btn_blue2", "btnattack", GlobalString::BTNNAME_CHALLENGE, CHALLENGE);
    m_btnLive = captioned(*_swf, "btn_pink2", "btnlive", GlobalString::BTNNAME_ALIVE, REVIVAL);
    m_btnRank = captioned(common, "btn_blue", "btnrank", GlobalString::BTNNAME_RANK, RANKING);
    m_btnExit = captioned(common, "btn_pink", "btnexit", GlobalString::BTNNAME_EXIT, QUIT);
    for (const auto& button : {m_btnAttack, m_btnLive, m_btnRank, m_btnExit}) {
        button->triggered.add(clickListener());
        addQuiackChild(button);
    }
    m_btnLive->setVisible(false);
}

BossFightWnd::~BossFightWnd() = default;

// The purse shows the gold held at the time of the call, so a later change needs another call. A
// null player shows 0.
void BossFightWnd::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    m_player = player;
    setText(SwfHelper::getInstance().getTextFieldByName(m_gold, "txtnum"),
            std::to_string(player ? player->gold : 0));
}

void BossFightWnd::setData(const std::shared_ptr<BossWarVO>& record) {
    m_background->setUrl(contentLocation(BACKGROUND), BACKGROUND_LOADER);
    m_record = record;
    // warEnd hides the two inspire areas and enterReady does not touch them, so they have to be
    // brought back here for a window that is used again.
    for (const auto& control : {m_btnGoldInspire, m_btnWisdomInspire}) {
        control->setVisible(true);
    }
    // Starting from ready clears what an earlier record left behind, a finished war included. Any
    // remaining wait is entered further down.
    enterReady();
    if (!record) {
        return;
    }
    const auto& boss = record->boss;
    const auto* mech = boss ? boss->vexar.get() : nullptr;
    // NOTE: a record without a boss mech (no boss info yet) shows an empty name and no pictures.
    setText(m_txtName, mech ? mech->name : "");
    setText(m_txtLevel, GlobalString::Lv + std::to_string(mech ? mech->level : 0));
    if (mech) {
        m_smallIcon->setVexarSmallIcon(*mech);
        m_coolIcon->setVexarCoolIcon(*mech);
    } else {
        m_smallIcon->clear();
        m_coolIcon->clear();
    }
    drawHealth();
    updateGuwu();
    updateCount();
    const double now = GlobalVar::g_ServerTime;
    if (!std::isnan(now)) {
        // The count must be set before enterWaiting, which prints it at once. An attack made 20
        // seconds ago leaves RELIVE_SECONDS less 20. A count of exactly 0 stays ready here,
        // whereas a wait already running still shows 0 and ends below it.
        m_reliveCount = platform::num::toInt32(record->lastattacktime + RELIVE_SECONDS - now);
        if (m_reliveCount > 0) {
            enterWaiting();
        }
    }
}

// Cuts the bar to the boss's remaining health in whole units of width. With a bar 200 wide and 50
// of 200 health left, the share is 0.25 and 50 units are shown. The clip then starts at 150, so
// the right end stays and the bar empties from the left. No record, no boss or a maxHP of 0 gives
// an empty bar.
void BossFightWnd::drawHealth() {
    if (!m_hp) {
        return;
    }
    const auto& boss = m_record ? m_record->boss : nullptr;
    double shown = 0;
    if (boss && boss->maxHP > 0) {
        const double share = static_cast<double>(boss->currHP) / boss->maxHP;
        shown = std::clamp(std::trunc(share * m_hpWidth), 0.0, m_hpWidth);
    }
    m_hpShown = shown;
    m_hp->setClipRect(platform::Rect{m_hpWidth - shown, 0, shown, HP_HEIGHT});
}

void BossFightWnd::downcountend(double now) {
    if (!m_record || std::isnan(now) || std::isnan(m_record->begintime)) {
        return;
    }
    // wartime is in minutes and the times are in seconds. A war begun at 1000 and lasting 30
    // minutes has 1709.5 seconds left at 1090.5, shown as 1709.
    const double left = m_record->begintime + m_record->wartime * 60.0 - now;
    setText(m_txtTime, GlobalFunction::getTimeString(platform::num::toInt32(std::floor(left))));
}

// The count is worked out anew from the record on each call instead of being counted down, so
// missed or uneven calls do not make it drift.
void BossFightWnd::downcountRelive(double now) {
    if (!m_record || std::isnan(now)) {
        return;
    }
    m_reliveCount = platform::num::toInt32(m_record->lastattacktime + RELIVE_SECONDS - now);
    // Only a running wait may change the controls. Without this test a call after warEnd would
    // bring the attack button back.
    if (m_state != State::Waiting) {
        return;
    }
    if (m_reliveCount >= 0) {
        showReliveText();
    } else {
        enterReady();
    }
}

void BossFightWnd::showReliveText() {
    // The first three characters are cut off, so a clock of 00:01:05 would read 01:05. The string
    // must have at least three characters, since substr throws when it starts past the end.
    const std::string clock = GlobalFunction::getTimeString(m_reliveCount).substr(3);
    setText(m_txtLivetime, GlobalString::generateString(GlobalString::WAIT_ALIVE, clock));
}

// Starts a full wait at once, without reading the record. The next downcountRelive replaces the
// count with one from lastattacktime, so the record must hold the new attack time by then or the
// wait ends early.
void BossFightWnd::challenge(std::int32_t) {
    if (m_state == State::WarOver) {
        return;
    }
    m_reliveCount = static_cast<std::int32_t>(RELIVE_SECONDS);
    enterWaiting();
}

// Outside a wait this does nothing, so a revival that arrives after the war's end does not bring
// the attack controls back.
void BossFightWnd::relive() {
    if (m_state == State::Waiting) {
        enterReady();
    }
}

void BossFightWnd::updateGuwu() {
    setText(m_txtAddDEF, GlobalString::generateString(GlobalString::DEF_ADD_PENCENT, m_record ? m_record->effect : 0));
}

void BossFightWnd::updateCount() { setText(m_txtCount, std::to_string(m_record ? m_record->count : 0)); }

// Undoes both what enterWaiting dims and what warEnd hides, except for the inspire areas. It does
// not look at the current state; the callers decide whether the change is allowed.
void BossFightWnd::enterReady() {
    m_state = State::Ready;
    m_areaAttack->setVisible(true);
    m_btnAttack->setVisible(true);
    m_btnAttack->setAlpha(1);
    m_btnAttack->setTouchable(true);
    m_btnLive->setVisible(false);
    setText(m_txtLivetime, "");
}

// The attack button stays in view, half transparent and without touch, while the invisible attack
// area has to be hidden to stop its taps. m_reliveCount must already hold the new wait.
void BossFightWnd::enterWaiting() {
    m_state = State::Waiting;
    m_areaAttack->setVisible(false);
    m_btnAttack->setVisible(true);
    m_btnAttack->setAlpha(HALF);
    m_btnAttack->setTouchable(false);
    m_btnLive->setVisible(true);
    showReliveText();
}

// The ranking and exit buttons remain usable. Of the methods here only setData leaves this state,
// since challenge, relive and downcountRelive all refuse to.
void BossFightWnd::warEnd() {
    m_state = State::WarOver;
    for (const auto& control : {m_btnGoldInspire, m_btnWisdomInspire, m_btnLive, m_areaAttack, m_btnAttack}) {
        control->setVisible(false);
    }
    setText(m_txtLivetime, "");
}

std::size_t BossFightWnd::floatingHits() const { return m_hitLayer->numChildren(); }

// A clip from the pool is already stopped at frame 0 and has no end callback, which
// returnHurtNumber saw to. The pool grows only when more numbers float at once than ever before.
std::shared_ptr<platform::MovieClip> BossFightWnd::takeHurtNumber() {
    if (!m_freeHurtNumbers.empty()) {
        auto number = m_freeHurtNumbers.back();
        m_freeHurtNumbers.pop_back();
        return number;
    }
    auto number = _swf->createMovieClip("mc_hurtnumber");
    number->setTouchable(false);
    number->gotoAndStop(0);
    return number;
}

void BossFightWnd::returnHurtNumber(const std::shared_ptr<platform::MovieClip>& number) {
    number->setCompleteFunction({});
    number->gotoAndStop(0);
    if (const auto digits =
            platform::child<platform::DisplayObjectContainer>(number, "num", "BossFightWnd")) {
        // The digits are reset one by one because each is a clip of its own, with its own frame.
        for (std::size_t place = 1; place <= HURT_DIGITS; ++place) {
            if (const auto clip = platform::child<platform::MovieClip>(digits, "num" + std::to_string(place),
                                                                       "BossFightWnd")) {
                clip->gotoAndStop(0);
            }
        }
    }
    // Leaving the parent also marks the number as returned: the end callback tests for a parent,
    // so the same clip cannot enter the pool twice.
    number->removeFromParent();
    m_freeHurtNumbers.push_back(number);
}

// The bar is redrawn from the record and not from the hurt argument, so the record's currHP must
// be up to date before the call. The argument only feeds the floating number.
void BossFightWnd::beAttack(std::int32_t hurt) {
    drawHealth();
    const auto& points = hitPoints();
    // A random value of 0.5 picks point 5 of 11. The upper limit keeps a value of 1 from reaching
    // past the last point, and the lower one keeps a negative value out of the unsigned cast.
    const auto pick = std::min<std::size_t>(
        HIT_POINTS - 1, static_cast<std::size_t>(std::max(0.0, std::floor(GlobalFunction::random() * HIT_POINTS))));
    auto number = takeHurtNumber();
    number->setPosition(points[pick][0] + HIT_SHIFT_X, points[pick][1]);
    const auto digits = hurtDigits(hurt);
    const auto sprite = platform::child<platform::DisplayObjectContainer>(number, "num", "BossFightWnd");
    for (std::size_t place = 1; place <= HURT_DIGITS; ++place) {
        const auto clip = sprite ? platform::child<platform::MovieClip>(sprite, "num" + std::to_string(place),
                                                                        "BossFightWnd")
                                 : nullptr;
        if (clip) {
            // A digit d stands at frame d + 2, and frame 0 serves for unused places. 1205 sets the
            // first four places to frames 3, 4, 2 and 7 and the rest to 0, so the number is
            // aligned to the left.
            clip->gotoAndStop(place <= digits.size() ? digits[place - 1] + 2 : 0);
        }
    }
    m_hitLayer->addQuiackChild(number);
    // A clip that never ends (broken art) still goes back after its frames' time. Each clip keeps
    // one wait for its life, owned here, so no wait outlives the window.
    auto& wait = m_hitWaits[number.get()];
    // The waits are keyed by the clip's address. It stays unique because the hit layer or the pool
    // holds each clip until the window is disposed, so a reused clip finds its own wait again.
    if (!wait) {
        wait = std::make_unique<ArtDeadline>();
    }
    ArtDeadline* deadline = wait.get();
    // The callback is stored in the clip itself, so a shared pointer in it would keep the clip
    // alive through its own callback.
    std::weak_ptr<platform::MovieClip> weak = number;
    // The clip's end and the deadline both call this, and whichever comes first returns the
    // number. It cancels the deadline, and a second call would find no parent and do nothing.
    auto back = [this, weak, deadline] {
        deadline->cancel();
        if (const auto clip = weak.lock(); clip && clip->parent()) {
            returnHurtNumber(clip);
        }
    };
    number->setCompleteFunction(back);
    number->gotoAndPlay(1);
    deadline->armForClip(*number, HURT_CLIP_RATE, "the end of a boss hit number", back);
}

// The waits go first, because their callbacks hold this window and would otherwise still be armed
// while the pool and the base class are torn down.
void BossFightWnd::dispose() {
    m_hitWaits.clear();
    m_freeHurtNumbers.clear();
    BaseWnd::dispose();
}

// The attack button and the large area over the boss raise the same click, so a listener cannot
// tell them apart by kind.
void BossFightWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "btnattack" || name == "btnattackarea") {
        dispatchClick(click, CLICK_ATTACK);
    } else if (name == "btngoldinspire") {
        dispatchClick(click, CLICK_GOLD_INSPIRE);
    } else if (name == "btnwisdominspire") {
        dispatchClick(click, CLICK_WISDOM_INSPIRE);
    } else if (name == "btnlive") {
        dispatchClick(click, CLICK_LIVE);
    } else if (name == "btnrank") {
        dispatchClick(click, CLICK_RANK);
    } else if (name == "btnexit") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

} // namespace vexar
