#include "commands/lottery/ShowLotteryDrawCMD.h"

#include "models/LotteryModel.h"
#include "platform/container/Injector.h"
#include "uis/lottery/LotteryDrawWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowLotteryDrawCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_lotteryModel);
}

void ShowLotteryDrawCMD::execute() {
    openWindow<LotteryDrawWnd>(*m_viewManager, {.modal = true},
                               [this](LotteryDrawWnd& window) { window.setData(m_lotteryModel->lotteryvo); });
}

} // namespace vexar
