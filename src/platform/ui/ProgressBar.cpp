/*
 * Shows a value as a fill sized to its share of a range. The fill's size at construction counts as
 * full, and each update starts from that stored size, not from the current one.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

ProgressBar::ProgressBar(std::shared_ptr<DisplayObject> background, std::shared_ptr<DisplayObject> fill,
                         Direction direction)
    : m_fill(fill ? std::move(fill) : std::make_shared<Sprite>()), m_direction(direction),
      m_fullWidth(m_fill->width()), m_fullHeight(m_fill->height()), m_fillBottom(m_fill->y() + m_fullHeight) {
    if (background) {
        addQuiackChild(std::move(background));
    }
    addQuiackChild(m_fill);
    layoutFill();
}

void ProgressBar::setRange(double minimum, double maximum) {
    // The negated test also refuses a bound that is NaN.
    if (!(maximum > minimum)) {
        logWarning("ProgressBar.setRange: the range " + std::to_string(minimum) + ".." +
                   std::to_string(maximum) + " is empty; the bar keeps its range");
        return;
    }
    m_minimum = minimum;
    m_maximum = maximum;
    // Clamps the value to the new range: 80 becomes 50 when the range shrinks to 0..50.
    setValue(m_value);
}

void ProgressBar::setValue(double value) {
    m_value = std::isnan(value) ? m_minimum : std::clamp(value, m_minimum, m_maximum);
    layoutFill();
}

void ProgressBar::layoutFill() {
    const double filled = ratio();
    m_fill->setVisible(filled > 0.0);
    if (filled <= 0.0) {
        return;
    }
    if (m_direction == Direction::Horizontal) {
        m_fill->setWidth(m_fullWidth * filled);
    } else {
        m_fill->setHeight(m_fullHeight * filled);
        // The bottom edge stays put: a fill 100 high at y 20 ends at 120, so half full it is 50
        // high at y 70.
        m_fill->setY(m_fillBottom - m_fill->height());
    }
}

} // namespace platform
