// Today's winners: each push of them refills the open window; closing disposes the window, since
// every opening makes a new one.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/lottery/LotteryTodayListWnd.h"

#include <memory>

namespace vexar {

class LotteryModel;

class LotteryTodayListWndMediator : public WndMediator<LotteryTodayListWnd> {
public:
    LotteryTodayListWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void updateStudio();

    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
