/*
 * Binds one numbered place of a grid to the parts that show a bag stack. The constructor finds the
 * layout's parts, adds its own and leaves the place empty; fill then shows a stack and connects
 * the buttons, and can be called again for another stack. The connections are held in m_handlers,
 * so that detach can cut them all at once.
 */
#include "uis/pack/Item.h"

#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/vo/ItemVO.h"
#include "platform/display/Button.h"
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
#include <initializer_list>

namespace vexar {
namespace {

// Where the card's own parts stand from its background.
constexpr double TOUCH_DX = 40;
constexpr double TOUCH_DY = 10;
constexpr std::int32_t TOUCH_SIZE = 120;
constexpr double CHANGE_DX = 66;
constexpr double CHANGE_DY = 330;
// The quality marks stand inside the card's border.
constexpr double SHU_INSET = 6;
constexpr std::int32_t SHU_GAP = 176;

} // namespace

// For a talent book the integer division rounds up: levels 1 and 2 give 1, levels 3 and 4 give 2,
// level 5 gives 3.
std::int32_t Item::shownQuality(const ItemVO& stack) {
    if (stack.type == PackModel::TYPE_TALENT) {
        return (stack.level + 1) / 2;
    }
    return stack.quality;
}

std::string Item::actionCaption(const ItemVO& stack) {
    if (stack.type == PackModel::TYPE_BOX || stack.type == PackModel::TYPE_VIP_PACK) {
        return GlobalString::BTNNAME_USE;
    }
    if (stack.type == PackModel::TYPE_TALENT) {
        return GlobalString::BTNNAME_UPGRADE;
    }
    // Reached only when the type tests above have not matched, so the type wins over the ticket's
    // id.
    if (stack.id == EXCHANGE_TICKET) {
        return GlobalString::BTNNAME_GUILDEXCHANGE;
    }
    return GlobalString::BTNNAME_SELL;
}

Item::Item(platform::Sprite& grid, std::int32_t place) {
    const LayoutParts parts(grid.shared_from_this(), "Item");
    const std::string k = std::to_string(place);
    m_bg = parts.find<platform::Sprite>("bg" + k);
    if (m_bg) {
        m_shuQuality = std::make_shared<ShuQuality>(SHU_GAP);
        m_shuQuality->setPosition(SHU_INSET, SHU_INSET);
        m_bg->addQuiackChild(m_shuQuality);
    }
    m_quality = parts.find<platform::MovieClip>("quality" + k);
    m_iconHolder = parts.find<platform::Sprite>("mcIcon" + k);
    m_icon = addIconTo(m_iconHolder);
    if (m_iconHolder) {
        m_iconHolder->setTouchable(false);
    }
    m_txtName = parts.find<platform::TextField>("txtName" + k);
    m_txtCount = parts.find<platform::TextField>("txtCount" + k);
    m_txtInfo = parts.find<platform::TextField>("txtInfo" + k);
    m_btnView = parts.find<platform::Button>("btnview" + k);
    for (const auto& field : {m_txtName, m_txtCount, m_txtInfo}) {
        if (field) {
            field->setAutoScale(true);
        }
    }
    // Without a background the added parts are placed from the grid's origin.
    const double left = m_bg ? m_bg->x() : 0;
    const double top = m_bg ? m_bg->y() : 0;
    const SwfHelper& swf = SwfHelper::getInstance();
    MySwf& common = BaseWnd::s_commSwf();
    // Shares the name "btnview" plus place with the layout's view button, so a handler that goes
    // by name treats a tap on the icon as a press of that button.
    m_iconTouch = swf.createUnvisibleBtn(common, TOUCH_SIZE, TOUCH_SIZE, wholePixels(left + TOUCH_DX), wholePixels(top + TOUCH_DY),
                                         "btnview" + k, {}, &grid);
    m_btnChange = swf.createBlueBtn(common, GlobalString::BTNNAME_SELL, "btnchange" + k, wholePixels(left + CHANGE_DX),
                                    wholePixels(top + CHANGE_DY), {}, &grid);
    m_empty = swf.createSprite(common, BaseWnd::getResName("spr_list_empty"), wholePixels(left), wholePixels(top), &grid);
    m_empty->setTouchable(false);
    // The place starts out empty until fill is called.
    setVisible(false);
}

// Switches between the card and the empty picture, so one of the two is on show. The quality marks
// are not listed because they are a child of the background and hide with it.
void Item::setVisible(bool visible) {
    m_visible = visible;
    for (const auto& object : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_bg, m_quality, m_iconHolder, m_txtName, m_txtCount, m_txtInfo, m_iconTouch, m_btnView, m_btnChange}) {
        if (object) {
            object->setVisible(visible);
        }
    }
    m_empty->setVisible(!visible);
}

void Item::fill(const ItemVO& stack, const BaseWnd::ButtonHandler& handler) {
    setVisible(true);
    // Old connections must go before new ones are added; otherwise a card filled twice would call
    // its handlers twice for one press.
    detach();
    setText(m_txtName, stack.name);
    setText(m_txtCount, std::to_string(stack.count));
    setText(m_txtInfo, stack.brief);
    showQuality(shownQuality(stack));
    if (m_icon) {
        m_icon->setUrl(stack.url, "Item" + std::to_string(stack.id));
    }
    SwfHelper::getInstance().setCaption(*m_btnChange, actionCaption(stack));
    for (const auto& button : {m_iconTouch, m_btnView, m_btnChange}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

void Item::detach() {
    m_handlers.disconnectAll();
}

void Item::showQuality(std::int32_t quality) {
    // Quality counts from 1 and the stops from 0, so quality 3 stops at 2.
    stopAt(m_quality, quality - 1);
    stopMarksAt(m_shuQuality, quality - 1);
}

} // namespace vexar
