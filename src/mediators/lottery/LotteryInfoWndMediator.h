// The lottery's rules: the close button hides them for the next opening.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/lottery/LottoryInfoWnd.h"

namespace vexar {

class LotteryInfoWndMediator : public WndMediator<LottoryInfoWnd> {
public:
    LotteryInfoWndMediator();
};

} // namespace vexar
