/*
 * Binds one numbered place of a shared grid to a reusable card. The constructor looks up the
 * parts, lays its own buttons over them and starts the card as an empty place. fill shows
 * everything first, then hides what this piece does not need, and connects the handler afresh.
 * setVisible(false) brings back the empty picture but leaves the handlers connected; detach is
 * what drops them.
 */
#include "uis/equip/EquipItem.h"

#include "global/GlobalString.h"
#include "models/vo/EquipVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/equip/EquipTexts.h"

#include <cmath>
#include <initializer_list>

namespace vexar {
namespace {

// Where the buttons stand from the card's background.
constexpr double CHANGE_DX = 35;
constexpr double CHANGE_DY = 262;
// Measured from the background's top, the icon area covers 14 to 114, the view area 120 to 240,
// and the action button starts at 262, so the three do not overlap.
constexpr double ICON_DX = 60;
constexpr double ICON_DY = 14;
constexpr std::int32_t ICON_SIZE = 100;
constexpr std::int32_t VIEW_WIDTH = 180;
constexpr std::int32_t VIEW_HEIGHT = 120;
constexpr double VIEW_DY = 120;

} // namespace

EquipItem::EquipItem(platform::Sprite& grid, std::int32_t place) {
    // shared_from_this needs a grid that is already owned by a shared_ptr; a grid on the stack
    // would throw.
    const LayoutParts parts(grid.shared_from_this(), "EquipItem");
    // The place is the suffix of the part and button names: place 2 finds "bg2" and adds
    // "btnview2".
    const std::string k = std::to_string(place);
    m_bg = parts.find<platform::Sprite>("bg" + k);
    m_qualityBg = parts.find<platform::MovieClip>("qualitybg" + k);
    m_iconHolder = parts.find<platform::Sprite>("icon" + k);
    m_icon = addIconTo(m_iconHolder);
    m_quality = parts.find<platform::MovieClip>("quality" + k);
    m_type = parts.find<platform::MovieClip>("type" + k);
    m_txtType = parts.find<platform::TextField>("txttype" + k);
    m_txtName = parts.find<platform::TextField>("txtname" + k);
    m_txtLevel = parts.find<platform::TextField>("txtlevel" + k);
    m_txtAttr = parts.find<platform::TextField>("txtattr" + k);
    m_txtPrice = parts.find<platform::TextField>("txtprice" + k);
    m_txtEquiped = parts.find<platform::TextField>("txtequiped" + k);
    for (const auto& field : {m_txtName, m_txtPrice, m_txtEquiped}) {
        if (field) {
            field->setAutoScale(true);
        }
    }
    // Without a background the buttons are placed from the grid's own origin.
    const double left = m_bg ? m_bg->x() : 0;
    const double top = m_bg ? m_bg->y() : 0;
    const SwfHelper& swf = SwfHelper::getInstance();
    m_btnIcon = swf.createUnvisibleBtn(BaseWnd::s_commSwf(), ICON_SIZE, ICON_SIZE, wholePixels(left + ICON_DX),
                                       wholePixels(top + ICON_DY), "btnicon" + k, {}, &grid);
    m_btnView = swf.createUnvisibleBtn(BaseWnd::s_commSwf(), VIEW_WIDTH, VIEW_HEIGHT, wholePixels(left), wholePixels(top + VIEW_DY),
                                       "btnview" + k, {}, &grid);
    m_btnChange = swf.createBlueBtn(BaseWnd::s_commSwf(), "", "btnchange" + k, wholePixels(left + CHANGE_DX),
                                    wholePixels(top + CHANGE_DY), {}, &grid);
    m_empty = swf.createSprite(BaseWnd::s_commSwf(), BaseWnd::getResName("spr_list_empty"), wholePixels(left), wholePixels(top), &grid);
    m_empty->setTouchable(false);
    setVisible(false);
}

void EquipItem::setVisible(bool visible) {
    m_visible = visible;
    // Parts missing from the layout are null and are skipped. A new part of the card belongs in
    // this list, or it would stay visible over an empty place.
    for (const auto& object : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_bg, m_qualityBg, m_iconHolder, m_quality, m_type, m_txtType, m_txtName, m_txtLevel, m_txtAttr,
             m_txtPrice, m_txtEquiped, m_btnView, m_btnIcon, m_btnChange}) {
        if (object) {
            object->setVisible(visible);
        }
    }
    m_empty->setVisible(!visible);
}

void EquipItem::fill(const EquipVO& piece, const Extras& extras, const BaseWnd::ButtonHandler& handler) {
    // This shows all parts, so it must come before the wearer text and action button are hidden
    // below.
    setVisible(true);
    // A card is filled again and again; without this, the earlier handlers would stay connected
    // and one tap would run several.
    detach();
    setText(m_txtName, piece.name);
    if (m_txtName) {
        m_txtName->setColour(EquipTexts::qualityColour(piece.quality));
    }
    // Levels are stored from 0 and shown from 1, while attrValue below takes the stored level.
    setText(m_txtLevel, GlobalString::Lv + std::to_string(piece.level + 1));
    setText(m_txtAttr, EquipTexts::attrName(piece.type) + "+" + std::to_string(EquipTexts::attrValue(piece, piece.level)));
    setText(m_txtPrice, GlobalString::generateString(GlobalString::PRICE, piece.sellSilver));
    setText(m_txtEquiped, GlobalString::generateString(GlobalString::SOMEONE_EQUIPED, extras.wearer));
    if (m_txtEquiped) {
        m_txtEquiped->setVisible(!extras.wearer.empty());
    }
    setText(m_txtType, EquipTexts::kindName(piece.type));
    showFrames(piece.quality, piece.type);
    if (m_icon) {
        // The badge shows while the displayed level is below three times the player's level. For
        // player level 5 the limit is 15: stored level 13 gives 14 and shows it, stored level 14
        // gives 15 and does not.
        const bool upgrade = piece.level + 1 < 3 * extras.playerLevel;
        m_icon->setUrl(piece.url, "EquipIcon_" + std::to_string(piece.type) + "_" + std::to_string(piece.id),
                       IconProxy::TOP_LEFT, false, upgrade);
    }
    SwfHelper::getInstance().setCaption(*m_btnChange, extras.action);
    m_btnChange->setVisible(extras.showAction);
    for (const auto& button : {m_btnView, m_btnIcon, m_btnChange}) {
        // All three buttons share one handler; their names differ by prefix and place. The bag
        // keeps the connections for detach.
        m_handlers += button->triggered.add(handler);
    }
}

void EquipItem::detach() {
    m_handlers.disconnectAll();
}

void EquipItem::showFrames(std::int32_t quality, std::int32_t kind) {
    // Quality counts from 1 and frames from 0, so quality 3 stops at frame 2; the kind already
    // counts from 0 and is used as it is.
    stopAt(m_quality, quality - 1);
    stopAt(m_qualityBg, quality - 1);
    stopAt(m_type, kind);
}

} // namespace vexar
