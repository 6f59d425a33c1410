/*
 * Turns touches and calls from code into two scroll positions and hands them to the derived class,
 * which places the content. Position changes go through setPositions, which re-places the content
 * and then raises scroll. A touch passes from onTouch to beginTouch, moveTouch and endTouch;
 * m_touchId names the finger followed, and m_dragging tells that it has passed the drag threshold.
 * Animations run as a juggler tween on a PositionTarget, which writes back through setPositions;
 * beginTouch and scrollToPosition stop the one that was running.
 */
#include "platform/ui/Scroller.h"

#include "platform/anim/Tween.h"
#include "platform/display/Button.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>
#include <cmath>

namespace platform {

// What the scroll animations tween: x and y stand for the two scroll positions.
class Scroller::PositionTarget final : public Tweenable {
public:
    explicit PositionTarget(Scroller& scroller) : m_scroller(scroller) {}

    double tweenValue(TweenProperty property) const override {
        if (property == TweenProperty::X) {
            return m_scroller.m_horizontalPosition;
        }
        return property == TweenProperty::Y ? m_scroller.m_verticalPosition : 0.0;
    }

    void setTweenValue(TweenProperty property, double value) override {
        // The axes are written one at a time, so a diagonal animation can raise scroll twice in
        // one step.
        if (property == TweenProperty::X) {
            m_scroller.setPositions(value, m_scroller.m_verticalPosition);
        } else if (property == TweenProperty::Y) {
            m_scroller.setPositions(m_scroller.m_horizontalPosition, value);
        }
    }

private:
    Scroller& m_scroller;
};

namespace {

// maximum must not be negative, as std::clamp needs its bounds in order; the two max functions see
// to that. NaN would pass through the clamp, so it becomes 0 first.
double withinRange(double position, double maximum) {
    return std::isnan(position) ? 0.0 : std::clamp(position, 0.0, maximum);
}

} // namespace

Scroller::Scroller(Juggler& juggler, double viewWidth, double viewHeight)
    : m_juggler(juggler), m_viewWidth(viewWidth), m_viewHeight(viewHeight),
      m_positionTarget(std::make_shared<PositionTarget>(*this)) {
    setClipRect(Rect{0.0, 0.0, viewWidth, viewHeight});
    addEventListener(TouchEvent::TOUCH, [this](const Event& event) { onTouch(event); });
}

Scroller::~Scroller() {
    // The tween's completion callback holds a bare pointer to this object and its target a
    // reference, so the tween must not outlive the scroller.
    if (m_tween) {
        m_tween->kill();
    }
}

void Scroller::setViewSize(double width, double height) {
    m_viewWidth = width;
    m_viewHeight = height;
    setClipRect(Rect{0.0, 0.0, width, height});
    clampScrollPositions();
    // clampScrollPositions re-places the content only if a position changed, so a view that was
    // merely resized needs this call.
    refreshScroll();
}

void Scroller::setSnapScrollPositionsToPixels(bool snap) {
    m_snapToPixels = snap;
    refreshScroll();
}

double Scroller::maxHorizontalScrollPosition() const {
    // Content 500 wide in a view of 300 gives 200; content that fits gives 0.
    return std::max(0.0, contentWidth() - m_viewWidth);
}

double Scroller::maxVerticalScrollPosition() const {
    return std::max(0.0, contentHeight() - m_viewHeight);
}

void Scroller::setHorizontalScrollPosition(double position) {
    setPositions(withinRange(position, maxHorizontalScrollPosition()), m_verticalPosition);
}

void Scroller::setVerticalScrollPosition(double position) {
    setPositions(m_horizontalPosition, withinRange(position, maxVerticalScrollPosition()));
}

void Scroller::clampScrollPositions() {
    setPositions(withinRange(m_horizontalPosition, maxHorizontalScrollPosition()),
                 withinRange(m_verticalPosition, maxVerticalScrollPosition()));
}

void Scroller::scrollToPosition(double horizontal, double vertical, double seconds) {
    stopScrolling();
    horizontal = withinRange(horizontal, maxHorizontalScrollPosition());
    vertical = withinRange(vertical, maxVerticalScrollPosition());
    // Written as a negation so that NaN counts as no duration too. This path raises scroll at
    // most, without scrollStart or scrollComplete.
    if (!(seconds > 0.0)) {
        setPositions(horizontal, vertical);
        return;
    }
    scrollStart.dispatch();
    animateTo(horizontal, vertical, seconds, Transition::EaseOutCubic);
}

void Scroller::stopScrolling() {
    if (m_tween) {
        m_tween->kill();
        m_tween.reset();
    }
    m_animating = false;
    m_dragging = false;
    m_touchId = -1;
}

void Scroller::refreshScroll() {
    const auto place = [this](double position) { return m_snapToPixels ? std::round(position) : position; };
    applyScrollPositions(place(m_horizontalPosition), place(m_verticalPosition));
}

void Scroller::setPositions(double horizontal, double vertical) {
    if (horizontal == m_horizontalPosition && vertical == m_verticalPosition) {
        return;
    }
    m_horizontalPosition = horizontal;
    m_verticalPosition = vertical;
    refreshScroll();
    // Keeps this object alive while listeners run, in case one drops the last reference to it.
    const auto protector = protect();
    scroll.dispatch();
}

bool Scroller::scrollsHorizontally() const {
    return m_horizontalPolicy == ScrollPolicy::On ||
           (m_horizontalPolicy == ScrollPolicy::Auto && contentWidth() > m_viewWidth);
}

bool Scroller::scrollsVertically() const {
    return m_verticalPolicy == ScrollPolicy::On ||
           (m_verticalPolicy == ScrollPolicy::Auto && contentHeight() > m_viewHeight);
}

// With a maximum of 200, a drag to 230 shows 200 + 30 * 0.33 = 209.9, and one to -30 shows -9.9.
double Scroller::elastic(double position, double maximum) const {
    if (position < 0.0) {
        return m_elasticEdges ? position * kElasticity : 0.0;
    }
    if (position > maximum) {
        return m_elasticEdges ? maximum + (position - maximum) * kElasticity : maximum;
    }
    return position;
}

void Scroller::onTouch(const Event& event) {
    const auto* touches = TouchEvent::from(event);
    if (touches == nullptr) {
        return;
    }
    // One finger is followed at a time; while m_touchId is set, the touches of others are ignored.
    if (m_touchId < 0) {
        if (const Touch* began = touches->getTouch(*this, TouchPhase::Began)) {
            beginTouch(*began);
        }
        return;
    }
    const Touch* touch = touches->getTouch(*this, std::nullopt, m_touchId);
    if (touch == nullptr) {
        return;
    }
    if (touch->phase == TouchPhase::Moved) {
        moveTouch(*touch);
    } else if (touch->phase == TouchPhase::Ended) {
        endTouch();
    }
}

void Scroller::beginTouch(const Touch& touch) {
    // A touch catches content that is still springing back or gliding, where it stands.
    if (m_tween) {
        m_tween->kill();
        m_tween.reset();
        m_animating = false;
    }
    m_touchId = touch.id;
    m_touchStart = touch.location(*this);
    // Cleared here and not in endTouch, so touchBecameDrag still answers after the touch has
    // ended.
    m_touchDragged = false;
}

void Scroller::moveTouch(const Touch& touch) {
    const Point at = touch.location(*this);
    if (!m_dragging) {
        const bool horizontal =
            scrollsHorizontally() && std::abs(at.x - m_touchStart.x) >= kMinimumDragDistance;
        const bool vertical = scrollsVertically() && std::abs(at.y - m_touchStart.y) >= kMinimumDragDistance;
        if (!horizontal && !vertical) {
            return;
        }
        m_dragging = true;
        m_touchDragged = true;
        releaseButtonsUnder(touch);
        // The drag counts from here, not from where the finger came down, so the content does not
        // jump by the threshold. With a start at 100, a move to 93 begins the drag and a further
        // one to 90 scrolls by 3.
        m_touchStart = at;
        m_startHorizontal = m_horizontalPosition;
        m_startVertical = m_verticalPosition;
        scrollStart.dispatch();
        return;
    }
    // The position grows as the finger moves left or up, hence the subtraction. An axis that does
    // not scroll keeps its position.
    const double horizontal = scrollsHorizontally() ? elastic(m_startHorizontal - (at.x - m_touchStart.x),
                                                              maxHorizontalScrollPosition())
                                                    : m_horizontalPosition;
    const double vertical =
        scrollsVertically() ? elastic(m_startVertical - (at.y - m_touchStart.y), maxVerticalScrollPosition())
                            : m_verticalPosition;
    setPositions(horizontal, vertical);
}

void Scroller::releaseButtonsUnder(const Touch& touch) {
    // A button in the content lets go of the touch the scroller takes, so the drag triggers none.
    for (DisplayObject* node = touch.target.get(); node != nullptr && node != this; node = node->parent()) {
        auto* button = dynamic_cast<Button*>(node);
        // A button that is disabled already is passed over, or this pair of calls would enable it.
        if (button != nullptr && button->enabled()) {
            button->setEnabled(false);
            button->setEnabled(true);
        }
    }
}

void Scroller::endTouch() {
    m_touchId = -1;
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    const double horizontal = withinRange(m_horizontalPosition, maxHorizontalScrollPosition());
    const double vertical = withinRange(m_verticalPosition, maxVerticalScrollPosition());
    // Content left past an edge springs back first, and scrollComplete then comes from
    // finishAnimation.
    if (horizontal != m_horizontalPosition || vertical != m_verticalPosition) {
        animateTo(horizontal, vertical, kElasticSnapSeconds, Transition::EaseOutCubic);
        return;
    }
    const auto protector = protect();
    scrollComplete.dispatch();
}

void Scroller::animateTo(double horizontal, double vertical, double seconds, Transition transition) {
    m_animating = true;
    m_tween = m_juggler.tween(m_positionTarget, seconds, transition);
    m_tween->animate(TweenProperty::X, horizontal).animate(TweenProperty::Y, vertical).setOnComplete([this] {
        finishAnimation();
    });
}

void Scroller::finishAnimation() {
    m_animating = false;
    // Let go before listeners run: one may call scrollToPosition, and its new tween would be lost
    // if the reset came after.
    m_tween.reset();
    const auto protector = protect();
    scrollComplete.dispatch();
}

std::shared_ptr<DisplayObject> Scroller::hitTest(Point local) {
    if (!passesHitFilter(local)) {
        return nullptr;
    }
    if (auto hit = DisplayObjectContainer::hitTest(local)) {
        return hit;
    }
    // An empty spot in the view port answers with the scroller itself, which lets a drag begin
    // there.
    return Rect{0.0, 0.0, m_viewWidth, m_viewHeight}.contains(local) ? protect() : nullptr;
}

void Scroller::dispose() {
    stopScrolling();
    scroll.removeAll();
    scrollStart.removeAll();
    scrollComplete.removeAll();
    DisplayObjectContainer::dispose();
}

} // namespace platform
