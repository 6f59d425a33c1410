#include "uis/item/SellItemWnd.h"

#include "models/vo/ItemVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {

SellItemWnd::SellItemWnd() : ItemCountWnd("spr_buy_count", TextKey::SELL_ITEM) {
    const SwfHelper& swf = SwfHelper::getInstance();
    setText(swf.getTextFieldByName(m_dialog, "txttitle"), GlobalString::SELL_OBJECT);
    m_txtSilver = swf.getTextFieldByName(m_dialog, "spr_silver.txtnum");
    // The purchase's gold shares the dialog; a sale brings silver.
    if (const auto gold = swf.getChildByName(m_dialog, "spr_gold")) {
        gold->setVisible(false);
    }
}

std::int32_t SellItemWnd::clamped(std::int32_t count) const {
    return std::max(std::min(count, m_maxCount), 1);
}

void SellItemWnd::showCount() {
    ItemCountWnd::showCount();
    if (m_item) {
        setText(m_txtSilver, std::to_string(static_cast<std::int64_t>(m_item->sell) * m_count));
    }
}

} // namespace vexar
