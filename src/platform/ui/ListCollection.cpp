/*
 * Holds the items in a vector and turns each edit into signals. An edit changes the vector first,
 * then sends its specific signal and after that the general change, so listeners read the new
 * state; a refused index logs a warning and sends nothing. Taking from either end goes through
 * removeItemAt and clearing through setData, so they announce themselves the same way.
 */
#include "platform/ui/ListCollection.h"

#include "platform/log/Log.h"

#include <string>

namespace platform {
namespace {

const std::any& noItem() {
    // One lasting empty value lets getItemAt return a reference even for an index that names no
    // item.
    static const std::any none;
    return none;
}

} // namespace

bool ListCollection::namesItem(std::int32_t index, const char* operation) const {
    if (index >= 0 && index < length()) {
        return true;
    }
    logWarning(std::string("ListCollection.") + operation + ": there is no item " + std::to_string(index) +
               " of " + std::to_string(length()));
    return false;
}

void ListCollection::announce(Signal<std::int32_t>& signal, std::int32_t index) {
    signal.dispatch(index);
    change.dispatch();
}

const std::any& ListCollection::getItemAt(std::int32_t index) const {
    return namesItem(index, "getItemAt") ? m_items[static_cast<std::size_t>(index)] : noItem();
}

void ListCollection::addItemAt(std::any item, std::int32_t index) {
    // The length itself is allowed and appends.
    if (index < 0 || index > length()) {
        logWarning("ListCollection.addItemAt: index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(length()) + "; nothing added");
        return;
    }
    m_items.insert(m_items.begin() + index, std::move(item));
    announce(itemAdded, index);
}

std::any ListCollection::removeItemAt(std::int32_t index) {
    if (!namesItem(index, "removeItemAt")) {
        return {};
    }
    // The item is moved out before the erase, so the caller still receives it after the listeners
    // have heard of its removal.
    std::any removed = std::move(m_items[static_cast<std::size_t>(index)]);
    m_items.erase(m_items.begin() + index);
    announce(itemRemoved, index);
    return removed;
}

void ListCollection::setItemAt(std::any item, std::int32_t index) {
    if (namesItem(index, "setItemAt")) {
        m_items[static_cast<std::size_t>(index)] = std::move(item);
        announce(itemReplaced, index);
    }
}

void ListCollection::updateItemAt(std::int32_t index) {
    if (namesItem(index, "updateItemAt")) {
        announce(itemUpdated, index);
    }
}

void ListCollection::removeAll() {
    setData({});
}

void ListCollection::setData(std::vector<std::any> items) {
    m_items = std::move(items);
    reset.dispatch();
    change.dispatch();
}

std::any ListCollection::pop() {
    // Testing for an empty list here avoids the warning that removeItemAt would log for index -1.
    return m_items.empty() ? std::any{} : removeItemAt(length() - 1);
}

std::any ListCollection::shift() {
    return m_items.empty() ? std::any{} : removeItemAt(0);
}

} // namespace platform
