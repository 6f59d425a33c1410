/*
 * Opens the activity window, then passes it the activities followed by the gift lists.
 */
#include "commands/task/ShowNewServActWnd.h"

#include "models/NewServerActModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/task/NewServerActWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowNewServActWnd::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_newServerActModel);
    injector.inject(m_selfModel);
}

void ShowNewServActWnd::execute() {
    const auto window = openWindow<NewServerActWnd>(*m_viewManager, {.modal = true});
    window->setData(m_newServerActModel->lstAct);
    // Claimed gifts come first and reached ones second; swapping the two would show the wrong
    // state for each gift.
    window->setArrGift(m_selfModel->arrAwardedGift, m_selfModel->arrGift);
}

} // namespace vexar
