// The pace of fight playback: every fight tween lasts its base time divided by the speed factor
// (GlobalVar::g_speedFactor, 1 or 2) as it stands when the tween is made, and every fight clip
// library runs at its base rate times the factor. Also opens the libraries of the fight's art from
// the content the fight's loader group holds, and plays the fight's named sounds.
#pragma once

#include <memory>
#include <string>

namespace platform {
class Juggler;
}

namespace vexar {

class MySwf;

class FightPace {
public:
    // Frames per second of a fight clip library at speed factor 1 (the full-SP aura runs at twice it).
    static constexpr double CLIP_RATE = 15;

    static double tweenSeconds(double baseSeconds);
    static double clipRate(double baseRate = CLIP_RATE);
    // A library over the loaded content of that loader name ("effect0001layout"), at the base
    // rate times the factor.
    static std::shared_ptr<MySwf> openLibrary(const std::string& loaderName, double baseRate = CLIP_RATE);
    static void playSound(const std::string& name);
    // The frame clock of the windows, which runs every fight tween and clip.
    static platform::Juggler& juggler();
};

} // namespace vexar
