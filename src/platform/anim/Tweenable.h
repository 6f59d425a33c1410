// The properties a Tween can animate. Display objects implement it; anything else that wants to
// be tweened (a test double, a progress value) can too.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

enum class TweenProperty : std::uint8_t { X, Y, ScaleX, ScaleY, Alpha, Rotation };

struct TweenValue {
    TweenProperty property;
    double value;
};

class Tweenable {
public:
    virtual ~Tweenable() = default;
    virtual double tweenValue(TweenProperty property) const = 0;
    virtual void setTweenValue(TweenProperty property, double value) = 0;
    // The values a tween's frame writes, in one call; one by one unless the target knows better.
    virtual void setTweenValues(std::span<const TweenValue> values) {
        for (const TweenValue& value : values) {
            setTweenValue(value.property, value.value);
        }
    }
    // A move to x and y, what a tween that only moves its target writes; as two values unless the
    // target knows better.
    virtual void setTweenPosition(double x, double y) {
        const TweenValue values[] = {{TweenProperty::X, x}, {TweenProperty::Y, y}};
        setTweenValues(values);
    }
    // Whether setting a value runs only the object's own code, never a handler that could drop
    // the object meanwhile: a tween then writes to it without taking a reference each frame.
    virtual bool setsValuesQuietly() const { return false; }
};

} // namespace platform
