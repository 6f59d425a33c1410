/*
 * Fills one popup from a request: setData keeps its own copy, settles the buttons and then writes
 * the mech's picture, stats and skill. The layout parts are looked up once in the constructor and
 * most are tested before use, so a part the layout lacks is skipped. Laying out the buttons may
 * change the right button's action in the kept copy, and that same copy goes out with each side or
 * middle click, so what the receiver acts on matches what the button says.
 */
#include "uis/mechpicker/ViewMSWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/hangar/MSItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vexar {
namespace {

using Action = ViewMSParam::Action;

// Where the dialog stands on the 960 x 640 screen.
constexpr double DIALOG_X = 180;
constexpr double DIALOG_Y = 100;
// The attack type whose attack counts as melee.
constexpr std::int32_t MELEE_ATTACK = 1;

// Rounds to the nearest whole number, halves away from zero, so 12.5 gives "13". Ratings do not
// come through here; ratingText cuts the fraction off instead.
std::string wholeText(double value) {
    return std::to_string(platform::num::toInt32(std::round(value)));
}

} // namespace

ViewMSWnd::ViewMSWnd() {
    const std::string symbol = getResName("spr_ms_dlg");
    m_dialog = s_commSwf().createSprite(symbol);
    m_dialog->setPosition(DIALOG_X, DIALOG_Y);
    addQuiackChild(m_dialog);
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto text = [&](const char* name, bool autoScale) { return swf.getTextFieldByName(m_dialog, name, autoScale); };
    m_quality = platform::child<platform::MovieClip>(m_dialog, "quality", "ViewMSWnd");
    m_type = platform::child<platform::MovieClip>(m_dialog, "type", "ViewMSWnd");
    m_picture = std::make_shared<IconProxy>();
    m_skillIcon = std::make_shared<IconProxy>();
    // Both icons exist even when their holder is not found; they are then just not on display,
    // which lets showMech and showSkill use them without a test.
    for (const auto& [holderName, icon] : {std::pair{"ms", m_picture}, std::pair{"skillicon", m_skillIcon}}) {
        if (const auto holder = platform::child<platform::Sprite>(m_dialog, holderName, "ViewMSWnd")) {
            holder->addQuiackChild(icon);
        }
    }
    // Kept apart from the icon so that showSkill can hide the holder, and the icon inside it, for
    // a mech without a skill.
    m_skillHolder = m_dialog->getChildByName("skillicon");
    m_txtName = text("txtname", true);
    m_txtLevel = text("txtlevel", false);
    m_txtPrefer = text("txtPrefer", true);
    m_skillText = text("skilltext", true);
    m_txtMeleeAtt = text("txtmeleeatt", true);
    m_txtRangeAtt = text("txtrangeatt", true);
    m_txtMeleeDef = text("txtmeleedef", true);
    m_txtRangeDef = text("txtrangedef", true);
    m_txtSpeed = text("txtspeed", true);
    m_txtHp = text("txthp", true);
    m_txtHit = text("txthit", true);
    m_txtMiss = text("txtmiss", true);
    m_txtCrit = text("txtcrit", true);
    m_txtAntiCrit = text("txtanticrit", true);
    const auto button = [&](const char* name) {
        auto found = platform::child<platform::Button>(m_dialog, name, "ViewMSWnd");
        if (found) {
            found->triggered.add(clickListener());
        }
        return found;
    };
    // The close button is not stored because nothing changes it later. Its click matches none of
    // the names in clickHandler, so only the BaseWnd handler deals with it.
    button("btnclose");
    m_btnLeft = button("btnleft");
    m_btnRight = button("btnright");
    m_btnMiddle = button("btnmiddle");
}

void ViewMSWnd::setData(const ViewMSParam& request) {
    m_request = request;
    layOutButtons();
    if (const auto mech = m_request.shownMech()) {
        showMech(*mech);
    }
}

// Runs before the mech is shown and works without one: no mech counts as outside the series.
void ViewMSWnd::layOutButtons() {
    const auto mech = m_request.shownMech();
    const bool inSeries = mech && mech->series != 0;
    // Action and caption are replaced together, and in m_request itself, because the click hands
    // on m_request. Changing the caption alone would leave the button doing something other than
    // it says.
    if (!inSeries && m_request.right == Action::Set) {
        m_request.right = Action::SellSilver;
        m_request.btnright = ViewMSParam::captionOf(Action::SellSilver);
    }
    const bool hasMiddle = !m_request.btnmiddle.empty();
    // A request with a middle caption never shows the side buttons, even when the middle one ends
    // up hidden. With series 0 and an action other than Absorb, no button of the three is shown.
    const bool middle = hasMiddle && (inSeries || m_request.middle == Action::Absorb);
    const bool sides = !hasMiddle && !m_request.btnleft.empty();
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto lay = [&](const std::shared_ptr<platform::Button>& button, bool shown, const std::string& caption) {
        if (button) {
            button->setVisible(shown);
            swf.setCaption(*button, caption);
        }
    };
    lay(m_btnMiddle, middle, m_request.btnmiddle);
    lay(m_btnLeft, sides, m_request.btnleft);
    lay(m_btnRight, sides, m_request.btnright);
}

void ViewMSWnd::showMech(const VexarVO& mech) {
    const PlayerVO* player = m_request.player.get();
    const AdvanceVO* advance = mech.plusLvData.get();
    // Qualities count from 1 and frames from 0, so quality 3 stops at frame 2. A quality of 0 or
    // one beyond the last frame leaves the clip where it stands. The kind below follows the same
    // rule.
    if (m_quality && mech.quality >= 1 && static_cast<int>(mech.quality) <= m_quality->totalFrames()) {
        m_quality->gotoAndStop(static_cast<int>(mech.quality) - 1);
    }
    if (m_type && mech.kind >= 1 && static_cast<int>(mech.kind) <= m_type->totalFrames()) {
        m_type->gotoAndStop(static_cast<int>(mech.kind) - 1);
    }
    setText(m_txtName, mech.name);
    setText(m_txtLevel, std::to_string(mech.level));
    setText(m_txtPrefer, mech.prefer);
    const std::string attack = wholeText(mech.getAttack(player, advance));
    // A mech has one attack value; its attack type decides which of the two fields gets it, and
    // the other reads "0".
    const bool melee = mech.attackType == MELEE_ATTACK;
    setText(m_txtMeleeAtt, melee ? attack : "0");
    setText(m_txtRangeAtt, melee ? "0" : attack);
    setText(m_txtMeleeDef, wholeText(mech.getCloseDef(player, advance)));
    setText(m_txtRangeDef, wholeText(mech.geTremoteDef(player, advance)));
    setText(m_txtSpeed, wholeText(mech.getPower(player, advance)));
    setText(m_txtHp, wholeText(mech.getHp(player, advance)));
    setText(m_txtHit, ratingText(mech, mech.getHit(player, advance)));
    setText(m_txtMiss, ratingText(mech, mech.getDodge(player, advance)));
    setText(m_txtCrit, ratingText(mech, mech.getCrit(player, advance)));
    setText(m_txtAntiCrit, ratingText(mech, mech.getAntiCrit(player, advance)));
    m_picture->setVexarCoolIcon(mech, IconProxy::BOTTOM_LEFT);
    showSkill(mech);
}

// The text comes from the first case that fits: the skill, the experience an experience mech
// gives, the price of a silver mech, or nothing. The last case clears the text a mech shown
// earlier may have left.
void ViewMSWnd::showSkill(const VexarVO& mech) {
    const auto& skill = mech.skill;
    if (m_skillHolder) {
        m_skillHolder->setVisible(skill != nullptr);
    }
    if (skill) {
        m_skillIcon->setUrl(skill->url, "SkillIcon" + std::to_string(skill->id));
        // Skill levels count from 1 and levelVec from 0, so level 3 reads entry 2, and level 0
        // reads entry 0 just as level 1 does. A level past the end of the table leaves the
        // description empty under the skill's name.
        const std::size_t level = static_cast<std::size_t>(std::max(mech.skillLevel - 1, 0));
        const std::string info = level < skill->levelVec.size() ? skill->levelVec[level].info : std::string();
        setText(m_skillText, GlobalString::generateString(GlobalString::SKILL_NAME, skill->name) + "\n" + info);
    } else if (mech.kind == MSItem::KIND_EXP) {
        // The base experience plus 60% of allLevelExp, with the fraction dropped: 100 and 52 give
        // 100 + 31 = 131. The sum is made in 64 bits.
        const auto exp = static_cast<std::int64_t>(mech.baseExp) + static_cast<std::int64_t>(std::floor(mech.allLevelExp * 0.6));
        setText(m_skillText, GlobalString::generateString(GlobalString::VEXAR_EXP_INFO, std::to_string(exp)));
    } else if (mech.kind == MSItem::KIND_SILVER) {
        setText(m_skillText, GlobalString::generateString(GlobalString::VEXAR_SILVER_INFO, std::to_string(mech.sell)));
    } else {
        setText(m_skillText, "");
    }
}

std::string ViewMSWnd::ratingText(const VexarVO& mech, double rating) {
    char rate[32];
    // The percentage is worked out from the full rating, not from the whole part printed before
    // it, so a rating of 12.7 prints as 12 but is rated as 12.7.
    std::snprintf(rate, sizeof rate, "%.1f", mech.getRate(rating));
    return std::to_string(platform::num::toInt32(std::trunc(rating))) + "(+" + rate + "%)";
}

void ViewMSWnd::setText(const std::shared_ptr<platform::TextField>& field, const std::string& text) const {
    if (field) {
        field->setText(text);
    }
}

// The clicked button's layout name picks the click kind. The action itself is not looked at here.
void ViewMSWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnleft") {
        dispatchClick(click, CLICK_LEFT, m_request);
    } else if (click->targetName == "btnright") {
        dispatchClick(click, CLICK_RIGHT, m_request);
    } else if (click->targetName == "btnmiddle") {
        dispatchClick(click, CLICK_MIDDLE, m_request);
    }
}

} // namespace vexar
