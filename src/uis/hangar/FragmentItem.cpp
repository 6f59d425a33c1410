/*
 * Shows one fragment stack of the bag on a card. The constructor finds the card's parts in the
 * grid, adds the assemble button and the empty-place picture, and leaves the card hidden. fill
 * then takes one of two paths: a stack with a mech's fragment record is drawn from that record and
 * gets a live button, while another stack is drawn from its own fields and gets none.
 */
#include "uis/hangar/FragmentItem.h"

#include "global/GlobalString.h"
#include "models/vo/CrispVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/VexarBaseVO.h"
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
#include <string>

namespace vexar {
namespace {

// Where the assemble button stands from the card's background.
constexpr double CHANGE_DX = 35;
constexpr double CHANGE_DY = 230;

} // namespace

FragmentItem::FragmentItem(platform::Sprite& grid, std::int32_t place) {
    const LayoutParts parts(grid.shared_from_this(), "FragmentItem");
    const std::string k = std::to_string(place);
    m_bg = parts.find<platform::Sprite>("bg" + k);
    // Index 0 puts the quality marks behind the background's other children. Without a background
    // m_shuQuality stays null.
    if (m_bg) {
        m_shuQuality = std::make_shared<ShuQuality>();
        m_bg->addQuiackChildAt(m_shuQuality, 0);
    }
    m_iconHolder = parts.find<platform::Sprite>("icon" + k);
    m_icon = addIconTo(m_iconHolder);
    m_quality = parts.find<platform::MovieClip>("quality" + k);
    m_txtName = parts.find<platform::TextField>("txtname" + k);
    m_txtInfo = parts.find<platform::TextField>("txtinfo" + k);
    m_txtCount = parts.find<platform::TextField>("txtcount" + k);
    for (const auto& field : {m_txtName, m_txtInfo, m_txtCount}) {
        if (field) {
            field->setAutoScale(true);
        }
    }
    // A missing background places the card's own parts from the grid's origin.
    const double left = m_bg ? m_bg->x() : 0;
    const double top = m_bg ? m_bg->y() : 0;
    const SwfHelper& swf = SwfHelper::getInstance();
    // A background at (200, 100) puts the button at (235, 330).
    m_btnChange = swf.createBlueBtn(BaseWnd::s_commSwf(), GlobalString::BTNNAME_ASSEMBLE, "btnchange" + k,
                                    wholePixels(left + CHANGE_DX), wholePixels(top + CHANGE_DY), {}, &grid);
    m_empty = swf.createSprite(BaseWnd::s_commSwf(), BaseWnd::getResName("spr_list_empty"), wholePixels(left), wholePixels(top), &grid);
    m_empty->setTouchable(false);
    setVisible(false);
}

// The empty-place picture shows exactly when the other parts do not. The handler stays connected
// here; fill and detach cut it.
void FragmentItem::setVisible(bool visible) {
    m_visible = visible;
    for (const auto& object : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_bg, m_iconHolder, m_quality, m_txtName, m_txtInfo, m_txtCount, m_btnChange}) {
        if (object) {
            object->setVisible(visible);
        }
    }
    m_empty->setVisible(!visible);
}

void FragmentItem::fill(const ItemVO& stack, const BaseWnd::ButtonHandler& handler) {
    setVisible(true);
    // Cut before either path, so that a reused card never keeps the handler of its last stack.
    detach();
    setText(m_txtCount, GlobalString::generateString(GlobalString::OWNED_NUM, std::to_string(stack.count)));
    const bool general = stack.id >= FIRST_GENERAL && stack.id <= LAST_GENERAL;
    // The id range is tested first, so a general fragment takes this path even when it has a
    // record; a stack without one must take it, as the code below dereferences crisp.
    if (general || !stack.crisp) {
        setText(m_txtName, stack.name);
        setText(m_txtInfo, stack.tips);
        showQuality(stack.quality);
        if (m_icon) {
            m_icon->setUrl(stack.url, "Item" + std::to_string(stack.id), IconProxy::TOP_LEFT, true);
        }
        // setVisible(true) has shown the button as well.
        m_btnChange->setVisible(false);
        return;
    }
    const CrispVO& crisp = *stack.crisp;
    setText(m_txtName, crisp.name);
    setText(m_txtInfo, GlobalString::generateString(GlobalString::ASSEMBLE_CONDITION, std::to_string(crisp.needNum)));
    showQuality(crisp.quality);
    if (m_icon && crisp.vexar) {
        m_icon->setVexarSmallIcon(*crisp.vexar, IconProxy::TOP_LEFT, true);
    }
    m_btnChange->setVisible(true);
    m_btnChange->setEnabled(true);
    m_handlers += m_btnChange->triggered.add(handler);
}

void FragmentItem::detach() {
    m_handlers.disconnectAll();
}

// Quality counts from 1 and frames from 0: quality 3 stops both at frame 2.
void FragmentItem::showQuality(std::int32_t quality) {
    stopAt(m_quality, quality - 1);
    stopMarksAt(m_shuQuality, quality - 1);
}

} // namespace vexar
