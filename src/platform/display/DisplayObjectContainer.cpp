/*
 * Keeps the child list and each child's pointer back in step, and answers hit tests and bounds for
 * the subtree. Ordinary adds and removes run handlers between their steps, and those may rearrange
 * the tree, so the code holds strong references, walks copies of the list and checks the parent
 * again afterwards. Both kinds of add end in insertQuietly(), removals in detachQuietly(). Hit
 * tests build a cached cover on demand; inserts grow it, and a detach leaves it as large as it
 * was.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Stage.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

std::string quoted(const DisplayObject& object) { return "\"" + object.name() + "\""; }

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children that live on elsewhere must not point back at a dead parent.
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
    }
    // The children's way up has changed, so a count one of them made through this container must
    // not silence its next change.
    startChangeRound();
}

void DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    if (mayAdopt(child, "addChild")) {
        attach(child, std::nullopt);
    }
}

void DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (mayAdopt(child, "addChildAt")) {
        attach(child, index);
    }
}

void DisplayObjectContainer::addQuiackChild(std::shared_ptr<DisplayObject> child) {
    if (mayAdopt(child, "addQuiackChild")) {
        insertQuietly(child, std::nullopt);
    }
}

void DisplayObjectContainer::addQuiackChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (mayAdopt(child, "addQuiackChildAt")) {
        insertQuietly(child, index);
    }
}

// Runs before anything is touched, so a refused child keeps the parent it has. The last test
// prevents a loop: with A holding B, adding A to B finds B inside A.
bool DisplayObjectContainer::mayAdopt(const std::shared_ptr<DisplayObject>& child, const char* operation) const {
    if (!child) {
        logWarning(std::string(operation) + ": no child given to " + quoted(*this));
        return false;
    }
    if (dynamic_cast<const Stage*>(child.get()) != nullptr) {
        logError(std::string(operation) + ": the stage " + quoted(*child) + " cannot be put into " + quoted(*this));
        return false;
    }
    if (isInside(*child)) {
        logError(std::string(operation) + ": cannot add " + quoted(*child) + " to " + quoted(*this) +
                 ", which is the same object or lies inside it");
        return false;
    }
    return true;
}

void DisplayObjectContainer::attach(const std::shared_ptr<DisplayObject>& child, std::optional<int> index) {
    if (child->m_parent == this) {
        insertQuietly(child, index);
        return;
    }
    if (DisplayObjectContainer* previous = child->m_parent) {
        // Handlers run in here and may add the child elsewhere. That nested add detaches it
        // without a second REMOVED, the outer removal then finds nothing left to detach, and the
        // check below respects the new home.
        previous->removeChild(child.get());
        if (child->m_parent != nullptr) {
            logWarning("addChild: " + quoted(*child) + " was attached elsewhere while it left its parent; " +
                       quoted(*this) + " leaves it there");
            return;
        }
    }
    insertQuietly(child, index);
    announceAdded(child);
}

void DisplayObjectContainer::insertQuietly(const std::shared_ptr<DisplayObject>& child, std::optional<int> index) {
    // setChildIndex() passes an element of this very list, which the detach below erases, so the
    // work goes on with a copy of the reference.
    const std::shared_ptr<DisplayObject> held = child;
    if (held->m_parent != nullptr) {
        held->m_parent->detachQuietly(held.get());
    }
    // Worked out after the detach, so the index counts without the child: moving A to 2 in [A, B,
    // C] first leaves [B, C], then gives [B, C, A].
    const std::size_t at = index ? clampedIndex(*index, m_children.size(), "add") : m_children.size();
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(at), held);
    held->m_parent = this;
    startChangeRound();
    if (held->m_visible) {
        countShownChange(*this);
    }
    growCover(*held);
}

void DisplayObjectContainer::detachQuietly(const DisplayObject* child) {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [child](const auto& candidate) { return candidate.get() == child; });
    if (found == m_children.end()) {
        return;
    }
    const bool wasShown = (*found)->m_visible;
    (*found)->m_parent = nullptr;
    m_children.erase(found);
    startChangeRound();
    if (wasShown) {
        countShownChange(*this);
    }
}

void DisplayObjectContainer::announceAdded(const std::shared_ptr<DisplayObject>& child) {
    DisplayEvent added(DisplayEvent::ADDED, {}, true);
    child->dispatchDisplayEvent(added);
    // Looked up after the event, as a handler may have moved the child. If one took it out and
    // added it again, the nested call has already set m_announced, and the signal is not sent
    // twice.
    Stage* const stage = child->stage();
    if (stage != nullptr && !child->m_announced) {
        child->m_announced = true;
        stage->addedBeneath.dispatch(child);
    }
}

void DisplayObjectContainer::announceRemoval(const std::shared_ptr<DisplayObject>& child) {
    // Looked up before the event: once a handler detaches the child, the way to the stage is gone
    // and the signal would be lost. A child attached only quietly still raises REMOVED, but
    // m_announced holds back the signal.
    Stage* const stage = child->stage();
    DisplayEvent removed(DisplayEvent::REMOVED, {}, true);
    child->dispatchDisplayEvent(removed);
    if (stage != nullptr && child->m_announced) {
        child->m_announced = false;
        stage->removedFromBeneath.dispatch(child);
    }
}

void DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index < 0) {
        return;
    }
    const std::shared_ptr<DisplayObject> held = m_children[static_cast<std::size_t>(index)];
    if (!held->m_announcingRemoval) {
        held->m_announcingRemoval = true;
        announceRemoval(held);
        held->m_announcingRemoval = false;
    }
    // Searches the list again, because handlers may have shifted the index found above or detached
    // the child already; in that case nothing happens.
    detachQuietly(held.get());
    // A handler may have given the child a new home meanwhile; that one is not disposed.
    if (dispose && held->m_parent == nullptr) {
        held->dispose();
    }
}

void DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (const auto child = getChildAt(index)) {
        removeChild(child.get(), dispose);
    }
}

void DisplayObjectContainer::removeChildren(bool dispose) {
    const auto snapshot = m_children;
    for (const auto& child : snapshot) {
        if (child->m_parent == this) {
            removeChild(child.get(), dispose);
        }
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        logWarning("getChildAt: " + quoted(*this) + " has no child at " + std::to_string(index));
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int current = getChildIndex(child);
    if (current < 0) {
        logWarning("setChildIndex: the object is not a child of " + quoted(*this));
        return;
    }
    insertQuietly(m_children[static_cast<std::size_t>(current)], index);
}

std::size_t DisplayObjectContainer::clampedIndex(int index, std::size_t size, const char* operation) const {
    // An index equal to the size is valid and means on top. With 3 children, -1 becomes 0 and 7
    // becomes 3.
    if (index >= 0 && static_cast<std::size_t>(index) <= size) {
        return static_cast<std::size_t>(index);
    }
    logWarning(std::string(operation) + ": index " + std::to_string(index) + " is outside " + quoted(*this) +
               " (" + std::to_string(size) + " children); using the nearest end");
    return index < 0 ? 0 : size;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTest(Point local) {
    if (!passesHitFilter(local)) {
        return nullptr;
    }
    if (const Cover area = cover(); !area.unbounded && (area.empty || !area.area.contains(local))) {
        return nullptr;
    }
    // Last to first, because the last child is drawn on top. A container that finds nothing inside
    // itself yields nothing, and the siblings beneath it are tried next.
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        DisplayObject& candidate = **child;
        if (!candidate.m_visible || !candidate.m_touchable) {
            continue;
        }
        const auto inChild = candidate.fromParent(local);
        if (!inChild) {
            continue;
        }
        // Leaves, most of a tree, are tested here without a call.
        if (candidate.m_hitsOwnSize) {
            if (candidate.hitsOwnSize(*inChild)) {
                return candidate.protect();
            }
            continue;
        }
        if (auto hit = candidate.hitTest(*inChild)) {
            return hit;
        }
    }
    return nullptr;
}

DisplayObjectContainer::Cover DisplayObjectContainer::cover() const {
    if (m_coverState == CoverState::Unknown) {
        // Set before the loop, since include() needs a known state to start from: it goes from
        // Empty to Area, or from either to Unbounded, which it never undoes.
        m_coverState = hitsBeyondChildren() ? CoverState::Unbounded : CoverState::Empty;
        for (const auto& child : m_children) {
            if (m_coverState == CoverState::Unbounded) {
                break;
            }
            include(coverOf(*child));
        }
    }
    // The empty flag is also set for an unbounded cover, so readers must look at unbounded first,
    // as hitTest() and coverOf() do.
    return {m_coverState == CoverState::Unbounded, m_coverState != CoverState::Area, m_coverArea};
}

// No value means unbounded, an empty rectangle means nothing to hit. Visibility, touchability and
// the clip rectangle are left out of account, so making a child touchable later needs no growth.
std::optional<Rect> DisplayObjectContainer::coverOf(const DisplayObject& child) const {
    Rect own;
    if (child.m_hitsOwnSize) {
        own = {0.0, 0.0, child.m_ownWidth, child.m_ownHeight};
    } else if (const DisplayObjectContainer* container = child.asContainer()) {
        const Cover inner = container->cover();
        if (inner.unbounded) {
            return std::nullopt;
        }
        own = inner.empty ? Rect{} : inner.area;
    } else {
        return std::nullopt;
    }
    if (own.isEmpty()) {
        return Rect{};
    }
    // Unturned children, nearly all of them, need no matrix.
    if (child.m_rotation == 0.0) {
        // Mirroring is handled there: x 100, scale -2 and an own width of 30 give edges at 100 and
        // 40, so a rectangle from 40, 60 wide.
        return unturnedCover(child, own);
    }
    return child.transformationMatrix().transformBounds(own);
}


bool DisplayObjectContainer::include(const std::optional<Rect>& area) const {
    if (m_coverState == CoverState::Unbounded) {
        return false;
    }
    if (!area) {
        m_coverState = CoverState::Unbounded;
        return true;
    }
    // Compares the bare area, not the widened one, so including an unmoved child again reports no
    // growth and growCoverToHold() does not bother the parent.
    if (area->isEmpty() || (m_coverState == CoverState::Area && coverHolds(m_coverArea, *area))) {
        return false;
    }
    // A little more than the area, so that a point the child's own test finds on its edge after
    // rounding is never outside.
    const double margin = 1e-9 * (1.0 + std::abs(area->x) + std::abs(area->y) + area->width + area->height);
    // For an area of 100 by 50 at (0, 0) the margin is 1e-9 * 151, about 0.00000015; it grows with
    // the coordinates, as the rounding of doubles does.
    const Rect widened{area->x - margin, area->y - margin, area->width + 2 * margin,
                       area->height + 2 * margin};
    if (m_coverState == CoverState::Empty) {
        m_coverArea = widened;
        m_coverState = CoverState::Area;
        return true;
    }
    m_coverArea = m_coverArea.united(widened);
    return true;
}

void DisplayObjectContainer::growCoverToHold(const DisplayObject& child) {
    if (include(coverOf(child))) {
        coverChanged();
    }
}

void DisplayObjectContainer::dispose() {
    const auto snapshot = m_children;
    for (const auto& child : snapshot) {
        child->dispose();
    }
    DisplayObject::dispose();
}

Rect DisplayObjectContainer::boundsUnder(const Matrix& toTarget) const {
    if (m_children.empty()) {
        const Point origin = toTarget.transform({});
        return clipped({origin.x, origin.y, 0.0, 0.0}, toTarget);
    }
    // Each child is taken straight to the target's space, as turning a finished box would give a
    // larger one. Starting from the first child keeps any made-up rectangle out of the union.
    // Hidden children count too.
    Rect bounds = m_children.front()->boundsUnder(m_children.front()->transformationMatrix().then(toTarget));
    for (std::size_t i = 1; i < m_children.size(); ++i) {
        const DisplayObject& child = *m_children[i];
        bounds = bounds.united(child.boundsUnder(child.transformationMatrix().then(toTarget)));
    }
    return clipped(bounds, toTarget);
}

} // namespace platform
