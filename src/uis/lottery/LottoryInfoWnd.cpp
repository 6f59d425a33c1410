/*
 * Builds the rules dialog from the layout's "spr_lottery_info" symbol.
 */
#include "uis/lottery/LottoryInfoWnd.h"

namespace vexar {

LottoryInfoWnd::LottoryInfoWnd() : LotteryDialogWnd("spr_lottery_info") {}

} // namespace vexar
