// The list of topics on the left of the help pages and of the announcement board: 218 × 479 at
// 20, 117, rows of the layout's "spr_direct_item" stretched to its width and 31 pixels apart,
// and the one selected record, whose bSelect alone is set. The window puts what the selected
// record stands for into its pane; a tapped row raises `tapped` with its index.
#pragma once

#include "platform/signal/Signal.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/help/TopicItemRenderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Juggler;
class LayoutLibrary;
} // namespace platform

namespace vexar {

template <typename Record> class TopicList {
public:
    static constexpr double X = 20;
    static constexpr double Y = 117;
    static constexpr double WIDTH = 218;
    static constexpr double HEIGHT = 479;
    static constexpr double GAP = 31;

    // The rows' names are drawn in the font given, or in the layout's without one.
    TopicList(platform::Juggler& juggler, platform::LayoutLibrary& layout, std::string rowFont = {})
        : m_list(std::make_shared<platform::List>(juggler, WIDTH, HEIGHT, [&layout, rowFont] {
              return std::make_shared<TopicItemRenderer<Record>>(layout, rowFont);
          })) {
        m_list->setName("topics");
        m_list->setPosition(X, Y);
        m_list->setGap(GAP);
        m_list->setStretchRows(true);
        m_list->setDataProvider(m_records);
        m_list->change.add([this](platform::List& list) { onRowTapped(list.selectedIndex()); });
    }

    // A row was tapped; its index.
    platform::Signal<std::int32_t> tapped{"tapped"};

    const std::shared_ptr<platform::List>& list() const { return m_list; }
    std::int32_t selectedIndex() const { return m_selected; }

    // The records come from a table that outlives the window: a mark an earlier window left on
    // one of them is cleared, so the new window starts with none.
    void setData(const std::vector<std::shared_ptr<Record>>& records) {
        for (const auto& record : records) {
            record->bSelect = false;
        }
        std::vector<std::any> items(records.begin(), records.end());
        m_records->setData(std::move(items));
        m_selected = 0;
    }

    // The first row from the top whose record has the id, or -1.
    std::int32_t indexOfId(std::int32_t id) const {
        for (std::int32_t index = 0; index < m_records->length(); ++index) {
            const auto* record = m_records->itemAs<std::shared_ptr<Record>>(index);
            if (record && *record && (*record)->id == id) {
                return index;
            }
        }
        return -1;
    }

    // Moves the mark from the row selected so far to the row at the index and gives its record;
    // null, and nothing moved, for an index that names no row.
    std::shared_ptr<Record> select(std::int32_t index) {
        const auto chosen = recordAt(index);
        if (!chosen) {
            return nullptr;
        }
        if (const auto previous = recordAt(m_selected)) {
            previous->bSelect = false;
            m_records->updateItemAt(m_selected);
        }
        chosen->bSelect = true;
        m_records->updateItemAt(index);
        m_selected = index;
        return chosen;
    }

    void dispose() { m_list->setDataProvider(nullptr); }

private:
    std::shared_ptr<Record> recordAt(std::int32_t index) const {
        if (index < 0 || index >= m_records->length()) {
            return nullptr;
        }
        const auto* record = m_records->itemAs<std::shared_ptr<Record>>(index);
        return record ? *record : nullptr;
    }

    // The list's own selection only reports the tap; the mark is the record's bSelect.
    void onRowTapped(std::int32_t index) {
        if (index < 0) {
            return;
        }
        m_list->setSelectedIndex(-1);
        tapped.dispatch(index);
    }

    std::shared_ptr<platform::ListCollection> m_records = std::make_shared<platform::ListCollection>();
    std::shared_ptr<platform::List> m_list;
    std::int32_t m_selected = 0;
};

} // namespace vexar
