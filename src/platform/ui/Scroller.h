// The base of the components that show part of a larger content through a view port and let the
// player drag it: the scroll container and the list. The content is clipped to the view port.
// A touch that moves at least kMinimumDragDistance along an axis that scrolls starts a drag, and
// a button in the content that the touch began on lets go of it, so a drag triggers nothing; past
// an edge the content follows the finger at kElasticity of its movement and, when the touch
// ends, springs back over kElasticSnapSeconds on the frame clock. A scroll position set by code
// stays within 0 and the maximum.
#pragma once

#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/signal/Signal.h"

#include <memory>

namespace platform {

class Tween;

enum class ScrollPolicy { Auto, On, Off };

class Scroller : public DisplayObjectContainer {
public:
    static constexpr double kMinimumDragDistance = 6.0;
    static constexpr double kElasticity = 0.33;
    static constexpr double kElasticSnapSeconds = 0.24;

    // The juggler runs the scroll animations and must outlive the scroller.
    Scroller(Juggler& juggler, double viewWidth, double viewHeight);
    ~Scroller() override;

    // Whenever a scroll position changes; when a drag or an animation starts, and when the
    // content has come to rest after one.
    Signal<> scroll{"scroll"};
    Signal<> scrollStart{"scrollStart"};
    Signal<> scrollComplete{"scrollComplete"};

    double viewWidth() const { return m_viewWidth; }
    double viewHeight() const { return m_viewHeight; }
    void setViewSize(double width, double height);

    // Auto scrolls an axis when the content is larger than the view port along it.
    ScrollPolicy horizontalScrollPolicy() const { return m_horizontalPolicy; }
    void setHorizontalScrollPolicy(ScrollPolicy policy) { m_horizontalPolicy = policy; }
    ScrollPolicy verticalScrollPolicy() const { return m_verticalPolicy; }
    void setVerticalScrollPolicy(ScrollPolicy policy) { m_verticalPolicy = policy; }
    // Without elastic edges a drag stops at the edges.
    bool hasElasticEdges() const { return m_elasticEdges; }
    void setHasElasticEdges(bool elastic) { m_elasticEdges = elastic; }
    // The content is drawn at whole-pixel offsets; the positions themselves keep their fractions.
    bool snapScrollPositionsToPixels() const { return m_snapToPixels; }
    void setSnapScrollPositionsToPixels(bool snap);

    double horizontalScrollPosition() const { return m_horizontalPosition; }
    double verticalScrollPosition() const { return m_verticalPosition; }
    void setHorizontalScrollPosition(double position);
    void setVerticalScrollPosition(double position);
    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;
    // Moves the content there, at once for no duration; stops a running drag or animation.
    void scrollToPosition(double horizontal, double vertical, double seconds = 0.0);
    // Pulls both positions back within their ranges, after the content has shrunk.
    void clampScrollPositions();
    void stopScrolling();

    // A drag or an animation is under way.
    bool isScrolling() const { return m_dragging || m_animating; }

    // The whole view port takes touches, also where the content leaves it empty.
    std::shared_ptr<DisplayObject> hitTest(Point local) override;
    void dispose() override;

protected:
    bool hitsBeyondChildren() const override { return true; }
    // The size of what is scrolled.
    virtual double contentWidth() const = 0;
    virtual double contentHeight() const = 0;
    // Places the content for the current positions (rounded when snapping).
    virtual void applyScrollPositions(double horizontal, double vertical) = 0;
    // For the derived classes after their content changed: re-places it.
    void refreshScroll();
    // Whether the touch now ending began a drag; a tap on the content is one that did not.
    bool touchBecameDrag() const { return m_touchDragged; }

private:
    class PositionTarget;

    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    void setPositions(double horizontal, double vertical);
    double elastic(double position, double maximum) const;
    void onTouch(const Event& event);
    void beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void releaseButtonsUnder(const Touch& touch);
    void endTouch();
    void animateTo(double horizontal, double vertical, double seconds, Transition transition);
    void finishAnimation();

    Juggler& m_juggler;
    double m_viewWidth;
    double m_viewHeight;
    ScrollPolicy m_horizontalPolicy = ScrollPolicy::Auto;
    ScrollPolicy m_verticalPolicy = ScrollPolicy::Auto;
    bool m_elasticEdges = true;
    bool m_snapToPixels = false;
    double m_horizontalPosition = 0.0;
    double m_verticalPosition = 0.0;

    int m_touchId = -1;
    Point m_touchStart;
    double m_startHorizontal = 0.0;
    double m_startVertical = 0.0;
    bool m_dragging = false;
    bool m_touchDragged = false;
    bool m_animating = false;
    std::shared_ptr<PositionTarget> m_positionTarget;
    std::shared_ptr<Tween> m_tween;
};

} // namespace platform
