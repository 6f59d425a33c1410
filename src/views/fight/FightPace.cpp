/*
 * Scales fight durations and clip rates by the shared speed factor and passes library, sound and
 * juggler requests on to the window code.
 */
#include "views/fight/FightPace.h"

#include "global/GameSession.h"
#include "global/GlobalVar.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"

namespace vexar {

// At factor 2, 0.5 seconds become 0.25. The factor must not be zero.
double FightPace::tweenSeconds(double baseSeconds) {
    return baseSeconds / GlobalVar::g_speedFactor;
}

double FightPace::clipRate(double baseRate) {
    return baseRate * GlobalVar::g_speedFactor;
}

std::shared_ptr<MySwf> FightPace::openLibrary(const std::string& loaderName, double baseRate) {
    return BaseWnd::createSwf(loaderName, clipRate(baseRate));
}

void FightPace::playSound(const std::string& name) {
    const auto& play = GameSession::windows().playSound;
    // The hook may be unset; the sound is then dropped silently.
    if (play) {
        play(name);
    }
}

platform::Juggler& FightPace::juggler() {
    return BaseWnd::juggler();
}

} // namespace vexar
