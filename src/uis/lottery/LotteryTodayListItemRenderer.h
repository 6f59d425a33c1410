// One prize slot of today's winners: the prize's label in its colour, the winner's name and the
// four digits of the winning number; a slot without a winner shows no digits.
#pragma once

#include "uis/common/RecordItemRenderer.h"
#include "uis/lottery/LotteryTexts.h"

namespace vexar {

class MySwf;
class RankInfoVO;

class LotteryTodayListItemRenderer : public RecordItemRenderer<RankInfoVO> {
public:
    static constexpr double ROW_HEIGHT = 52;

    explicit LotteryTodayListItemRenderer(MySwf& layout);

    double rowHeight() const override { return ROW_HEIGHT; }

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::TextField> m_txtRank;
    std::shared_ptr<platform::TextField> m_txtName;
    LotteryTexts::DigitFields m_digits;
};

} // namespace vexar
