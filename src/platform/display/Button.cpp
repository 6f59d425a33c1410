/*
 * Follows one touch at a time, from its beginning on the button to its end, and swaps the skins as
 * it slides near or away. m_touchId holds the followed touch, or -1 when there is none, and m_down
 * tells whether letting go now would trigger. Disabling resets both, so a held touch ends without
 * a trigger.
 */
#include "platform/display/Button.h"

#include "platform/display/TouchEvent.h"

namespace platform {

Button::Button(std::shared_ptr<DisplayObject> upSkin, std::shared_ptr<DisplayObject> downSkin)
    : m_upSkin(std::move(upSkin)), m_downSkin(std::move(downSkin)) {
    addQuiackChild(m_upSkin);
    addEventListener(TouchEvent::TOUCH, [this](const Event& event) { onTouch(event); });
}

void Button::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) {
        m_touchId = -1;
        setDown(false);
    }
}

void Button::onTouch(const Event& event) {
    const auto* touches = TouchEvent::from(event);
    if (touches == nullptr || !m_enabled) {
        return;
    }
    if (m_touchId < 0) {
        if (const Touch* began = touches->getTouch(*this, TouchPhase::Began)) {
            m_touchId = began->id;
            setDown(true);
        }
        return;
    }
    const Touch* touch = touches->getTouch(*this, std::nullopt, m_touchId);
    if (touch == nullptr) {
        return;
    }
    if (touch->phase == TouchPhase::Moved) {
        setDown(isNear(touch->global));
    } else if (touch->phase == TouchPhase::Ended) {
        // Read before setDown(false) clears it.
        const bool trigger = m_down;
        m_touchId = -1;
        setDown(false);
        if (trigger) {
            const auto protector = protect();
            triggered.dispatch(*this);
        }
    }
}

bool Button::isNear(Point global) const {
    const Rect bounds = getBounds(nullptr);
    // With a distance of 50, a button spanning x 100 to 180 on the stage accepts 50 to 230.
    const Rect near{bounds.x - kReleaseDistance, bounds.y - kReleaseDistance, bounds.width + 2 * kReleaseDistance,
                    bounds.height + 2 * kReleaseDistance};
    return near.contains(global);
}

void Button::setDown(bool down) {
    if (down == m_down) {
        return;
    }
    m_down = down;
    if (!m_downSkin) {
        return;
    }
    const auto& shown = down ? m_downSkin : m_upSkin;
    const auto& hidden = down ? m_upSkin : m_downSkin;
    // The incoming skin takes the child index of the outgoing one, so it keeps its place among the
    // other children.
    const int index = getChildIndex(hidden.get());
    detachQuietly(hidden.get());
    insertQuietly(shown, index < 0 ? 0 : index);
}

std::shared_ptr<DisplayObject> Button::hitTest(Point local) {
    return DisplayObjectContainer::hitTest(local) ? protect() : nullptr;
}

void Button::dispose() {
    triggered.removeAll();
    DisplayObjectContainer::dispose();
}

} // namespace platform
