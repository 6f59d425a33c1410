/*
 * Computes easing curves from a few basic shapes. easeCurve() picks the shape for a Transition,
 * and two helpers mirror it into its ease-out form or join two half-size copies into ease-in-out.
 * Bounce starts from the other side: its ease-out is written out and its ease-in is the mirror. No
 * state is kept and t is not clamped here; ease() hands over only ratios between 0 and 1.
 */
#include "platform/anim/Transition.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

using Curve = double (*)(double);

// An ease-in curve turned into its ease-out and ease-in-out mirrors.
double easeOutOf(Curve in, double t) { return 1.0 - in(1.0 - t); }

// Each half runs the curve at double speed and half height, so the halves meet at 0.5. With
// quadIn, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
double easeInOutOf(Curve in, double t) {
    return t < 0.5 ? in(t * 2.0) / 2.0 : 1.0 - in((1.0 - t) * 2.0) / 2.0;
}

double quadIn(double t) { return t * t; }
double cubicIn(double t) { return t * t * t; }
// Negative until t passes about 0.63: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
double backIn(double t) { return t * t * ((kBackOvershoot + 1.0) * t - kBackOvershoot); }
double circIn(double t) { return 1.0 - std::sqrt(1.0 - t * t); }
// The power alone would give 2^-10, about 0.001, at t = 0, so zero is returned outright.
double expoIn(double t) { return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0)); }

double elasticIn(double t) {
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    // A quarter period of shift puts the sine at -1 when t is 1, so the swing peaks exactly on the
    // end value.
    const double shift = kElasticPeriod / 4.0;
    const double back = t - 1.0;
    return -std::pow(2.0, 10.0 * back) * std::sin((back - shift) * 2.0 * std::numbers::pi / kElasticPeriod);
}

double bounceOut(double t) {
    // The strength is 2.75 squared, so the first arc reaches 1 at t = 1 / 2.75. Each later arc is
    // centred on its own low point and climbs back to 1: half a unit from the centre, the second
    // gives 0.25 + 0.75.
    constexpr double strength = 7.5625;
    if (t < 1.0 / 2.75) {
        return strength * t * t;
    }
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return strength * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return strength * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return strength * t * t + 0.984375;
}

double bounceIn(double t) { return 1.0 - bounceOut(1.0 - t); }

} // namespace

double easeCurve(Transition transition, double t) {
    switch (transition) {
    case Transition::Linear: return t;
    case Transition::EaseInQuad: return quadIn(t);
    case Transition::EaseOutQuad: return easeOutOf(quadIn, t);
    case Transition::EaseInOutQuad: return easeInOutOf(quadIn, t);
    case Transition::EaseInCubic: return cubicIn(t);
    case Transition::EaseOutCubic: return easeOutOf(cubicIn, t);
    case Transition::EaseInOutCubic: return easeInOutOf(cubicIn, t);
    case Transition::EaseInBack: return backIn(t);
    case Transition::EaseOutBack: return easeOutOf(backIn, t);
    case Transition::EaseInOutBack: return easeInOutOf(backIn, t);
    case Transition::EaseInBounce: return bounceIn(t);
    case Transition::EaseOutBounce: return bounceOut(t);
    case Transition::EaseInOutBounce: return easeInOutOf(bounceIn, t);
    case Transition::EaseInElastic: return elasticIn(t);
    case Transition::EaseOutElastic: return easeOutOf(elasticIn, t);
    case Transition::EaseInOutElastic: return easeInOutOf(elasticIn, t);
    case Transition::EaseInCirc: return circIn(t);
    case Transition::EaseOutCirc: return easeOutOf(circIn, t);
    case Transition::EaseInOutCirc: return easeInOutOf(circIn, t);
    case Transition::EaseInExpo: return expoIn(t);
    case Transition::EaseOutExpo: return easeOutOf(expoIn, t);
    case Transition::EaseInOutExpo: return easeInOutOf(expoIn, t);
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

} // namespace platform
