// Yesterday's record: its close button hides it for the next opening.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/lottery/LotteryLastRecordWnd.h"

namespace vexar {

class LotteryLastRecordWndMediator : public WndMediator<LotteryLastRecordWnd> {
public:
    LotteryLastRecordWndMediator();
};

} // namespace vexar
