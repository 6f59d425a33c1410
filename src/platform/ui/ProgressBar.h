// A bar that fills from its left edge (or its bottom edge, standing upright) as its value goes
// from the minimum to the maximum: a background and a fill skin whose size at construction is
// the full bar. An empty bar hides its fill, so a scale-9 fill never shows its borders alone.
#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace platform {

class ProgressBar : public Sprite {
public:
    enum class Direction { Horizontal, Vertical };

    ProgressBar(std::shared_ptr<DisplayObject> background, std::shared_ptr<DisplayObject> fill,
                Direction direction = Direction::Horizontal);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // A range of no width, or reversed, is logged and ignored.
    void setRange(double minimum, double maximum);
    double value() const { return m_value; }
    // Kept within the range; a value that is not a number counts as the minimum.
    void setValue(double value);
    // How much of the bar is filled, 0 to 1.
    double ratio() const { return (m_value - m_minimum) / (m_maximum - m_minimum); }

private:
    void layoutFill();

    std::shared_ptr<DisplayObject> m_fill;
    Direction m_direction;
    double m_fullWidth;
    double m_fullHeight;
    double m_fillBottom;
    double m_minimum = 0.0;
    double m_maximum = 1.0;
    double m_value = 0.0;
};

} // namespace platform
