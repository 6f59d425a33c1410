// What the lottery window does: close and return hide it; the lists, the record and the rules
// open their dialogs; Try opens the draw while draws are left and the studio otherwise, decided
// on the model's count at the tap. The lottery's updates refill it, a levy only its count, also
// while it is hidden.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/lottery/LotteryWnd.h"

#include <memory>

namespace vexar {

class LotteryModel;

class LotteryWndMediator : public WndMediator<LotteryWnd> {
public:
    LotteryWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void onUpdate();
    void updateStudio();

    std::shared_ptr<LotteryModel> m_lotteryModel;
};

} // namespace vexar
