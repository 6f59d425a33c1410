// A vertical list of rows bound to a live collection: it shows the items of a ListCollection
// top to bottom with a gap between rows, each row as tall as its own content, and shows every
// change of the collection as it happens (added, removed, replaced and updated items, a reset).
// Only the rows in view exist: a row scrolled out of view waits, empty and hidden, and is handed
// the next item that scrolls in, so a list of any length holds about a view port's worth of
// rows. A tap that begins and ends on a row selects it, unless the list was dragged in between.
// The chat panel and the guild's event log are lists.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/signal/Connection.h"
#include "platform/signal/Signal.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/ListItemRenderer.h"
#include "platform/ui/Scroller.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class List : public Scroller {
public:
    using RendererFactory = std::function<std::shared_ptr<ListItemRenderer>()>;

    List(Juggler& juggler, double viewWidth, double viewHeight, RendererFactory factory);

    // The selected index changed.
    Signal<List&> change{"change"};

    // Binding another collection (or none) scrolls back to the top and clears the selection;
    // binding the one bound already changes nothing.
    void setDataProvider(std::shared_ptr<ListCollection> collection);
    const std::shared_ptr<ListCollection>& dataProvider() const { return m_dataProvider; }

    double gap() const { return m_gap; }
    void setGap(double gap);
    // Every row is given the view port's width.
    bool stretchRows() const { return m_stretchRows; }
    void setStretchRows(bool stretch);

    bool isSelectable() const { return m_selectable; }
    // A list that is not selectable drops its selection.
    void setSelectable(bool selectable);
    // -1 for none. The selection follows its item when items are added or removed before it
    // and is dropped with its item.
    std::int32_t selectedIndex() const { return m_selectedIndex; }
    // An index that names no item is logged and ignored; -1 clears the selection.
    void setSelectedIndex(std::int32_t index);

    // The row showing the item at the index, or nullptr while that item is out of view.
    std::shared_ptr<ListItemRenderer> rendererAt(std::int32_t index) const;
    // Every row made so far, shown or waiting.
    std::size_t numRenderers() const { return m_active.size() + m_spare.size(); }

    void dispose() override;

protected:
    double contentWidth() const override { return viewWidth(); }
    double contentHeight() const override;
    void applyScrollPositions(double horizontal, double vertical) override;

private:
    std::int32_t itemCount() const { return m_dataProvider ? m_dataProvider->length() : 0; }
    double estimatedHeight(std::size_t index) const;
    void layoutRows();
    bool layoutPass();
    void measureTypicalRow();
    std::shared_ptr<ListItemRenderer> showRow(std::int32_t index);
    std::shared_ptr<ListItemRenderer> takeRenderer();
    void park(const std::shared_ptr<ListItemRenderer>& renderer);
    void parkAll();
    void renumber(std::int32_t from, std::int32_t shift);
    void afterChange();

    void onItemAdded(std::int32_t index);
    void onItemRemoved(std::int32_t index);
    void onItemChanged(std::int32_t index);
    void onReset();
    void moveSelection(std::int32_t index);
    void onRowTouch(const Event& event);

    RendererFactory m_factory;
    std::shared_ptr<ListCollection> m_dataProvider;
    ConnectionBag m_providerConnections;
    std::shared_ptr<Sprite> m_rowLayer;
    std::map<std::int32_t, std::shared_ptr<ListItemRenderer>> m_active;
    std::vector<std::shared_ptr<ListItemRenderer>> m_spare;
    // Measured row heights, NaN for rows not measured yet; those count as the typical height.
    std::vector<double> m_heights;
    double m_typicalHeight;
    double m_offset = 0.0;
    double m_gap = 0.0;
    bool m_stretchRows = false;
    bool m_selectable = true;
    std::int32_t m_selectedIndex = -1;
    bool m_layingOut = false;
    bool m_layoutAgain = false;
    int m_pressTouch = -1;
    std::weak_ptr<ListItemRenderer> m_pressed;
};

} // namespace platform
