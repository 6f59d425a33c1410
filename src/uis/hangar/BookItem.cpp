/*
 * Shows one mech in one cell of the mech book, in a look chosen from two flags, owned and seen.
 * The constructor finds the cell's parts by name and leaves the cell hidden; fill brings it into
 * view, and detach cuts the tap handler again. Cells sit on reused pages, so fill sets afresh what
 * the last mech may have left behind.
 */
#include "uis/hangar/BookItem.h"

#include "models/vo/VexarVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <cmath>
#include <string>

namespace vexar {

BookItem::BookItem(platform::Sprite& grid, std::int32_t place) {
    const LayoutParts parts(grid.shared_from_this(), "BookItem");
    const std::string k = std::to_string(place);
    m_bg = parts.find<platform::DisplayObject>("imgbg" + k);
    m_none = parts.find<platform::DisplayObject>("imgnone" + k);
    m_iconHolder = parts.find<platform::Sprite>("icon" + k);
    m_icon = addIconTo(m_iconHolder);
    m_txtName = parts.find<platform::TextField>("txtname" + k);
    if (m_txtName) {
        m_txtName->setAutoScale(true);
    }
    m_btn = SwfHelper::getInstance().createUnvisibleBtn(BaseWnd::s_commSwf(), CELL_WIDTH, CELL_HEIGHT,
                                                        m_bg ? wholePixels(m_bg->x()) : 0, m_bg ? wholePixels(m_bg->y()) : 0,
                                                        "btn" + k, {}, &grid);
    setVisible(false);
}

void BookItem::setVisible(bool visible) {
    m_visible = visible;
    for (const auto& object : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_bg, m_none, m_iconHolder, m_txtName}) {
        if (object) {
            object->setVisible(visible);
        }
    }
    // The button is not in the list above, so cutting its handler is what keeps a hidden cell from
    // answering taps.
    if (!visible) {
        detach();
    }
}

void BookItem::fill(const VexarVO& mech, bool owned, bool seen, const BaseWnd::ButtonHandler& handler) {
    setVisible(true);
    // Without this a refilled cell would run the old handler beside the new one; an unmet mech
    // returns below with none.
    detach();
    if (!owned && !seen) {
        if (m_none) {
            m_none->setVisible(true);
        }
        if (m_iconHolder) {
            m_iconHolder->setVisible(false);
        }
        if (m_txtName) {
            m_txtName->setText("????");
            // An earlier seen mech may have left the name at half opacity.
            m_txtName->setAlpha(1);
        }
        return;
    }
    // setVisible(true) has shown this picture along with the other parts.
    if (m_none) {
        m_none->setVisible(false);
    }
    const double alpha = owned ? 1.0 : SEEN_ALPHA;
    if (m_iconHolder) {
        m_iconHolder->setVisible(true);
        m_iconHolder->setAlpha(alpha);
    }
    if (m_icon) {
        m_icon->setVexarSmallIcon(mech);
    }
    if (m_txtName) {
        m_txtName->setText(mech.name);
        m_txtName->setAlpha(alpha);
    }
    m_handlers += m_btn->triggered.add(handler);
}

void BookItem::detach() {
    m_handlers.disconnectAll();
}

} // namespace vexar
