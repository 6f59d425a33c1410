// The easing curves of tweens: each maps the elapsed fraction of a tween (0 to 1) to the
// fraction of the way travelled. Every curve starts at 0 and ends exactly at 1; back and elastic
// curves leave the range on the way (back overshoots by Penner's 1.70158).
#pragma once

namespace platform {

enum class Transition {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
};

// The curve at a ratio strictly between 0 and 1, for the curves ease() does not work out inline.
double easeCurve(Transition transition, double t);

// The curve at ratio, which is clamped to [0, 1]. The plain and quadratic curves, those most
// tweens run, are worked out here without a call.
inline double ease(Transition transition, double ratio) {
    if (!(ratio > 0.0)) {
        return 0.0;
    }
    if (ratio >= 1.0) {
        return 1.0;
    }
    switch (transition) {
    case Transition::Linear: return ratio;
    case Transition::EaseInQuad: return ratio * ratio;
    case Transition::EaseOutQuad: return 1.0 - (1.0 - ratio) * (1.0 - ratio);
    case Transition::EaseInOutQuad: {
        if (ratio < 0.5) {
            const double in = ratio * 2.0;
            return in * in / 2.0;
        }
        const double out = (1.0 - ratio) * 2.0;
        return 1.0 - out * out / 2.0;
    }
    default: return easeCurve(transition, ratio);
    }
}

} // namespace platform
