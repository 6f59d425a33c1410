/*
 * Fills one row of today's prize slots with label, name and number; unlike the record window's
 * rows it has no award field. The constructor finds the fields, and commitData() rewrites them for
 * whichever slot the row holds.
 */
#include "uis/lottery/LotteryTodayListItemRenderer.h"

#include "models/vo/RankInfoVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"


namespace vexar {

LotteryTodayListItemRenderer::LotteryTodayListItemRenderer(MySwf& layout) {
    const auto item = layout.createSprite("spr_lottery_today_list_item");
    addQuiackChild(item);
    const LayoutParts parts(item, "LotteryTodayListItemRenderer");
    m_txtRank = parts.find<platform::TextField>("txtRank");
    m_txtName = parts.find<platform::TextField>("txtName");
    m_digits = LotteryTexts::findDigits(parts);
    for (const auto& field : {m_txtRank, m_txtName}) {
        if (field) {
            field->setAutoScale(true);
        }
    }
}

void LotteryTodayListItemRenderer::commitData() {
    const auto slot = record();
    // A row without a slot is hidden and keeps its old texts unseen until the next slot overwrites
    // them.
    setVisible(slot != nullptr);
    if (!slot) {
        return;
    }
    const RankInfoVO& row = *slot;
    LotteryTexts::showRank(m_txtRank, row.rank);
    if (m_txtName) {
        m_txtName->setText(row.name);
    }
    // Id 0 marks a slot nobody won, so its number is blanked.
    if (row.userdbid != 0) {
        LotteryTexts::showDigits(m_digits, LotteryTexts::digitsOf(row.rankValue));
    } else {
        LotteryTexts::clearDigits(m_digits);
    }
}

} // namespace vexar
