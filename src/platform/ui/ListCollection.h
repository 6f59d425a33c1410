// An ordered list of items that tells its listeners of every change: an item added, removed,
// replaced or updated in place (the item changed, not the list), and the whole list reset. The
// models keep their live lists in these (chat lines, the guild's event log), and a List bound
// to one shows each change as it happens. Items are any values, usually shared records.
#pragma once

#include "platform/signal/Signal.h"

#include <any>
#include <cstdint>
#include <vector>

namespace platform {

class ListCollection {
public:
    ListCollection() = default;
    explicit ListCollection(std::vector<std::any> items) : m_items(std::move(items)) {}
    ListCollection(const ListCollection&) = delete;
    ListCollection& operator=(const ListCollection&) = delete;

    // Each with the index concerned, after the change.
    Signal<std::int32_t> itemAdded{"itemAdded"};
    Signal<std::int32_t> itemRemoved{"itemRemoved"};
    Signal<std::int32_t> itemReplaced{"itemReplaced"};
    Signal<std::int32_t> itemUpdated{"itemUpdated"};
    // The whole list changed at once.
    Signal<> reset{"reset"};
    // After any of the above.
    Signal<> change{"change"};

    std::int32_t length() const { return static_cast<std::int32_t>(m_items.size()); }
    // An index that names no item is logged and gives an empty value.
    const std::any& getItemAt(std::int32_t index) const;
    template <typename T> const T* itemAs(std::int32_t index) const {
        return std::any_cast<T>(&getItemAt(index));
    }

    void addItem(std::any item) { addItemAt(std::move(item), length()); }
    // An index outside 0..length() is logged and nothing is added.
    void addItemAt(std::any item, std::int32_t index);
    // The item taken out, or an empty value (logged) for an index that names none.
    std::any removeItemAt(std::int32_t index);
    // An index that names no item is logged and nothing changes.
    void setItemAt(std::any item, std::int32_t index);
    // Tells the listeners that the item at the index changed inside.
    void updateItemAt(std::int32_t index);
    void removeAll();
    void setData(std::vector<std::any> items);

    void push(std::any item) { addItem(std::move(item)); }
    void unshift(std::any item) { addItemAt(std::move(item), 0); }
    // The last or first item taken out; an empty value when the list is empty.
    std::any pop();
    std::any shift();

private:
    bool namesItem(std::int32_t index, const char* operation) const;
    void announce(Signal<std::int32_t>& signal, std::int32_t index);

    std::vector<std::any> m_items;
};

} // namespace platform
