/*
 * Keeps a scrolling column of rows in step with a collection while reusing a small set of
 * renderers. The collection's signals first adjust the list's own records (the height table, the
 * map of shown rows, the selection) and then lead to a layout, as scrolling does. A layout finds
 * the rows in view from the height table, parks the renderers that left, fills parked or new ones,
 * and repeats when a measured height differs from the stored one. The height table must match the
 * collection item for item before a layout runs, since one index is used for both.
 */
#include "platform/ui/List.h"

#include "platform/display/TouchEvent.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace platform {
namespace {

// NaN is unequal to every number, so the first measurement of a row counts as a change in
// layoutPass. Test for it with isnan, as comparing with kUnknown is never true.
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
// Layout passes after the measured heights moved rows; rows keep their heights between passes,
// so the second pass nearly always settles.
constexpr int kMaxLayoutPasses = 4;

} // namespace

List::List(Juggler& juggler, double viewWidth, double viewHeight, RendererFactory factory)
    : Scroller(juggler, viewWidth, viewHeight), m_factory(std::move(factory)),
      m_rowLayer(std::make_shared<Sprite>()), m_typicalHeight(kUnknown) {
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    addQuiackChild(m_rowLayer);
    addEventListener(TouchEvent::TOUCH, [this](const Event& event) { onRowTouch(event); });
}

void List::setDataProvider(std::shared_ptr<ListCollection> collection) {
    if (collection == m_dataProvider) {
        return;
    }
    // The old collection is disconnected first, so nothing it announces later can touch a height
    // table sized for the new one.
    m_providerConnections.disconnectAll();
    m_dataProvider = std::move(collection);
    if (m_dataProvider) {
        m_providerConnections +=
            m_dataProvider->itemAdded.add([this](std::int32_t index) { onItemAdded(index); });
        m_providerConnections +=
            m_dataProvider->itemRemoved.add([this](std::int32_t index) { onItemRemoved(index); });
        m_providerConnections +=
            m_dataProvider->itemReplaced.add([this](std::int32_t index) { onItemChanged(index); });
        m_providerConnections +=
            m_dataProvider->itemUpdated.add([this](std::int32_t index) { onItemChanged(index); });
        m_providerConnections += m_dataProvider->reset.add([this] { onReset(); });
    }
    stopScrolling();
    parkAll();
    m_heights.assign(static_cast<std::size_t>(itemCount()), kUnknown);
    m_typicalHeight = kUnknown;
    moveSelection(-1);
    scrollToPosition(0.0, 0.0);
    layoutRows();
}

void List::setGap(double gap) {
    m_gap = gap;
    afterChange();
}

void List::setStretchRows(bool stretch) {
    m_stretchRows = stretch;
    // Only showRow hands out the row width, and only to a row it has just taken, so the rows on
    // show are parked to pass through it again.
    parkAll();
    afterChange();
}

void List::setSelectable(bool selectable) {
    m_selectable = selectable;
    if (!selectable) {
        moveSelection(-1);
    }
}

void List::setSelectedIndex(std::int32_t index) {
    if (index < -1 || index >= itemCount()) {
        logWarning("List.setSelectedIndex: there is no item " + std::to_string(index) + " of " +
                   std::to_string(itemCount()));
        return;
    }
    // Clearing with -1 still passes on a list that is not selectable.
    if (index >= 0 && !m_selectable) {
        return;
    }
    moveSelection(index);
}

void List::moveSelection(std::int32_t index) {
    if (index == m_selectedIndex) {
        return;
    }
    m_selectedIndex = index;
    for (const auto& [row, renderer] : m_active) {
        renderer->select(row == index);
    }
    // Index and rows already agree when the listeners are told. The protector keeps the list alive
    // should a listener drop the last reference to it.
    const auto protector = protect();
    change.dispatch(*this);
}

std::shared_ptr<ListItemRenderer> List::rendererAt(std::int32_t index) const {
    const auto found = m_active.find(index);
    return found == m_active.end() ? nullptr : found->second;
}

double List::estimatedHeight(std::size_t index) const {
    const double measured = index < m_heights.size() ? m_heights[index] : kUnknown;
    if (!std::isnan(measured)) {
        return measured;
    }
    // Rows not measured yet count at least a pixel, so an unknown list never looks all in view.
    return std::isnan(m_typicalHeight) ? 1.0 : std::max(m_typicalHeight, 1.0);
}

double List::contentHeight() const {
    double total = 0.0;
    for (std::size_t i = 0; i < m_heights.size(); ++i) {
        // Gaps lie between rows only: three rows of 20 with a gap of 5 make 70, not 75.
        total += estimatedHeight(i) + (i > 0 ? m_gap : 0.0);
    }
    return total;
}

void List::applyScrollPositions(double, double vertical) {
    // The row layer stays where it is; layoutPass subtracts the offset from each row's place, so
    // every scroll step needs a layout.
    m_offset = vertical;
    layoutRows();
}

void List::afterChange() {
    // The content may have become shorter than the offset, so the position is clamped before the
    // layout; a scroll in progress is left alone.
    if (!isScrolling()) {
        clampScrollPositions();
    }
    layoutRows();
}

void List::layoutRows() {
    // A row that changes the collection while it fills itself asks for another layout, which
    // runs once this one is done.
    if (m_layingOut) {
        m_layoutAgain = true;
        return;
    }
    m_layingOut = true;
    // Both loops draw on one count, so rows that change height every time, or keep asking for
    // another layout, get four passes and no more.
    int passes = 0;
    do {
        m_layoutAgain = false;
        measureTypicalRow();
        while (layoutPass() && ++passes < kMaxLayoutPasses) {
        }
    } while (m_layoutAgain && ++passes < kMaxLayoutPasses);
    m_layingOut = false;
}

void List::measureTypicalRow() {
    if (!std::isnan(m_typicalHeight) || itemCount() == 0) {
        return;
    }
    // Row 0 is filled even when it is out of view, and the next pass parks it again. Its height
    // stands in for rows not measured yet: if it is 20 tall, ten such rows without a gap count as
    // 200.
    if (const auto first = showRow(0)) {
        m_typicalHeight = first->rowHeight();
        m_heights[0] = m_typicalHeight;
    }
}

// Shows the rows that fall in the view port at their places; true when filling them changed a
// row's height, which moves the rows below it.
bool List::layoutPass() {
    const double top = m_offset;
    const double bottom = m_offset + viewHeight();
    const auto count = static_cast<std::int32_t>(m_heights.size());
    std::vector<std::pair<std::int32_t, double>> visible;
    double y = 0.0;
    // With rows of 20, a gap of 5, an offset of 30 and a view 50 high, rows start at 0, 25, 50, 75
    // and 100. Row 0 ends at 20 and is passed over, rows 1 to 3 are kept, and the walk stops at
    // row 4, which starts below 80.
    for (std::int32_t i = 0; i < count && y < bottom; ++i) {
        const double height = estimatedHeight(static_cast<std::size_t>(i));
        if (y + height > top) {
            visible.emplace_back(i, y);
        }
        y += height + m_gap;
    }
    // Leaving rows are collected first and parked after the loop, because parking runs the row's
    // commitData, which may change the collection and so the map being walked.
    std::vector<std::shared_ptr<ListItemRenderer>> leaving;
    for (auto entry = m_active.begin(); entry != m_active.end();) {
        const bool inView = std::any_of(visible.begin(), visible.end(),
                                        [&entry](const auto& row) { return row.first == entry->first; });
        if (inView) {
            ++entry;
        } else {
            leaving.push_back(entry->second);
            entry = m_active.erase(entry);
        }
    }
    // Parking comes before the visible rows are filled, so that these renderers can be reused in
    // the same pass.
    for (const auto& renderer : leaving) {
        park(renderer);
    }
    bool moved = false;
    for (const auto& [index, rowY] : visible) {
        const auto renderer = showRow(index);
        // Filling a row may have shrunk the collection, so the index is checked against the height
        // table again.
        if (!renderer || static_cast<std::size_t>(index) >= m_heights.size()) {
            continue;
        }
        renderer->setPosition(0.0, rowY - m_offset);
        const double height = renderer->rowHeight();
        if (height != m_heights[static_cast<std::size_t>(index)]) {
            m_heights[static_cast<std::size_t>(index)] = height;
            moved = true;
        }
    }
    return moved;
}

std::shared_ptr<ListItemRenderer> List::showRow(std::int32_t index) {
    if (const auto shown = rendererAt(index)) {
        return shown;
    }
    auto renderer = takeRenderer();
    if (!renderer) {
        return nullptr;
    }
    // The row enters the map before it is filled, so that renumber reaches it if its commitData
    // changes the collection.
    m_active[index] = renderer;
    // The width goes in before the data, so a row can fit its content to it and report a matching
    // height.
    if (m_stretchRows) {
        renderer->setRowWidth(viewWidth());
    }
    renderer->assign(index, m_dataProvider->getItemAt(index));
    renderer->select(index == m_selectedIndex);
    return renderer;
}

std::shared_ptr<ListItemRenderer> List::takeRenderer() {
    if (!m_spare.empty()) {
        auto renderer = std::move(m_spare.back());
        m_spare.pop_back();
        renderer->setVisible(true);
        return renderer;
    }
    auto renderer = m_factory ? m_factory() : nullptr;
    if (!renderer) {
        logError("List: the row factory made no row; the item stays unseen");
        return nullptr;
    }
    // A row joins the layer once, when made, and remains its child while parked.
    m_rowLayer->addQuiackChild(renderer);
    return renderer;
}

void List::park(const std::shared_ptr<ListItemRenderer>& renderer) {
    renderer->setVisible(false);
    renderer->select(false);
    // The empty item releases the row's hold on its last one, and index -1 lets onRowTouch see
    // that a pressed row shows nothing any more.
    renderer->assign(-1, {});
    m_spare.push_back(renderer);
}

void List::parkAll() {
    // The map is emptied before the first row is parked, so code run by a row finds none of the
    // old rows in it.
    const auto leaving = std::exchange(m_active, {});
    for (const auto& [index, renderer] : leaving) {
        park(renderer);
    }
}

// Shown rows keep their content and only change number, hence no assign. After item 2 is removed,
// rows 3 and 4 become 2 and 3; row 2 must have left the map by then, or two rows would claim one
// key.
void List::renumber(std::int32_t from, std::int32_t shift) {
    std::map<std::int32_t, std::shared_ptr<ListItemRenderer>> renumbered;
    for (auto& [index, renderer] : m_active) {
        const std::int32_t now = index >= from ? index + shift : index;
        renderer->m_index = now;
        renumbered.emplace(now, std::move(renderer));
    }
    m_active = std::move(renumbered);
}

void List::onItemAdded(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) > m_heights.size()) {
        return;
    }
    m_heights.insert(m_heights.begin() + index, kUnknown);
    renumber(index, 1);
    // An insert at the selected index pushes the selected item down too: with 3 selected, an
    // insert at 3 selects 4.
    if (m_selectedIndex >= index) {
        moveSelection(m_selectedIndex + 1);
    }
    afterChange();
}

void List::onItemRemoved(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_heights.size()) {
        return;
    }
    m_heights.erase(m_heights.begin() + index);
    if (const auto gone = m_active.find(index); gone != m_active.end()) {
        const auto renderer = gone->second;
        m_active.erase(gone);
        park(renderer);
    }
    renumber(index + 1, -1);
    if (m_selectedIndex == index) {
        moveSelection(-1);
    } else if (m_selectedIndex > index) {
        moveSelection(m_selectedIndex - 1);
    }
    afterChange();
}

void List::onItemChanged(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_heights.size()) {
        return;
    }
    // The old height no longer holds. A row out of view counts as the typical height until it
    // scrolls in and is measured.
    m_heights[static_cast<std::size_t>(index)] = kUnknown;
    if (const auto shown = rendererAt(index)) {
        shown->assign(index, m_dataProvider->getItemAt(index));
    }
    afterChange();
}

void List::onReset() {
    parkAll();
    m_heights.assign(static_cast<std::size_t>(itemCount()), kUnknown);
    // The new items may be of another height, so the typical row is measured afresh.
    m_typicalHeight = kUnknown;
    moveSelection(-1);
    afterChange();
}

void List::onRowTouch(const Event& event) {
    const auto* touches = TouchEvent::from(event);
    if (touches == nullptr) {
        return;
    }
    if (m_pressTouch < 0) {
        const Touch* began = touches->getTouch(*this, TouchPhase::Began);
        if (began == nullptr) {
            return;
        }
        // A touch may land on something inside a row, so this climbs to the direct child of the
        // row layer. The cast relies on takeRenderer adding nothing but renderers to that layer.
        for (DisplayObject* node = began->target.get(); node != nullptr && node != this;
             node = node->parent()) {
            if (node->parent() == m_rowLayer.get()) {
                m_pressTouch = began->id;
                m_pressed = std::static_pointer_cast<ListItemRenderer>(node->protect());
                return;
            }
        }
        return;
    }
    const Touch* ended = touches->getTouch(*this, TouchPhase::Ended, m_pressTouch);
    if (ended == nullptr) {
        return;
    }
    // The press is forgotten before the checks, so a tap that is turned down still leaves the list
    // ready for the next one.
    m_pressTouch = -1;
    const auto pressed = std::exchange(m_pressed, {}).lock();
    if (!pressed || touchBecameDrag() || pressed->index() < 0 || !m_selectable) {
        return;
    }
    // The finger has to lift over the row it pressed, so the end point is tested anew.
    const auto under = hitTest(globalToLocal(ended->global));
    if (under && under->isInside(*pressed)) {
        setSelectedIndex(pressed->index());
    }
}

void List::dispose() {
    // Disconnecting first keeps a collection that outlives the list from calling into it.
    m_providerConnections.disconnectAll();
    m_dataProvider.reset();
    change.removeAll();
    m_active.clear();
    m_spare.clear();
    Scroller::dispose();
}

} // namespace platform
