// The rolling number of the combat-power effect: it shows the old value, then the new one with a
// glitter on every digit, and settles the digits one by one from the right, 200 ms apart, each
// with a short bounce; when the leftmost has settled it raises the signal "eff_complete".
// ZhanliEffect holds one.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DelayedCall;
class MovieClip;
} // namespace platform

namespace vexar {

class NumberBlue;
class TimerManager;

class NumberEff : public BaseWnd {
public:
    static constexpr const char* EFF_COMPLETE = "eff_complete";
    static constexpr const char* START_EFFECT = "start_effect";
    static constexpr std::int32_t DIGIT_GAP = 35;
    static constexpr double SETTLE_SECONDS = 0.2;
    static constexpr double BOUNCE_SECONDS = 0.019;
    // The vertical offsets of a settling digit, one every bounce step.
    static constexpr std::array<double, 10> BOUNCE = {0, 5, 15, 20, 7, -3, -8, 14, -1, 0};

    // The timers tick on the shared 500 ms timer of that manager.
    explicit NumberEff(TimerManager& timers);

    // Shows the old value and, one timer tick later, rolls up to the new one. A value below 0
    // shows as 0; rising to one plays no roll and completes at once.
    void setData(std::int32_t oldValue, std::int32_t newValue);
    void dispose() override;

    const std::shared_ptr<NumberBlue>& row() const { return m_row; }
    // The glitter clips shown now.
    std::size_t glittersShown() const;

private:
    std::function<void()> whileAlive(void (NumberEff::*step)());
    void rollUp();
    void settleNext();
    void bounceStep();
    void stopIntervals();
    void scheduleSettling();
    void scheduleBounce();

    TimerManager& m_timers;
    std::shared_ptr<NumberBlue> m_row;
    std::vector<std::shared_ptr<platform::MovieClip>> m_glitters;
    std::int32_t m_value = 0;
    // The digit to settle next, counted from the left; -1 once all have.
    std::int32_t m_next = -1;
    std::int32_t m_bouncing = -1;
    std::size_t m_step = 0;
    std::shared_ptr<platform::DelayedCall> m_settling;
    std::shared_ptr<platform::DelayedCall> m_bouncingCall;
};

} // namespace vexar
