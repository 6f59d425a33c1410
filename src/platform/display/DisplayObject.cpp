/*
 * Holds an object's place, look and visibility, and derives its matrix, bounds and hit area from
 * them. Setters write a field and announce only real changes; the matrix and its inverse are then
 * rebuilt when next asked for. Coordinate conversions and bounds chain these matrices up the
 * parents. Shown changes climb the same way to a revision counter on the top object. Display
 * events take the same route too, along a path fixed before the first listener runs.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

#include <cmath>

#include <vector>

namespace platform {

void DisplayObject::setX(double x) {
    if (x != m_x) {
        m_x = x;
        invalidateTransform();
    }
}

void DisplayObject::setY(double y) {
    if (y != m_y) {
        m_y = y;
        invalidateTransform();
    }
}

// One change, not two, for a move along both axes.
void DisplayObject::setPosition(double x, double y) {
    if (x != m_x || y != m_y) {
        m_x = x;
        m_y = y;
        invalidateTransform();
    }
}

namespace {

// 0 stands for "no inverse" when the scale is 0 or not finite; a scale of 0.5 gives 2.
double inverseScale(double scale) { return scale != 0.0 && std::isfinite(scale) ? 1.0 / scale : 0.0; }

// NaN fails the first comparison and becomes 0; 1.5 becomes 1.
double clampedAlpha(double alpha) { return alpha > 0.0 ? (alpha < 1.0 ? alpha : 1.0) : 0.0; }

// Whether the field took a new value.
bool writeIfChanged(double& field, double value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

void DisplayObject::setScaleX(double scale) {
    if (scale != m_scaleX) {
        m_scaleX = scale;
        m_inverseScaleX = inverseScale(scale);
        invalidateTransform();
    }
}

void DisplayObject::setScaleY(double scale) {
    if (scale != m_scaleY) {
        m_scaleY = scale;
        m_inverseScaleY = inverseScale(scale);
        invalidateTransform();
    }
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double radians) {
    if (writeRotation(radians)) {
        invalidateTransform();
    }
}

// Both setRotation and the tweens write the rotation through here, so that m_unturnedOwnSize stays
// in step with it. The caller must invalidate the transform when this returns true.
bool DisplayObject::writeRotation(double radians) {
    if (radians == m_rotation) {
        return false;
    }
    m_rotation = radians;
    m_unturnedOwnSize = m_hitsOwnSize && radians == 0.0;
    return true;
}

void DisplayObject::coverChanged() {
    if (m_parent != nullptr) {
        m_parent->growCover(*this);
    }
}

void DisplayObject::setVisible(bool visible) {
    if (visible == m_visible) {
        return;
    }
    m_visible = visible;
    startChangeRound();
    // Appearing or disappearing shows wherever the parent does.
    if (m_parent != nullptr) {
        // Counting starts at the parent: an object that was just hidden would itself end the
        // climb, and its disappearance would go uncounted.
        countShownChange(*m_parent);
    } else {
        // Without a parent the object is the top of its own tree and holds the revision itself.
        ++m_treeRevision;
    }
}

std::uint64_t DisplayObject::treeRevision() const {
    // A round counts at most one change per tree, so a change made after this read needs a new
    // round to become visible in the revision.
    startChangeRound();
    const DisplayObject* top = this;
    while (top->m_parent != nullptr) {
        top = top->m_parent;
    }
    return top->m_treeRevision;
}

// Climbs to the top and raises its revision at most once a round. The marks left on the way cut
// later climbs short: when two siblings change in one round, the second climb stops at the latest
// at their parent. A hidden object ends the climb, since nothing beneath it shows.
void DisplayObject::countShownChange(DisplayObject& object) {
    const std::uint64_t round = s_changeRound;
    DisplayObject* top = &object;
    while (true) {
        // Counted already in this round, or hidden then and still: nothing more to count.
        if (top->m_countedRound == round) {
            return;
        }
        // Marked before the visibility check, so that a hidden ancestor also stops later climbs of
        // this round.
        top->m_countedRound = round;
        if (!top->m_visible) {
            return;
        }
        if (top->m_parent == nullptr) {
            break;
        }
        top = top->m_parent;
    }
    ++top->m_treeRevision;
}

void DisplayObject::setAlpha(double alpha) {
    changeTo(m_alpha, clampedAlpha(alpha));
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->m_parent != nullptr) {
        top = top->m_parent;
    }
    // Gives nullptr while the topmost object is not a Stage, that is, while this object is not
    // attached to one.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

// An object counts as inside itself.
bool DisplayObject::isInside(const DisplayObject& ancestor) const {
    for (const DisplayObject* node = this; node != nullptr; node = node->m_parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void DisplayObject::updateTransform() const {
    m_transform = Matrix::fromTransform(m_x, m_y, m_scaleX, m_scaleY, m_rotation);
    m_transformValid = true;
    // The inverse is not computed here, only marked stale, as many matrices are never inverted.
    m_inverseValid = false;
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (!m_transformValid) {
        updateTransform();
    }
    return m_transform;
}

const std::optional<Matrix>& DisplayObject::inverseTransformationMatrix() const {
    if (!m_transformValid) {
        updateTransform();
    }
    if (!m_inverseValid) {
        // An empty result is kept as well, so a matrix without an inverse is not tried again until
        // the transform changes.
        m_inverse = m_transform.inverted();
        m_inverseValid = true;
    }
    return m_inverse;
}

// Chains the matrices from this object outwards, leaving out that of targetSpace itself; nullptr
// goes through the topmost object and includes its matrix. An object at x 10 in a topmost parent
// at x 100 has its origin at 10 in the parent and at 110 for nullptr.
Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    Matrix toTarget;
    for (const DisplayObject* node = this; node != nullptr; node = node->m_parent) {
        if (node == targetSpace) {
            return toTarget;
        }
        toTarget = toTarget.then(node->transformationMatrix());
    }
    if (targetSpace == nullptr) {
        return toTarget;
    }
    // The target is not an ancestor: go up to the top and come down into the target.
    const auto fromTarget = targetSpace->transformationMatrixTo(nullptr).inverted();
    // A target with a scale of 0 on its way up has no inverse; the result then stays in the
    // coordinates above the topmost object.
    return fromTarget ? toTarget.then(*fromTarget) : toTarget;
}

Point DisplayObject::localToGlobal(Point local) const { return transformationMatrixTo(nullptr).transform(local); }

Point DisplayObject::globalToLocal(Point global) const {
    const auto fromGlobal = transformationMatrixTo(nullptr).inverted();
    // Without an inverse, every global point maps to the default Point.
    return fromGlobal ? fromGlobal->transform(global) : Point{};
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsUnder(transformationMatrixTo(targetSpace));
}

// Measured in the parent's coordinates, so the object's own scale and rotation count.
double DisplayObject::width() const { return getBounds(m_parent).width; }

double DisplayObject::height() const { return getBounds(m_parent).height; }

Rect DisplayObject::boundsUnder(const Matrix& toTarget) const {
    return clipped(toTarget.transformBounds(ownArea()), toTarget);
}

Rect DisplayObject::clipped(const Rect& bounds, const Matrix& toTarget) const {
    // The clip rectangle is in the object's own coordinates and must be mapped to the target
    // before the two can be intersected.
    return m_clipRect ? bounds.intersection(toTarget.transformBounds(*m_clipRect)) : bounds;
}

void DisplayObject::setWidth(double width) {
    // At scale 0 the width is 0 and gives no ratio to work from, so the scale is first put back to
    // 1.
    if (m_scaleX == 0.0) {
        setScaleX(1.0);
    }
    const double current = this->width();
    if (current != 0.0) {
        // An object 50 wide at scale 0.5 that is set to 200 gets scale 0.5 * 200 / 50 = 2. One
        // without any width keeps its scale.
        setScaleX(m_scaleX * width / current);
    }
}

void DisplayObject::setHeight(double height) {
    if (m_scaleY == 0.0) {
        setScaleY(1.0);
    }
    const double current = this->height();
    if (current != 0.0) {
        setScaleY(m_scaleY * height / current);
    }
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(Point local) {
    return hitsOwnSize(local) ? protect() : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (m_parent != nullptr) {
        m_parent->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() { removeEventListeners(); }

void DisplayObject::dispatchDisplayEvent(DisplayEvent& event) {
    // Where the object is owned by a shared_ptr, the event's target keeps it alive while the
    // listeners run.
    event.target = protect();
    if (!event.bubbles) {
        event.currentTarget = event.target;
        dispatchEvent(event);
        return;
    }
    // The way up is fixed before any listener runs, as a listener may move things around.
    std::vector<std::shared_ptr<DisplayObject>> path{event.target};
    for (DisplayObjectContainer* node = m_parent; node != nullptr; node = node->m_parent) {
        path.push_back(node->protect());
    }
    for (const auto& node : path) {
        event.currentTarget = node;
        node->dispatchEvent(event);
        if (event.isPropagationStopped()) {
            break;
        }
    }
}

void DisplayObject::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    DisplayEvent event(type, std::move(data), bubbles);
    dispatchDisplayEvent(event);
}

std::shared_ptr<DisplayObject> DisplayObject::protect() {
    if (auto owned = weak_from_this().lock()) {
        return owned;
    }
    // An object that no shared_ptr owns gets a pointer without a control block: it can serve as an
    // event target but does not extend the object's life.
    return std::shared_ptr<DisplayObject>(std::shared_ptr<DisplayObject>(), this);
}

double DisplayObject::tweenValue(TweenProperty property) const {
    switch (property) {
    case TweenProperty::X: return m_x;
    case TweenProperty::Y: return m_y;
    case TweenProperty::ScaleX: return m_scaleX;
    case TweenProperty::ScaleY: return m_scaleY;
    case TweenProperty::Alpha: return m_alpha;
    case TweenProperty::Rotation: return m_rotation;
    }
    // A property not listed above reads as 0.
    return 0.0;
}

void DisplayObject::setTweenValue(TweenProperty property, double value) {
    const TweenValue one{property, value};
    setTweenValues({&one, 1});
}

void DisplayObject::setTweenPosition(double x, double y) { setPosition(x, y); }

// Writes all the values first and announces once at the end, so a tween of x, y and both scales
// invalidates the transform one time instead of four. When values moved and faded together, only
// the transform is announced.
void DisplayObject::setTweenValues(std::span<const TweenValue> values) {
    bool moved = false;
    bool faded = false;
    for (const TweenValue& written : values) {
        switch (written.property) {
        case TweenProperty::X: moved |= writeIfChanged(m_x, written.value); break;
        case TweenProperty::Y: moved |= writeIfChanged(m_y, written.value); break;
        case TweenProperty::ScaleX:
            if (writeIfChanged(m_scaleX, written.value)) {
                // The fields are written past the setters here, so the kept inverse has to be
                // renewed by hand.
                m_inverseScaleX = inverseScale(written.value);
                moved = true;
            }
            break;
        case TweenProperty::ScaleY:
            if (writeIfChanged(m_scaleY, written.value)) {
                m_inverseScaleY = inverseScale(written.value);
                moved = true;
            }
            break;
        case TweenProperty::Rotation: moved |= writeRotation(written.value); break;
        case TweenProperty::Alpha: faded |= writeIfChanged(m_alpha, clampedAlpha(written.value)); break;
        }
    }
    if (moved) {
        invalidateTransform();
    } else if (faded) {
        lookChanged();
    }
}

} // namespace platform
