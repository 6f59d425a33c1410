/*
 * Draws the shown mech's absorption and turns taps into typed clicks. setData stores the record
 * and fires changeVexar; setAbsorbData, setNewState and setAddExp draw what they are given and
 * keep none of it. Each slot button carries its number in its name, which clickHandler reads back
 * through placeOf. Until a mech is set, the handler sends none of the tab's own clicks.
 */
#include "uis/rurud/TabAbsorb.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/rurud/RurudTabData.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr const char* kLayout = "gnakulayout";
constexpr std::int32_t kAutoAddX = 560;
constexpr std::int32_t kAbsorbX = 760;
constexpr std::int32_t kButtonY = 560;

// Reads the slot number from a button name, or 0 when it names no slot: "vexarBtn_10" gives 10,
// "vexarBtn_11" and "vexarBtn_x" give 0. At most two digits are let through, so the number stays
// below 100 and cannot overflow.
std::int32_t placeOf(std::string_view name) {
    constexpr std::string_view prefix = "vexarBtn_";
    if (!name.starts_with(prefix) || name.size() <= prefix.size() || name.size() > prefix.size() + 2) {
        return 0;
    }
    std::int32_t place = 0;
    for (const char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') {
            return 0;
        }
        place = place * 10 + (c - '0');
    }
    return place >= 1 && place <= static_cast<std::int32_t>(TabAbsorb::SLOT_COUNT) ? place : 0;
}

} // namespace

TabAbsorb::TabAbsorb() {
    _swf = createSwf(kLayout);
    m_frame = _swf->createSprite(getResName("spr_absorb"));
    m_frame->setTouchable(false);
    addQuiackChild(m_frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtNewLevel = swf.getTextFieldByName(m_frame, "txtNewLevel", false);
    m_txtExpP = swf.getTextFieldByName(m_frame, "txtExpP", false);
    m_txtExp = swf.getTextFieldByName(m_frame, "txtExp");
    m_txtSilver = swf.getTextFieldByName(m_frame, "txtSilver", false);
    m_expBar = swf.getChildByName(m_frame, "mcPBar");
    m_expFull = platform::child<platform::MovieClip>(m_frame, "mc_eff_expfull", "TabAbsorb");
    if (m_expFull) {
        m_expFull->stop();
        m_expFull->setVisible(false);
    }
    for (std::size_t i = 0; i < SLOT_COUNT; ++i) {
        const std::string n = std::to_string(i + 1);
        Slot& slot = m_slots[i];
        slot.name = swf.getTextFieldByName(m_frame, "txtName_" + n);
        const auto holder = platform::child<platform::Sprite>(m_frame, "vexarIcon_" + n, "TabAbsorb");
        // A slot without a holder gets no icon and no button, but its name text is still filled.
        if (!holder) {
            continue;
        }
        // The effect clip is made later and placed on the tab, so the holder's place is kept. The
        // frame is added without an offset, so the same numbers fit both.
        slot.x = holder->x();
        slot.y = holder->y();
        slot.icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(slot.icon);
        swf.createUnvisibleBtn(s_commSwf(), SLOT_HIT, SLOT_HIT, static_cast<std::int32_t>(slot.x),
                               static_cast<std::int32_t>(slot.y), "vexarBtn_" + n, clickListener(), this);
    }
    swf.createBlueBtn(s_commSwf(), GlobalString::ADD_VEXAR_AUTO, "auto_add", kAutoAddX, kButtonY, clickListener(), this);
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_ABSORB, "absorb", kAbsorbX, kButtonY, clickListener(), this);
    // Run last, once the slots and texts are resolved, so that the tab starts with empty slots and
    // zero amounts.
    setAbsorbData({});
    setAddExp(0);
}

void TabAbsorb::setData(const RurudTabData& data) {
    if (!data.player || !data.vexar) {
        return;
    }
    m_player = data.player;
    m_vexar = data.vexar;
    // Fired after both members are set, since a listener may read player() and vexar(). It fires
    // even when the mech is unchanged.
    changeVexar.dispatch(m_vexar);
}

// Redraws every slot: with three materials, slots 0 to 2 are filled and 3 to 9 emptied. Entries
// past the tenth are not drawn, and a null entry empties its slot.
void TabAbsorb::setAbsorbData(const Materials& materials) {
    for (std::size_t i = 0; i < SLOT_COUNT; ++i) {
        const Slot& slot = m_slots[i];
        const auto& mech = i < materials.size() ? materials[i] : nullptr;
        if (slot.name) {
            const auto quality = mech ? static_cast<std::size_t>(mech->quality) : 0;
            // Quality 1 takes the first colour. A negative quality turns huge in the cast and
            // fails the upper bound, so like 0 it gets EMPTY_COLOUR.
            const bool coloured = quality >= 1 && quality <= GlobalVar::g_arrColor.size();
            slot.name->setText(mech ? mech->name : GlobalString::ADD_VEXAR);
            slot.name->setColour(coloured ? GlobalVar::g_arrColor[quality - 1] : EMPTY_COLOUR);
        }
        if (!slot.icon) {
            continue;
        }
        slot.icon->setVisible(mech != nullptr);
        if (mech) {
            slot.icon->setVexarSmallIcon(*mech);
        } else {
            slot.icon->clear();
        }
    }
}

void TabAbsorb::setNewState(const VexarVO& preview) {
    if (m_txtNewLevel) {
        m_txtNewLevel->setText(std::to_string(preview.level));
    }
    if (m_txtExpP) {
        m_txtExpP->setText(std::to_string(preview.exp) + "/" + std::to_string(preview.maxExp));
    }
    if (m_expBar) {
        // On the last row of the experience table there is nothing left to fill: a full bar.
        const double fill =
            preview.maxExp > 0 ? std::clamp(static_cast<double>(preview.exp) / preview.maxExp, 0.0, 1.0) : 1.0;
        m_expBar->setScaleX(fill);
    }
    if (m_expFull) {
        // The clip runs only while the preview is above the player's own level: with the player at
        // 30, a preview of 31 plays it and one of 30 stops it.
        const bool beyond = m_player && preview.level > m_player->level;
        m_expFull->setVisible(beyond);
        if (beyond) {
            m_expFull->play();
        } else {
            m_expFull->stop();
        }
    }
}

// One amount goes into both texts: 500 is shown as 500 experience and 500 silver.
void TabAbsorb::setAddExp(std::int32_t amount) {
    if (m_txtExp) {
        m_txtExp->setText(GlobalString::generateString(GlobalString::ABSORB_ADD_EXP, amount));
    }
    if (m_txtSilver) {
        m_txtSilver->setText(GlobalString::generateString(GlobalString::ABSORB_ADD_SILVER, amount));
    }
}

std::shared_ptr<platform::MovieClip> TabAbsorb::oneShot(const std::string& symbol, double x, double y) {
    auto clip = SwfHelper::getInstance().createMovieclip(*_swf, symbol, static_cast<std::int32_t>(x),
                                                         static_cast<std::int32_t>(y), this);
    clip->setLoop(false);
    clip->setVisible(false);
    platform::MovieClip* raw = clip.get();
    // The clip holds this function, so it captures a raw pointer; a shared one would make the clip
    // own itself and never be freed.
    clip->setCompleteFunction([raw] { raw->setVisible(false); });
    return clip;
}

// Counts from the first slot, so the filled slots must stand together at the front. Each clip is
// made on first use and later replayed from its start.
void TabAbsorb::showAbsorbEffect_1(std::size_t filled) {
    for (std::size_t i = 0; i < std::min(filled, SLOT_COUNT); ++i) {
        Slot& slot = m_slots[i];
        if (!slot.effect) {
            slot.effect = oneShot("mc_absorb_eff", slot.x, slot.y);
        }
        slot.effect->setVisible(true);
        slot.effect->gotoAndPlay(0);
    }
}

void TabAbsorb::showAbsorbEffect() {
    if (!m_advanceEffect) {
        m_advanceEffect = oneShot("mc_advance_eff", 0, 0);
    }
    m_advanceEffect->setVisible(true);
    m_advanceEffect->gotoAndPlay(0);
}

void TabAbsorb::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (!m_vexar) {
        return;
    }
    if (click->targetName == "absorb") {
        dispatchClick(click, ABSORB, m_vexar);
    } else if (click->targetName == "auto_add") {
        dispatchClick(click, AUTO_ADD_VEXAR, m_vexar);
    } else if (const std::int32_t place = placeOf(click->targetName); place > 0) {
        // Slots count from 0 and names from 1: "vexarBtn_4" sends idx 3.
        dispatchClick(click, ADD_ONE_VEXAR, SlotChoice{place - 1, m_vexar});
    }
}

void TabAbsorb::dispose() {
    // Listeners are dropped first, so none hears changeVexar while the base takes the tab down.
    changeVexar.removeAll();
    BaseWnd::dispose();
}

} // namespace vexar
