// The lottery's rules: the rules page of the lottery layout in the player's language, with only a
// close button. Cached as "LottoryInfoWnd".
#pragma once

#include "uis/lottery/LotteryDialogWnd.h"

namespace vexar {

class LottoryInfoWnd : public LotteryDialogWnd {
public:
    LottoryInfoWnd();
};

} // namespace vexar
