/*
 * Wraps one map point's sprite, passes its button's taps to a handler and keeps the markers placed
 * on it in a column. The marker list holds each marker once, and additions and single removals lay
 * the column out again. Positions are taken from the sprite, so markers must share its parent's
 * coordinates to line up. The item does not put markers on the display list; it only positions
 * them and, in removeMarkers, takes them off.
 */
#include "uis/guildwar/MatchPointItem.h"

#include "models/vo/GuildWarMapPosVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <string>

namespace vexar {

MatchPointItem::MatchPointItem(std::int32_t point, std::shared_ptr<platform::DisplayObject> sprite, TapHandler onTap)
    : m_point(point), m_sprite(std::move(sprite)) {
    if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(m_sprite)) {
        m_btn = platform::child<platform::Button>(container, "btn", "MatchPointItem");
    }
    // A point without a button still works for markers and for enabling; it just never calls the
    // handler.
    if (!m_btn) {
        platform::logWarning("MatchPointItem: no button btn on point " + std::to_string(point));
        return;
    }
    // The handler holds a bare pointer to this item, so the item must outlive the connection or
    // release() must cut it first.
    m_btn->triggered.add([this, onTap = std::move(onTap)](platform::Button& button) {
        // The flag is tested at the moment of the tap, so setEnabled takes effect without
        // reconnecting the handler.
        if (m_enabled && onTap) {
            onTap(button);
        }
    });
}

MatchPointItem::~MatchPointItem() = default;

double MatchPointItem::x() const { return m_sprite ? m_sprite->x() : 0; }

double MatchPointItem::y() const { return m_sprite ? m_sprite->y() : 0; }

void MatchPointItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_sprite) {
        m_sprite->setTouchable(enabled);
        m_sprite->setAlpha(enabled ? 1.0 : DISABLED_ALPHA);
    }
    if (m_btn) {
        m_btn->setEnabled(enabled);
    }
}

void MatchPointItem::addMarker(const std::shared_ptr<platform::DisplayObject>& marker) {
    // Adding a marker twice would give it two places in the column. Refusing null here also lets
    // the other methods use the stored markers unchecked.
    if (!marker || holds(marker.get())) {
        return;
    }
    m_markers.push_back(marker);
    stack();
}

void MatchPointItem::removeMarkers() {
    for (const auto& marker : m_markers) {
        // Unlike takeOff, this also removes the markers from the display, as they are not moving
        // to another point.
        marker->removeFromParent();
    }
    m_markers.clear();
}

void MatchPointItem::takeOff(const platform::DisplayObject* marker) {
    const auto held = std::find_if(m_markers.begin(), m_markers.end(), [marker](const auto& one) { return one.get() == marker; });
    if (held == m_markers.end()) {
        return;
    }
    // The marker keeps its parent and stays on the map; only this point forgets it.
    m_markers.erase(held);
    stack();
}

bool MatchPointItem::holds(const platform::DisplayObject* marker) const {
    return std::any_of(m_markers.begin(), m_markers.end(), [marker](const auto& held) { return held.get() == marker; });
}

void MatchPointItem::release() {
    if (m_btn) {
        // This clears every handler on the button, not just the one added in the constructor.
        m_btn->triggered.removeAll();
    }
}

// Marker i of n stands 24 i - 12 n px below the centre: a column about the point.
void MatchPointItem::stack() {
    const double count = static_cast<double>(m_markers.size());
    for (std::size_t index = 0; index < m_markers.size(); ++index) {
        // Three markers get the offsets -36, -12 and 12 px; a single one gets -12. Each change of
        // the count shifts the whole column, which is why all of them are placed again.
        m_markers[index]->setPosition(x(), y() + MARKER_STEP * static_cast<double>(index) - MARKER_STEP / 2 * count);
    }
}

} // namespace vexar
