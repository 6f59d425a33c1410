/*
 * Finds and builds the parts of one slot card in the constructor, then reuses them for whatever
 * slot comes next. fill keeps the slot and picks the face from it; setFace does the showing and
 * hiding, and showOffer writes the details of a pilot on offer. updateServerTime and
 * refreshAllShare work from the slot kept by the last fill, so their results follow it. Tap
 * handlers are separate from the contents: attach and detach may be called without filling the
 * card again.
 */
#include "uis/pilot/RecruitItem.h"

#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "models/vo/PilotVO.h"
#include "models/vo/RecruitVO.h"
#include "models/vo/TalentVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "platform/text/Text.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <cmath>
#include <initializer_list>

namespace vexar {
namespace {

// Offers from this rank on (S and SS) are refreshed for free while not recruited.
constexpr std::int32_t FREE_REFRESH_RANK = 4;
// Where the prices and buttons built from the common layout stand in their faces.
constexpr std::int32_t SILVER_X = 10;
constexpr std::int32_t SILVER_Y = 258;
constexpr std::int32_t GOLD_X = 125;
constexpr std::int32_t GOLD_Y = 258;
constexpr std::int32_t REFRESH_X = 35;
constexpr std::int32_t REFRESH_Y = 350;
constexpr std::int32_t WAIT_GOLD_X = 40;
constexpr std::int32_t WAIT_GOLD_Y = 90;
constexpr std::int32_t FINISH_X = 25;
constexpr std::int32_t FINISH_Y = 140;

// Returns just the number field of a price, which is the part that showOffer and fill rewrite
// later. Touch is turned off for the whole price, so it takes no taps.
std::shared_ptr<platform::TextField> moneyText(const std::shared_ptr<platform::Sprite>& money) {
    money->setTouchable(false);
    return SwfHelper::getInstance().getTextFieldByName(money, "txtnum", false);
}

// A missing holder gives a null icon, so the users of the icon test it before they load a picture.
std::shared_ptr<IconProxy> iconIn(const std::shared_ptr<platform::Sprite>& holder) {
    if (!holder) {
        return nullptr;
    }
    auto icon = std::make_shared<IconProxy>();
    holder->addQuiackChild(icon);
    return icon;
}

void shrinking(const std::shared_ptr<platform::TextField>& field) {
    if (field) {
        field->setAutoScale(true);
    }
}

// Decides in showOffer whether a talent's name is written beside its icon.
bool chineseEdition() {
    return GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t";
}

} // namespace

// The place is appended to the names of the top parts: place 2 looks for "bg2", "pilot2", "wait2"
// and "lock2". The inner parts have the same names in each card, so they are looked up inside
// their own face.
RecruitItem::RecruitItem(platform::Sprite& grid, std::int32_t place) {
    const std::string k = std::to_string(place);
    // The lookups take a shared pointer as their starting point, while the grid comes in as a
    // plain reference.
    const std::shared_ptr<platform::DisplayObject> root = grid.protect();
    const SwfHelper& swf = SwfHelper::getInstance();
    m_spBG = platform::child<platform::Sprite>(root, "bg" + k, "RecruitItem");
    m_spRecruit = platform::child<platform::Sprite>(root, "pilot" + k, "RecruitItem");
    m_mcQuality = platform::child<platform::MovieClip>(m_spRecruit, "quality", "RecruitItem");
    m_pilotIcon = iconIn(platform::child<platform::Sprite>(m_spRecruit, "pilot", "RecruitItem"));
    m_spTalentIcon = platform::child<platform::Sprite>(m_spRecruit, "talent", "RecruitItem");
    m_talentIcon = iconIn(m_spTalentIcon);
    m_txtName = platform::child<platform::TextField>(m_spRecruit, "txtname", "RecruitItem");
    m_txtTalent = platform::child<platform::TextField>(m_spRecruit, "txttalent", "RecruitItem");
    shrinking(m_txtName);
    shrinking(m_txtTalent);
    m_txtFight = platform::child<platform::TextField>(m_spRecruit, "txtfight", "RecruitItem");
    m_txtShot = platform::child<platform::TextField>(m_spRecruit, "txtshoot", "RecruitItem");
    m_txtAgile = platform::child<platform::TextField>(m_spRecruit, "txtagile", "RecruitItem");
    MySwf& common = BaseWnd::s_commSwf();
    if (m_spRecruit) {
        // The silver price starts at 0 and gets the pilot's cost in showOffer.
        m_txtSilver = moneyText(swf.createMoney(common, 0, false, SILVER_X, SILVER_Y, m_spRecruit.get()));
        m_txtRefreshGold = moneyText(swf.createMoney(common, REFRESH_GOLD, true, GOLD_X, GOLD_Y, m_spRecruit.get()));
        m_btnRefresh = swf.createPinkBtn(common, GlobalString::BTNNAME_REFRESH, "btnrefresh", REFRESH_X, REFRESH_Y, {},
                                         m_spRecruit.get());
    }
    if (m_spRecruit && m_spTalentIcon) {
        // The button belongs to the same parent as the talent icon, so the icon's coordinates can
        // be used directly. They are rounded to whole numbers: 12.6 becomes 13.
        m_btnTalent = swf.createUnvisibleBtn(BaseWnd::s_commSwf(), TALENT_BUTTON_SIZE, TALENT_BUTTON_SIZE,
                                             static_cast<std::int32_t>(std::lround(m_spTalentIcon->x())),
                                             static_cast<std::int32_t>(std::lround(m_spTalentIcon->y())), "btntalent",
                                             {}, m_spRecruit.get());
    }
    m_btnRecruit = platform::child<platform::Button>(m_spRecruit, "btnrecruit", "RecruitItem");
    if (m_btnRecruit) {
        // The background is a child of the button's up skin. If that skin is missing or is not a
        // container, m_recruitBG stays null and showOffer leaves it alone.
        const auto skin = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(m_btnRecruit->upSkin());
        m_recruitBG = skin ? skin->getChildByName("bg") : nullptr;
    }
    m_spWait = platform::child<platform::Sprite>(root, "wait" + k, "RecruitItem");
    m_txtCD = platform::child<platform::TextField>(m_spWait, "txtcd", "RecruitItem");
    shrinking(m_txtCD);
    if (m_spWait) {
        m_txtGold = moneyText(swf.createMoney(common, FINISH_GOLD, true, WAIT_GOLD_X, WAIT_GOLD_Y, m_spWait.get()));
        m_btnFinish = swf.createBlueBtn(common, GlobalString::BTNNAME_FINISH, "btnfinish", FINISH_X, FINISH_Y, {},
                                        m_spWait.get());
    }
    m_spLock = platform::child<platform::Sprite>(root, "lock" + k, "RecruitItem");
    m_txtUnlock = platform::child<platform::TextField>(m_spLock, "txtunlock", "RecruitItem");
    shrinking(m_txtUnlock);
    // These parts only display something, so touch is turned off to keep them from taking taps
    // meant for the buttons. The prices were already treated in moneyText.
    for (const auto& picture : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_spBG, m_mcQuality, m_txtName, m_txtTalent, m_txtFight, m_txtShot, m_txtAgile, m_txtCD, m_txtUnlock}) {
        if (picture) {
            picture->setTouchable(false);
        }
    }
    // The starting value of m_face changes no part by itself, so the call is needed to hide the
    // faces until the first fill.
    setFace(Face::Hidden);
}

// At most one of the three faces is visible at a time, while the background stays for each face
// but Hidden.
void RecruitItem::setFace(Face face) {
    m_face = face;
    if (m_spBG) {
        m_spBG->setVisible(face != Face::Hidden);
    }
    if (m_spRecruit) {
        m_spRecruit->setVisible(face == Face::Recruit);
    }
    if (m_spWait) {
        m_spWait->setVisible(face == Face::Wait);
    }
    if (m_spLock) {
        m_spLock->setVisible(face == Face::Lock);
    }
}

// The slot is stored before any return, even when it is null, so that no later call works with the
// slot shown before. The order of the tests matters: the lock comes first, then the missing pilot,
// and what remains is an offer.
void RecruitItem::fill(const std::shared_ptr<RecruitVO>& slot) {
    m_data = slot;
    if (!slot) {
        setFace(Face::Hidden);
        return;
    }
    if (slot->state == RecruitVO::STATE_LOCKED) {
        setFace(Face::Lock);
        // The first two slots need no level: one the server sends locked names none.
        setText(m_txtUnlock, slot->needVIP > 0
                                 ? GlobalString::generateString(GlobalString::UNLOCK_RECRUIT, slot->needVIP)
                                 : std::string());
        return;
    }
    // An unlocked slot without a pilot counts as waiting, whatever its state says. The countdown
    // is not written here but by the next updateServerTime.
    if (!slot->pilot) {
        setFace(Face::Wait);
        setText(m_txtGold, std::to_string(FINISH_GOLD));
        return;
    }
    setFace(Face::Recruit);
    showOffer(*slot);
}

// Needs a slot with a pilot, which fill has checked before the call.
void RecruitItem::showOffer(const RecruitVO& slot) {
    const PilotVO& pilot = *slot.pilot;
    // Ranks count from 1 and frames from 0, so rank 4 shows frame 3. The value is widened before
    // the subtraction so that it cannot overflow, and a rank without a frame leaves the picture as
    // it is.
    const std::int64_t rankFrame = static_cast<std::int64_t>(pilot.pilotRank) - 1;
    if (m_mcQuality && rankFrame >= 0 && rankFrame < m_mcQuality->totalFrames()) {
        m_mcQuality->gotoAndStop(static_cast<int>(rankFrame));
    }
    setText(m_txtName, pilot.name);
    setText(m_txtFight, std::to_string(pilot.getFight()));
    setText(m_txtShot, std::to_string(pilot.getShot()));
    setText(m_txtAgile, std::to_string(pilot.getAgile()));
    setText(m_txtSilver, std::to_string(pilot.cost));
    // Written for each offer, because the card may still show the "0" of an earlier free one. The
    // free case below overwrites it.
    setText(m_txtRefreshGold, std::to_string(REFRESH_GOLD));
    if (m_pilotIcon) {
        m_pilotIcon->setUrl(pilot.url, "PilotIcon" + std::to_string(pilot.id));
    }
    // Just the first talent is shown. With an empty list or a null first entry, the icon, its text
    // and its button all disappear together, so no invisible button is left to tap.
    const auto talent = pilot.vecTalent.empty() ? nullptr : pilot.vecTalent.front();
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{m_btnTalent, m_txtTalent,
                                                                                            m_spTalentIcon}) {
        if (part) {
            part->setVisible(talent != nullptr);
        }
    }
    if (talent) {
        // The name is cut to a length of two in Chinese; in other languages the field is emptied
        // and the icon stands alone.
        setText(m_txtTalent, chineseEdition() ? platform::text::substr(talent->name, 0, 2) : std::string());
        if (m_talentIcon) {
            m_talentIcon->setUrl(talent->url, "TalentIcon" + std::to_string(talent->id));
        }
    }
    // Brought back first, since an earlier recruited offer may have hidden it.
    if (m_recruitBG) {
        m_recruitBG->setVisible(true);
    }
    if (!m_btnRecruit) {
        return;
    }
    const SwfHelper& swf = SwfHelper::getInstance();
    if (slot.state == RecruitVO::STATE_RECRUITED) {
        m_btnRecruit->setEnabled(false);
        swf.setCaption(*m_btnRecruit, GlobalString::BTNNAME_ALREADYRECRUIT);
        if (m_recruitBG) {
            m_recruitBG->setVisible(false);
        }
    } else if (slot.state == RecruitVO::STATE_RECRUITABLE) {
        m_btnRecruit->setEnabled(true);
        swf.setCaption(*m_btnRecruit, GlobalString::BTNNAME_RECRUIT);
        // A recruitable pilot of rank 4 shows 0 and one of rank 3 keeps 20. A recruited pilot of
        // rank 5 also keeps 20, as this branch is not reached.
        if (pilot.pilotRank >= FREE_REFRESH_RANK) {
            setText(m_txtRefreshGold, "0");
        }
    }
}

// Summed over four cards with a rank 2 offer, an open rank 4 offer, a recruited rank 5 pilot and a
// waiting slot, the shares are 20 + 0 + 20 + 0 = 40.
std::int32_t RecruitItem::refreshAllShare() const {
    if (!m_data || !m_data->pilot) {
        return 0;
    }
    const bool freeOffer = m_data->pilot->pilotRank >= FREE_REFRESH_RANK && m_data->state != RecruitVO::STATE_RECRUITED;
    return freeOffer ? 0 : REFRESH_GOLD;
}

// The given time must be in the same unit and from the same clock as the slot's endTime: an end of
// 5000 at time 4940 leaves 60 to be formatted. On the other faces the call does nothing.
void RecruitItem::updateServerTime(double serverTime) {
    if (m_face != Face::Wait || !m_data) {
        return;
    }
    setText(m_txtCD, GlobalFunction::getTimeString(platform::num::toInt32(m_data->endTime - serverTime)));
}

void RecruitItem::attach(const BaseWnd::ButtonHandler& handler) {
    // Cutting the old connections first keeps a second attach from making one tap call two
    // handlers.
    detach();
    for (const auto& button : {m_btnTalent, m_btnRefresh, m_btnRecruit, m_btnFinish}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

void RecruitItem::detach() {
    m_handlers.disconnectAll();
}

} // namespace vexar
