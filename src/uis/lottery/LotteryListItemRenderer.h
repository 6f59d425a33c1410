// One prize slot of yesterday's record: the prize's label in its colour, the winner's name, the
// four digits of the winning number and the slot's silver bonus; a slot without a winner shows
// no digits and an award of "0".
#pragma once

#include "uis/common/RecordItemRenderer.h"
#include "uis/lottery/LotteryTexts.h"

namespace vexar {

class MySwf;
class RankInfoVO;

class LotteryListItemRenderer : public RecordItemRenderer<RankInfoVO> {
public:
    static constexpr double ROW_HEIGHT = 52;

    explicit LotteryListItemRenderer(MySwf& layout);

    double rowHeight() const override { return ROW_HEIGHT; }

    // The slot's bonus as the table gave it; "0" for a slot without one.
    static std::string bonusOf(const RankInfoVO& slot);

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::TextField> m_txtRank;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtAward;
    LotteryTexts::DigitFields m_digits;
};

} // namespace vexar
