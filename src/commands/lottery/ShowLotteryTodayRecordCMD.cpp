/*
 * Builds a fresh window at each run, fills it with the day's list from the lottery model, and only
 * then hands it to the view manager, so it enters the layer with its data set.
 */
#include "commands/lottery/ShowLotteryTodayRecordCMD.h"

#include "models/LotteryModel.h"
#include "platform/container/Injector.h"
#include "uis/lottery/LotteryTodayListWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void ShowLotteryTodayRecordCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_lotteryModel);
}

void ShowLotteryTodayRecordCMD::execute() {
    const auto window = std::make_shared<LotteryTodayListWnd>();
    window->setData(m_lotteryModel->lotteryvo.vtodayday);
    m_viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
}

} // namespace vexar
