#include "mediators/lottery/LotteryInfoWndMediator.h"

namespace vexar {

LotteryInfoWndMediator::LotteryInfoWndMediator() {
    onClick(LottoryInfoWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

} // namespace vexar
