#include "commands/lottery/ShowLotteryCMD.h"

#include "models/LotteryModel.h"
#include "platform/container/Injector.h"
#include "uis/lottery/LotteryWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowLotteryCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_lotteryModel);
}

void ShowLotteryCMD::execute() {
    openWindow<LotteryWnd>(*m_viewManager, {.modal = true},
                           [this](LotteryWnd& window) { window.setData(m_lotteryModel->lotteryvo); });
}

} // namespace vexar
