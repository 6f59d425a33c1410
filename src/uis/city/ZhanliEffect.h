// The combat-power rise over the screen: the clip "mc_zhandouli" opens and holds on its frame 6
// while the number inside rolls from the old power to the new one, then closes. It lies on the
// system-information layer and takes no touches; it leaves its layer (staying cached) when the
// clip has closed or, at the latest, 6 timer ticks (3 s) after the start. ShowZhanliEffectCMD
// shows it.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class Animatable;
class MovieClip;
} // namespace platform

namespace vexar {

class NumberEff;
class TimerManager;

class ZhanliEffect : public BaseWnd {
public:
    static constexpr const char* COMPLETE_TIMER = "zhanlieff_complete";
    static constexpr std::int32_t COMPLETE_TICKS = 6;
    static constexpr int HOLD_FRAME = 6;
    static constexpr int CLOSE_FRAME = 7;
    static constexpr double NUMBER_X = 40;
    static constexpr double OFFSET_X = 50;
    static constexpr double OFFSET_Y = -50;

    // The timers tick on the shared 500 ms timer of that manager.
    explicit ZhanliEffect(TimerManager& timers);
    ZhanliEffect();

    // Starts the effect from the old to the new power, from its first frame.
    void setData(std::int32_t oldPower, std::int32_t newPower);
    // Leaves the layer; the window stays in the cache.
    void onComplet();
    void dispose() override;

    const std::shared_ptr<platform::MovieClip>& clip() const { return m_clip; }
    const std::shared_ptr<NumberEff>& number() const { return m_number; }

private:
    void holdOnItsFrame();
    void stopWatching();
    void close();

    TimerManager& m_timers;
    std::shared_ptr<platform::MovieClip> m_clip;
    std::shared_ptr<NumberEff> m_number;
    bool m_closing = false;
    // Runs on the frame clock while the effect plays.
    std::shared_ptr<platform::Animatable> m_frameWatch;
};

} // namespace vexar
