// A node of the display tree: position, scale (negative mirrors), rotation, alpha, visibility,
// touchability, blend mode and clip rectangle, with bounds and coordinate conversion. Every node
// is an EventDispatcher raising DisplayEvents that may bubble to the stage, and a Tweenable.
// Nodes live in shared_ptrs: the parent owns its children and a child keeps a plain pointer
// back. The renderer, the layout runtime, the UI kit and every window build on it.
#pragma once

#include "platform/anim/Tweenable.h"
#include "platform/display/BlendMode.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"
#include "platform/events/EventDispatcher.h"
#include "platform/memory/Prefetch.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class DisplayObjectContainer;
class Stage;

// What is known of where a hit test may find something inside a container
// (DisplayObjectContainer::cover()): nothing yet, no bound, nothing at all, or an area.
enum class CoverState : std::uint8_t { Unknown, Unbounded, Empty, Area };

// What a hit test and a walk over the tree read of every node, and what a move writes and reads.
// DisplayObject inherits it right after its table pointer, ahead of its listeners and everything
// else, and starts on a cache line of its own. The first line holds what a move reads of the
// nodes above it (the way up, whether each shows, its round of changes, a container's cover),
// the second what it writes and reads of the node moved, so that a tween's frame reads one line
// of each parent and two of its target.
struct DisplayNodeFields {
    bool m_visible = true;
    bool m_touchable = true;
    bool m_hasClipRect = false;
    // Whether the node is hit exactly where its own size covers (DisplayObject::HitArea).
    bool m_hitsOwnSize = true;
    // Whether it is, and is unturned as well: a move of such a leaf is checked against its
    // parent's cover from its edges alone.
    bool m_unturnedOwnSize = true;
    // Whether the cached transform still holds; cleared by every move.
    mutable bool m_transformValid = false;
    // A container's cover, in m_coverArea when it is an area; a leaf's stays unknown.
    mutable CoverState m_coverState = CoverState::Unknown;
    DisplayObjectContainer* m_parent = nullptr;
    // The round of changes (DisplayObject::s_changeRound) in which a change at or below this node
    // last went up to the top: another one in the same round stops here.
    std::uint64_t m_countedRound = 0;
    mutable Rect m_coverArea;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_rotation = 0.0;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_ownWidth = 0.0;
    double m_ownHeight = 0.0;
    double m_alpha = 1.0;
    // 1 / scale, or 0 for a scale of 0: hit tests multiply instead of dividing.
    double m_inverseScaleX = 1.0;
    double m_inverseScaleY = 1.0;
};
// On a 64-bit build the first line, table pointer included, ends where a move's own fields begin.
static_assert(sizeof(void*) != 8 || sizeof(void*) + offsetof(DisplayNodeFields, m_x) == kCacheLine);
// A move's check against its parent's cover reads the place, the scale and the own size each as a
// pair, x then y, and the cover as its corner and its size.
static_assert(offsetof(DisplayNodeFields, m_y) == offsetof(DisplayNodeFields, m_x) + sizeof(double) &&
              offsetof(DisplayNodeFields, m_scaleY) == offsetof(DisplayNodeFields, m_scaleX) + sizeof(double) &&
              offsetof(DisplayNodeFields, m_ownHeight) == offsetof(DisplayNodeFields, m_ownWidth) + sizeof(double) &&
              offsetof(Rect, y) == offsetof(Rect, x) + sizeof(double) &&
              offsetof(Rect, height) == offsetof(Rect, width) + sizeof(double));

class alignas(kCacheLine) DisplayObject : public Tweenable,
                                          private DisplayNodeFields,
                                          public EventDispatcher,
                                          public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    // Radians, clockwise on screen.
    double rotation() const { return m_rotation; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double radians);

    // Kept between 0 and 1. An object at alpha 0 is not drawn but still takes touches.
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    // An invisible object and everything in it is neither drawn nor hit.
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    // An untouchable object and everything in it is passed over by hit tests; what lies below
    // it can be hit instead.
    bool touchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    BlendMode blendMode() const { return m_blendMode; }
    void setBlendMode(BlendMode mode) { changeTo(m_blendMode, mode); }
    // In the object's own coordinates; only that part is drawn and hit.
    const std::optional<Rect>& clipRect() const { return m_clipRect; }
    void setClipRect(std::optional<Rect> rect) {
        changeTo(m_clipRect, rect);
        m_hasClipRect = m_clipRect.has_value();
    }

    DisplayObjectContainer* parent() const { return m_parent; }
    // The count of changes to what the tree this object lies in shows, kept by the tree's topmost
    // node: whoever draws a tree remembers the count of its last picture and draws again only
    // once it has moved. A change below an invisible node counts nowhere, and one in a tree apart
    // from the drawn one (a window put away in the window cache) only in that tree.
    std::uint64_t treeRevision() const;
    // This object as a container, or nullptr; cheaper than a dynamic_cast for tree walks.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    // The stage this object hangs beneath, or nullptr.
    Stage* stage() const;
    // This object, or one of its ancestors when the object lies inside it.
    bool isInside(const DisplayObject& ancestor) const;

    // From this object's coordinates to its parent's.
    const Matrix& transformationMatrix() const;
    // From this object's coordinates to the target's; nullptr means the space above the
    // topmost ancestor (the stage's, for an object on the stage).
    Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    // (0, 0) when the object is squashed to nothing (a scale of 0) on the way.
    Point globalToLocal(Point global) const;

    // What the object covers, seen in the target's coordinates (nullptr as above). A container
    // covers its children; one without children is a point at its origin.
    Rect getBounds(const DisplayObject* targetSpace) const;
    double width() const;
    double height() const;
    // Scales the object so that it covers the given width or height in its parent. Text fields
    // and scale-9 pictures resize their box instead.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // The area the object draws in its own coordinates, from its origin (what the renderer fills
    // with its quad, picture or text); containers have none of their own.
    virtual Rect ownArea() const { return {0.0, 0.0, m_ownWidth, m_ownHeight}; }

    // The object hit at a point of its own coordinates, or nullptr. Invisible and untouchable
    // objects are never hit, nor is a point outside the clip rectangle. A class that overrides
    // it says so to the constructor (HitArea::Custom); containers test the other children
    // inline, without a call.
    virtual std::shared_ptr<DisplayObject> hitTest(Point local);

    // Detaches the object with the ordinary remove (which raises the removed notification).
    void removeFromParent(bool dispose = false);
    // Releases what the object holds: its listeners, and in a container its children's.
    virtual void dispose();

    // Raises a display event from this object: its own listeners first, then those of each
    // ancestor when it bubbles. Every object on the way is kept alive until the dispatch ends.
    void dispatchDisplayEvent(DisplayEvent& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

    // A strong reference to this object; for an object that no shared_ptr owns (a stage on
    // the stack of a test), a reference that does not own it.
    std::shared_ptr<DisplayObject> protect();

    double tweenValue(TweenProperty property) const override;
    // Only move, scale, turn or fade the object: no handler runs. Several values written at once
    // count as one change.
    void setTweenValue(TweenProperty property, double value) final;
    void setTweenValues(std::span<const TweenValue> values) final;
    // The same as setPosition.
    void setTweenPosition(double x, double y) final;
    bool setsValuesQuietly() const final { return true; }

protected:
    enum class HitArea { OwnSize, Custom };
    explicit DisplayObject(HitArea area) {
        m_hitsOwnSize = area == HitArea::OwnSize;
        m_unturnedOwnSize = m_hitsOwnSize;
    }

    // The size of ownArea() for quads and pictures.
    void setOwnSize(double width, double height) {
        if (width != m_ownWidth || height != m_ownHeight) {
            changeTo(m_ownWidth, width);
            changeTo(m_ownHeight, height);
            coverChanged();
        }
    }
    // Sets a field that shows on screen, counting the change when the value differs.
    template <typename T> void changeTo(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            lookChanged();
        }
    }
    // Counts a change to this object's own look or place in its tree's count, when the object
    // shows there.
    void lookChanged() { countShownChange(*this); }
    // Counts a change where the object lies in its tree (a child of this container added or
    // gone), unless the object or one of its ancestors is hidden.
    static void countShownChange(DisplayObject& object);
    // Starts a new round of changes: the next change anywhere counts again. Every read of a
    // count starts one, and so does every change of the way up or of what is shown, after which
    // an earlier count may not stand for a new change.
    static void startChangeRound() { ++s_changeRound; }
    // What the object covers once transformed by the matrix (own coordinates to a target's).
    virtual Rect boundsUnder(const Matrix& toTarget) const;
    // The clip rectangle, transformed and cut out of bounds already in the target's space.
    Rect clipped(const Rect& bounds, const Matrix& toTarget) const;
    bool passesHitFilter(Point local) const {
        return m_visible && m_touchable && (!m_hasClipRect || m_clipRect->contains(local));
    }
    // Whether a hit test at the point finds this object, given the area it covers.
    bool hitsArea(Point local, const Rect& area) const {
        return passesHitFilter(local) && !area.isEmpty() && area.contains(local);
    }
    bool hitsOwnSize(Point local) const { return hitsArea(local, {0.0, 0.0, m_ownWidth, m_ownHeight}); }
    const std::optional<Matrix>& inverseTransformationMatrix() const;

private:
    friend class DisplayObjectContainer;
    void invalidateTransform() {
        m_transformValid = false;
        lookChanged();
        coverChanged();
    }
    // Tells the parent that where this object may be hit has moved or grown.
    void coverChanged();
    // Turns the object, keeping m_unturnedOwnSize; whether the rotation changed.
    bool writeRotation(double radians);
    // A point of the parent's coordinates in this object's, or none when the object is squashed
    // to nothing.
    std::optional<Point> fromParent(Point point) const {
        // Unrotated objects, nearly all of them, need no matrix.
        if (m_rotation == 0.0) {
            if (m_inverseScaleX == 0.0 || m_inverseScaleY == 0.0) {
                return std::nullopt;
            }
            return Point{(point.x - m_x) * m_inverseScaleX, (point.y - m_y) * m_inverseScaleY};
        }
        const auto& inverse = inverseTransformationMatrix();
        return inverse ? std::optional<Point>(inverse->transform(point)) : std::nullopt;
    }
    void updateTransform() const;

    std::optional<Rect> m_clipRect;
    BlendMode m_blendMode = BlendMode::Auto;
    std::string m_name;
    // Whether the stage has told its listeners of this object's arrival and not yet of its
    // departure; keeps those two notifications paired whatever handlers do in between.
    bool m_announced = false;
    // Set while the removed notifications of this object run, so a remove from inside them
    // does not raise them a second time.
    bool m_announcingRemoval = false;

    std::uint64_t m_treeRevision = 0;
    // Changes count once per node and round: a change below a node that has counted one since
    // the last read of any count, with the way up and what is shown unchanged since, moves its
    // tree's count again only at the next read. Starts above every node's round.
    static inline std::uint64_t s_changeRound = 1;

    mutable Matrix m_transform;
    // Made from the transform only when a hit test turns a point into a turned object's space.
    mutable std::optional<Matrix> m_inverse;
    mutable bool m_inverseValid = false;
};

} // namespace platform
