// One of today's own numbers in the lottery window's list: its four digits. The state text keeps
// the layout's caption.
#pragma once

#include "platform/ui/ListItemRenderer.h"
#include "uis/lottery/LotteryTexts.h"

namespace vexar {

class MySwf;

class LotteryRecordRenderer : public platform::ListItemRenderer {
public:
    static constexpr double ROW_HEIGHT = 60;

    explicit LotteryRecordRenderer(MySwf& layout);

    double rowHeight() const override { return ROW_HEIGHT; }

protected:
    void commitData() override;

private:
    LotteryTexts::DigitFields m_digits;
};

} // namespace vexar
