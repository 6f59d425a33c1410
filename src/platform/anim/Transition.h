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

// The curve at ratio, which is clamped to [0, 1].
double ease(Transition transition, double ratio);

} // namespace platform
