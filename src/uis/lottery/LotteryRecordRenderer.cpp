/*
 * Shows one plain number in four digit fields found once by the constructor; commitData() hides
 * the row when its data is no such number.
 */
#include "uis/lottery/LotteryRecordRenderer.h"

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"

namespace vexar {

LotteryRecordRenderer::LotteryRecordRenderer(MySwf& layout) {
    const auto item = layout.createSprite(BaseWnd::getResName("spr_lottery_record_item"));
    addQuiackChild(item);
    const LayoutParts parts(item, "LotteryRecordRenderer");
    m_digits = LotteryTexts::findDigits(parts);
    if (const auto state = parts.find<platform::TextField>("txtState")) {
        state->setAutoScale(true);
    }
}

void LotteryRecordRenderer::commitData() {
    // The cast gives null unless the data holds exactly a std::int32_t, so an empty value or
    // another number type hides the row.
    const auto* number = std::any_cast<std::int32_t>(&data());
    setVisible(number != nullptr);
    if (number) {
        LotteryTexts::showDigits(m_digits, LotteryTexts::digitsOf(*number));
    }
}

} // namespace vexar
