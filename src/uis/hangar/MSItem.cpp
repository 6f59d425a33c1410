/*
 * Draws one mech on a card, with its pilot and troop place when a pair record is given. The
 * constructor finds the parts by name, adds two buttons and the empty-place picture, and leaves
 * the card hidden. fill shows the card and sets its texts, frames and buttons; setChange may then
 * alter the set button. Handlers are apart from this: attach connects them and detach cuts them,
 * whatever the card shows.
 */
#include "uis/hangar/MSItem.h"

#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/ShuQuality.h"
#include "uis/common/SwfHelper.h"

#include <cmath>

namespace vexar {
namespace {

// Where the set button stands from the card's background.
constexpr double CHANGE_DX = 35;
constexpr double CHANGE_DY = 410;

void shrinking(const std::shared_ptr<platform::TextField>& field) {
    if (field) {
        field->setAutoScale(true);
    }
}

// The caption text "txt" of each skin of the pilot button.
template <typename Visit> void forEachCaption(platform::Button& button, Visit&& visit) {
    for (const auto& skin : {button.upSkin(), button.downSkin()}) {
        // A null skin, or one that holds no children, casts to null and is passed over.
        const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(skin);
        if (const auto caption =
                container ? platform::child<platform::TextField>(container, "txt", "MSItem") : nullptr) {
            visit(*caption);
        }
    }
}

} // namespace

MSItem::MSItem(platform::Sprite& grid, std::int32_t place) {
    const LayoutParts parts(grid.shared_from_this(), "MSItem");
    const std::string k = std::to_string(place);
    m_bg = parts.find<platform::Sprite>("bg" + k);
    // The marks go in at index 0, behind the background's other children; with no background there
    // are none.
    if (m_bg) {
        m_shuQuality = std::make_shared<ShuQuality>();
        m_bg->addQuiackChildAt(m_shuQuality, 0);
    }
    m_iconHolder = parts.find<platform::Sprite>("pilot" + k);
    m_icon = addIconTo(m_iconHolder);
    m_type = parts.find<platform::MovieClip>("type" + k);
    m_troop = parts.find<platform::MovieClip>("troop" + k);
    m_quality = parts.find<platform::MovieClip>("quality" + k);
    m_txtName = parts.find<platform::TextField>("txtname" + k);
    m_txtLevel = parts.find<platform::TextField>("txtlevel" + k);
    m_txtMS = parts.find<platform::TextField>("txtms" + k);
    m_txtPrefer = parts.find<platform::TextField>("txtPrefer" + k);
    shrinking(m_txtName);
    shrinking(m_txtMS);
    m_btnPilot = parts.find<platform::Button>("btnpilot" + k);
    // Each skin has its own caption field, so a setting made on one alone would be lost when the
    // button changes skin.
    if (m_btnPilot) {
        forEachCaption(*m_btnPilot, [](platform::TextField& caption) { caption.setAutoScale(true); });
    }
    m_view = parts.find<platform::DisplayObject>("view" + k);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_btnView = swf.createUnvisibleBtn(BaseWnd::s_commSwf(), VIEW_WIDTH, VIEW_HEIGHT, m_view ? wholePixels(m_view->x()) : 0,
                                       m_view ? wholePixels(m_view->y()) : 0, "btnview" + k, {}, &grid);
    const double left = m_bg ? m_bg->x() : 0;
    const double top = m_bg ? m_bg->y() : 0;
    // Offsets count from the background, or from the grid's origin without one: a background at
    // (200, 100) puts the button at (235, 510).
    m_btnChange = swf.createBlueBtn(BaseWnd::s_commSwf(), GlobalString::BTNNAME_SET, "btnchange" + k, wholePixels(left + CHANGE_DX),
                                    wholePixels(top + CHANGE_DY), {}, &grid);
    m_empty = swf.createSprite(BaseWnd::s_commSwf(), BaseWnd::getResName("spr_list_empty"), wholePixels(left), wholePixels(top), &grid);
    m_empty->setTouchable(false);
    setVisible(false);
}

// Parts that are null are skipped. Showing the card also shows the troop mark and the set button,
// which fill then hides where they do not apply.
void MSItem::setVisible(bool visible) {
    m_visible = visible;
    for (const auto& object : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_bg, m_iconHolder, m_type, m_troop, m_quality, m_txtName, m_txtLevel, m_txtMS, m_txtPrefer, m_btnPilot,
             m_view, m_btnView, m_btnChange}) {
        if (object) {
            object->setVisible(visible);
        }
    }
    m_empty->setVisible(!visible);
}

// A series of 0 means the mech belongs to none, which disables the pilot button.
void MSItem::fill(const VexarVO& mech, const VexarWithPilotVO* pair, const PlayerVO& player) {
    fill(mech, pair, player, mech.series != 0);
}

void MSItem::fill(const VexarVO& mech, const VexarWithPilotVO* pair, const PlayerVO& player, bool pilotEnabled) {
    setVisible(true);
    // setVisible(true) has just shown the mark; it comes back below only for a mech that has a
    // troop place.
    if (m_troop) {
        m_troop->setVisible(false);
    }
    setText(m_txtName, mech.name);
    setText(m_txtMS, valueText(mech, player));
    setText(m_txtLevel, levelText(mech));
    setText(m_txtPrefer, mech.prefer);
    // Quality and kind count from 1, frames from 0. Widening before the subtraction makes a 0 give
    // -1 even if the field is unsigned, where it would otherwise wrap to a huge number.
    const std::int64_t qualityFrame = static_cast<std::int64_t>(mech.quality) - 1;
    stopAt(m_quality, qualityFrame);
    stopMarksAt(m_shuQuality, qualityFrame);
    stopAt(m_type, static_cast<std::int64_t>(mech.kind) - 1);
    if (m_icon) {
        m_icon->setVexarBigIcon(mech);
    }
    const bool inSeries = mech.series != 0;
    if (m_btnPilot) {
        m_btnPilot->setEnabled(pilotEnabled);
    }
    // troopID 1 stops at frame 0; 0 means no troop, and the mark stays hidden.
    if (pair && pair->troopID > 0 && m_troop) {
        m_troop->setVisible(true);
        stopAt(m_troop, pair->troopID - 1);
    }
    // A pair without a pilot of the player's flies the default pilot, which the card does not name.
    if (pair && pair->pilot && pair->pilotDBID != 0) {
        const std::int32_t rank = pair->pilot->pilotRank;
        // Rank 1 takes the first colour of the table. A rank below 1 or past its end would index
        // outside it, so it falls back to the no-pilot colour.
        const bool known = rank >= 1 && rank <= static_cast<std::int32_t>(GlobalVar::g_arrColor.size());
        setPilotCaption(pair->pilot->name,
                        known ? GlobalVar::g_arrColor[static_cast<std::size_t>(rank - 1)] : NO_PILOT_COLOUR);
    } else {
        setPilotCaption(pilotEnabled ? GlobalString::CONFIG_PILOT : GlobalString::NOT_PILOT, NO_PILOT_COLOUR);
    }
    // This resets the caption and state an earlier setChange left on the card, so a caller wanting
    // another caption must call setChange after fill. The button depends on the series alone, not
    // on pilotEnabled.
    setChange(inSeries, GlobalString::BTNNAME_SET, true);
}

void MSItem::setChange(bool visible, const std::string& caption, bool enabled) {
    SwfHelper::getInstance().setCaption(*m_btnChange, caption);
    m_btnChange->setEnabled(enabled);
    m_btnChange->setVisible(visible);
}

void MSItem::attach(const BaseWnd::ButtonHandler& handler) {
    // Attaching twice would otherwise run a handler twice for one tap.
    detach();
    // The three buttons share one handler, which has to tell them apart by the button's name.
    for (const auto& button : {m_btnView, m_btnChange, m_btnPilot}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

void MSItem::detach() {
    m_handlers.disconnectAll();
}

std::string MSItem::valueText(const VexarVO& mech, const PlayerVO& player) {
    if (mech.kind == KIND_EXP) {
        // The fraction is dropped: baseExp 200 and allLevelExp 101 give 200 + floor(60.6) = 260.
        const auto exp = static_cast<std::int64_t>(mech.baseExp) + static_cast<std::int64_t>(std::floor(mech.allLevelExp * 0.6));
        return GlobalString::generateString(GlobalString::COUNT_EXP, std::to_string(exp));
    }
    if (mech.kind == KIND_SILVER) {
        return GlobalString::generateString(GlobalString::COUNT_SELL_PRICE, std::to_string(mech.sell));
    }
    return GlobalString::generateString(GlobalString::ZHANLI, std::to_string(mech.getZhanli(&player)));
}

std::string MSItem::levelText(const VexarVO& mech) {
    std::string text = GlobalString::Lv + std::to_string(mech.level);
    // An advance level of 0 adds no brackets.
    if (mech.plusLv > 0) {
        text += "(+" + std::to_string(mech.plusLv) + ")";
    }
    return text;
}

void MSItem::setPilotCaption(const std::string& caption, std::uint32_t colour) {
    if (!m_btnPilot) {
        return;
    }
    // Text and colour go to both skins, so the caption stays the same while the button is pressed.
    forEachCaption(*m_btnPilot, [&](platform::TextField& field) {
        field.setText(caption);
        field.setColour(colour);
    });
}

} // namespace vexar
