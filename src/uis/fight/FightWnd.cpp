/*
 * Lays out the fight's display once and then follows the fight through small updates. setData
 * writes the two sides and resets the round, updateRound shows the units of each step, and
 * showBattleName plays the opening clip. That clip can end by completing or by its deadline; both
 * lead to onBattleNameEnd, which hides it and raises the signal unless bSkip is set. Button
 * presses are only passed on as click kinds.
 */
#include "uis/fight/FightWnd.h"

#include "common/ClickVO.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "global/WindowEnvironment.h"
#include "models/vo/BattleVO.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/DesignSize.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr double kButtonGap = 10;

// Returns an icon even when the layout has no holder for it; it is then simply not on display.
// showUnit relies on this and uses the icons without a null check.
std::shared_ptr<IconProxy> iconIn(const LayoutParts& parts, std::string_view path) {
    auto icon = std::make_shared<IconProxy>();
    if (const auto holder = parts.find<platform::Sprite>(path)) {
        holder->addChild(icon);
    }
    return icon;
}

} // namespace

FightWnd::FightWnd() {
    initSignal(BATTLENAME_FINISH);
    _swf = createSwf(FIGHT_LAYOUT, FRAME_RATE);
    m_hud = _swf->createSprite(getResName("spr_fight"));
    addQuiackChild(m_hud);
    const LayoutParts parts(m_hud, "FightWnd");
    m_txtSelf = parts.find<platform::TextField>("txtself");
    m_txtEnemy = parts.find<platform::TextField>("txtenemy");
    m_txtSelfPower = parts.find<platform::TextField>("txtselfpower");
    m_txtEnemyPower = parts.find<platform::TextField>("txtenemypower");
    m_txtRound = parts.find<platform::TextField>("txtround");
    m_txtSelfMs = parts.find<platform::TextField>("txtselfms");
    m_txtEnemyMs = parts.find<platform::TextField>("txtenemyms");
    m_selfIcon = iconIn(parts, "selfms");
    m_enemyIcon = iconIn(parts, "enemyms");

    const SwfHelper& helper = SwfHelper::getInstance();
    m_btnSkip = helper.createPinkBtn(*_swf, GlobalString::BTNNAME_SKIP, "btnskip", 0, 0, clickListener(), this);
    // Places the button by its lower edge, which ends 10 below BUTTON_Y whatever its height: a
    // height of 60 gives y 660 - 50 = 610 and a lower edge at 670, level with CIRCLE_BOTTOM.
    m_btnSkip->setPosition(BUTTON_X, BUTTON_Y - (m_btnSkip->height() - kButtonGap));
    // The button is hidden rather than left out, since the speed button takes its position from
    // it.
    m_btnSkip->setVisible(!GlobalConfig::g_bForAudit);
    m_btnDouble = helper.createBlueBtn(*_swf, "", "btndouble", 0, 0, clickListener(), this);
    m_btnDouble->setPosition(m_btnSkip->width() - kButtonGap, m_btnSkip->y());
    // Sets the caption that was left empty above, so it has to follow the creation of the speed
    // button.
    updateSpeed();

    m_battleName = _swf->createMovieClip("mc_battle_name");
    m_battleName->setLoop(false);
    m_battleName->setVisible(false);
    m_battleName->setCompleteFunction([this] { onBattleNameEnd(); });
    addChild(m_battleName);

    const auto circle = _swf->createImage("img_fight_circle");
    // Aligned by its right and lower edges, so the picture's size may change without moving that
    // corner.
    circle->setPosition(CIRCLE_RIGHT - circle->width(), CIRCLE_BOTTOM - circle->height());
    addChild(circle);
    // On the wide stage the buttons move left and the circle moves right by the same shift, which
    // spreads them towards the edges.
    if (GameSession::windows().stageWidth == DesignSize::kWideStageWidth) {
        m_btnSkip->setX(m_btnSkip->x() - DesignSize::kWideShift);
        m_btnDouble->setX(m_btnDouble->x() - DesignSize::kWideShift);
        circle->setX(circle->x() + DesignSize::kWideShift);
    }
}

void FightWnd::setData(const PlayerVO& self, const PlayerVO& enemy) {
    setText(m_txtSelf, self.name);
    setText(m_txtEnemy, enemy.name);
    // The enemy's power decides for both sides, so that like is compared with like: with an own
    // power of 500 and an enemy power of 0, both fields show levels.
    if (enemy.power > 0) {
        setText(m_txtSelfPower, GlobalString::POWER + std::to_string(self.power));
        setText(m_txtEnemyPower, GlobalString::POWER + std::to_string(enemy.power));
    } else {
        setText(m_txtSelfPower, GlobalString::Lv + std::to_string(self.level));
        setText(m_txtEnemyPower, GlobalString::Lv + std::to_string(enemy.level));
    }
    setText(m_txtRound, std::string("1") + ROUNDS);
    setText(m_txtSelfMs, "");
    setText(m_txtEnemyMs, "");
}

// Gives an empty string when the layout has no round field.
std::string FightWnd::roundText() const {
    return m_txtRound ? m_txtRound->text() : std::string();
}

// Shows the attacker on its own side and the first defender on the other. Later defenders of the
// same step are not shown.
void FightWnd::updateRound(const FightInfoVO& step) {
    setText(m_txtRound, std::to_string(step.round) + ROUNDS);
    // With no attack result, or a null first one, there is no target, and showUnit leaves that
    // side as it was.
    const VexarWithPilotVO* target = step.vecAttackResult.empty() || !step.vecAttackResult.front()
                                         ? nullptr
                                         : step.vecAttackResult.front()->defender.get();
    showUnit(step.attacker.get(), step.bSelfAttack);
    showUnit(target, !step.bSelfAttack);
}

// The plain pointers are used only during this call; the step that owns the units must outlive it.
void FightWnd::showUnit(const VexarWithPilotVO* unit, bool own) {
    if (!unit || !unit->vexar) {
        return;
    }
    const VexarVO& mech = *unit->vexar;
    setText(own ? m_txtSelfMs : m_txtEnemyMs, mech.name);
    (own ? m_selfIcon : m_enemyIcon)->setVexarSmallIcon(mech);
}

void FightWnd::showBattleName(const BattleVO* stage) {
    if (const auto field = platform::child<platform::TextField>(m_battleName, "battlename.txt", "FightWnd")) {
        field->setText(stage ? stage->name : GlobalString::START_FIGHT);
    }
    m_battleName->setVisible(true);
    m_battleName->gotoAndPlay(0);
    // Both the clip's completion and this deadline call onBattleNameEnd, so the fight goes on even
    // if the clip never reports its end.
    m_battleNameWait.armForClip(*m_battleName, FRAME_RATE, "FightWnd: the end of the battle-name clip",
                                [this] { onBattleNameEnd(); });
}

void FightWnd::onBattleNameEnd() {
    // Cancelled first, so that a deadline still pending after the clip has completed does not
    // raise the signal a second time.
    m_battleNameWait.cancel();
    m_battleName->setVisible(false);
    m_battleName->gotoAndStop(0);
    // With bSkip set the clip is still hidden and rewound, but listeners are not told that it
    // ended.
    if (!bSkip) {
        dispatchSignals(BATTLENAME_FINISH);
    }
}

void FightWnd::updateSpeed() {
    // The caption knows two states only: any factor above 1, even 3, reads "x2". Call this after
    // changing the factor, as nothing here watches it.
    SwfHelper::getInstance().setCaption(*m_btnDouble, GlobalVar::g_speedFactor > 1 ? "x2" : "x1");
}

void FightWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnskip") {
        // Raised whether or not skipIsFree holds; the listener has to check that itself.
        dispatchClick(click, CLICK_SKIP);
    } else if (click->targetName == "btndouble") {
        dispatchClick(click, CLICK_DOUBLE);
    }
}

} // namespace vexar
