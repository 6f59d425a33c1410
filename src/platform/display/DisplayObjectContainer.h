// A display object holding an ordered list of children, drawn first to last (the last on top).
//
// Two ways to attach a child. The ordinary add (addChild, addChildAt) and the ordinary remove
// raise the added and removed notifications: a bubbling DisplayEvent (ADDED after the child is
// attached, REMOVED while it still is) and, when the child is beneath the stage, the stage's
// addedBeneath / removedFromBeneath signals. "Added beneath the root" and "removed from beneath
// the root" are what mediators hear: the object container announces views to their mediators
// from them. Only the object that is attached or detached is announced, not what it holds. The
// ordinary add of a child that has another parent first removes it there, with its removed
// notification; re-adding a child to its own parent only moves it.
//
// The quick add (addQuiackChild, addQuiackChildAt) attaches or moves a child, taking it out of
// any parent first, and raises neither notification: a window moved this way keeps its mediator,
// and one attached this way for the first time is never announced. Windows attach their
// content this way; the view manager moves its views this way.
//
// Adding an object to itself or to one of its descendants is logged with both names and
// refused. Indexes out of range are logged and clamped to the ends of the list.
#pragma once

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() : DisplayObject(HitArea::Custom) {}
    ~DisplayObjectContainer() override;

    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    void addQuiackChild(std::shared_ptr<DisplayObject> child);
    void addQuiackChildAt(std::shared_ptr<DisplayObject> child, int index);

    // A child of another parent, or none, is left alone.
    void removeChild(const DisplayObject* child, bool dispose = false);
    void removeChildAt(int index, bool dispose = false);
    // Removes each child, first to last, with the ordinary remove.
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(m_children.size()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return m_children; }
    // nullptr for an index out of range.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first direct child of that name, or nullptr.
    virtual std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    // -1 when the object is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    // The object is this container or lies somewhere inside it.
    bool contains(const DisplayObject* object) const { return object != nullptr && object->isInside(*this); }

    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }
    std::shared_ptr<DisplayObject> hitTest(Point local) override;
    void dispose() override;

protected:
    // Whether a hit test may find something where no child lies (a scroller's view). Such a
    // container is always tested child by child.
    virtual bool hitsBeyondChildren() const { return false; }
    Rect boundsUnder(const Matrix& toTarget) const override;
    // Attach and detach without any notification, for containers that manage children of
    // their own (the frames of a movie clip).
    // The index counts in the list without the child; none puts it on top.
    void insertQuietly(const std::shared_ptr<DisplayObject>& child, std::optional<int> index);
    void detachQuietly(const DisplayObject* child);

private:
    friend class DisplayObject;

    // Where a hit test may find something inside, in the container's own coordinates: a
    // rectangle holding the hit area of every child wherever it has been since the first hit
    // test, which only ever grows, so that a test outside it skips the whole subtree; or unbounded
    // once something inside is hit by a test of its own (a text field, a scroller). Kept in the
    // node's first line (DisplayNodeFields), made known at the first hit test.
    struct Cover {
        bool unbounded;
        bool empty;
        Rect area;
    };
    Cover cover() const;
    // The child's hit area in this container's coordinates; none when it is unbounded.
    std::optional<Rect> coverOf(const DisplayObject& child) const;
    // What the area of its own of an unturned child covers here.
    static Rect unturnedCover(const DisplayObject& child, const Rect& own) {
        const double left = child.m_x + child.m_scaleX * own.left();
        const double right = child.m_x + child.m_scaleX * own.right();
        const double top = child.m_y + child.m_scaleY * own.top();
        const double bottom = child.m_y + child.m_scaleY * own.bottom();
        return Rect{std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
    }
    // Whether the cover grew to hold the area.
    bool include(const std::optional<Rect>& area) const;
    // Whether the inner rectangle lies wholly inside the outer one.
    static bool coverHolds(const Rect& outer, const Rect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
               inner.bottom() <= outer.bottom();
    }
    // Grows the cover, and the parent's with it, to hold where the child may now be hit.
    void growCover(const DisplayObject& child) {
        // Most writes move an unturned leaf within the area its parent covers already: seen here
        // without building the general answer, which would come to the same.
        if (m_coverState == CoverState::Area && child.m_unturnedOwnSize && holdsUnturnedLeaf(child)) {
            return;
        }
        if (m_coverState == CoverState::Area || m_coverState == CoverState::Empty) {
            growCoverToHold(child);
        }
    }
    // Whether the cover holds where an unturned leaf may be hit, from its edges alone: its place,
    // and its place plus its scaled size, on the side its mirroring turns it to. Where the
    // processor has pairs of doubles, both axes are compared at once.
    bool holdsUnturnedLeaf(const DisplayObject& child) const {
#if defined(__SSE2__)
        const __m128d zero = _mm_setzero_pd();
        const __m128d size = _mm_mul_pd(_mm_loadu_pd(&child.m_scaleX), _mm_loadu_pd(&child.m_ownWidth));
        const __m128d place = _mm_loadu_pd(&child.m_x);
        const __m128d low = _mm_add_pd(place, _mm_min_pd(zero, size));
        const __m128d high = _mm_add_pd(place, _mm_max_pd(zero, size));
        const __m128d coverLow = _mm_loadu_pd(&m_coverArea.x);
        const __m128d coverHigh = _mm_add_pd(coverLow, _mm_loadu_pd(&m_coverArea.width));
        return _mm_movemask_pd(_mm_and_pd(_mm_cmpge_pd(low, coverLow), _mm_cmple_pd(high, coverHigh))) == 3;
#else
        const double width = child.m_scaleX * child.m_ownWidth;
        const double height = child.m_scaleY * child.m_ownHeight;
        // Every edge is compared, and the answers put together without a branch between them.
        const bool left = child.m_x + std::min(width, 0.0) >= m_coverArea.x;
        const bool top = child.m_y + std::min(height, 0.0) >= m_coverArea.y;
        const bool right = child.m_x + std::max(width, 0.0) <= m_coverArea.right();
        const bool bottom = child.m_y + std::max(height, 0.0) <= m_coverArea.bottom();
        return left & top & right & bottom;
#endif
    }
    // The general answer: the child's whole cover, turned or not, grows this one as far as needed.
    void growCoverToHold(const DisplayObject& child);

    bool mayAdopt(const std::shared_ptr<DisplayObject>& child, const char* operation) const;
    void attach(const std::shared_ptr<DisplayObject>& child, std::optional<int> index);
    void announceAdded(const std::shared_ptr<DisplayObject>& child);
    void announceRemoval(const std::shared_ptr<DisplayObject>& child);
    std::size_t clampedIndex(int index, std::size_t size, const char* operation) const;

    std::vector<std::shared_ptr<DisplayObject>> m_children;
};

} // namespace platform
