#include "mediators/lottery/LotteryLastRecordWndMediator.h"

namespace vexar {

LotteryLastRecordWndMediator::LotteryLastRecordWndMediator() {
    onClick(LotteryLastRecordWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

} // namespace vexar
