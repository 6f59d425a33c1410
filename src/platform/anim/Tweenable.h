// The properties a Tween can animate. Display objects implement it; anything else that wants to
// be tweened (a test double, a progress value) can too.
#pragma once

namespace platform {

enum class TweenProperty { X, Y, ScaleX, ScaleY, Alpha, Rotation };

class Tweenable {
public:
    virtual ~Tweenable() = default;
    virtual double tweenValue(TweenProperty property) const = 0;
    virtual void setTweenValue(TweenProperty property, double value) = 0;
};

} // namespace platform
