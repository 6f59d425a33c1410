// What the draw window does: a tap asks for a draw while draws are left, else toasts that they
// are used up and sends nothing; a second tap before the draw's answer spends nothing; a
// successful draw starts the reveal; close and return hide it.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/lottery/LotteryDrawWnd.h"

#include <memory>

namespace vexar {

class LotteryModel;

class LotteryDrawWndMediator : public WndMediator<LotteryDrawWnd> {
public:
    LotteryDrawWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void draw();
    void onUpdate();

    std::shared_ptr<LotteryModel> m_lotteryModel;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
