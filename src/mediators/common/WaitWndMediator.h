// The wait window's watchdog: while the window is on the display tree the named timer
// "wait_check" runs, 40 units of the timer manager (20 s), once. REMOVE_WAIT takes the window off
// the mask layer, which stops the timer; when the timer fires first, the answer is taken as lost:
// the window goes and the disconnection alert shows, whose OK quits to the zone list. Features
// that wait on an outside party longer (a store payment) remove "wait_check" themselves.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/common/WaitWnd.h"

#include <cstdint>

namespace vexar {

class TimerManager;

class WaitWndMediator : public WndMediator<WaitWnd> {
public:
    static constexpr const char* WAIT_CHECK = "wait_check";
    static constexpr std::int32_t WAIT_CHECK_UNITS = 40;

    explicit WaitWndMediator(TimerManager& timers);
    WaitWndMediator();
    ~WaitWndMediator() override;

protected:
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;
    void onRemove() override;

private:
    void onTimeout();

    TimerManager& m_timers;
};

} // namespace vexar
