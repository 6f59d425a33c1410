// Opens the lottery's rules on SHOW_LOTTERY_INFO, a dialog over the lottery window.
#pragma once

#include "commands/common/ShowWindowCMD.h"
#include "uis/lottery/LottoryInfoWnd.h"

namespace vexar {

class ShowLotteryInfoCMD : public ShowWindowCMD<LottoryInfoWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};

} // namespace vexar
