/*
 * Keeps two JSON lists, pending receipts and started purchases, in one protected store that each
 * public call opens anew. Reading skips malformed entries with a warning, and since writing
 * replaces the whole list, the next write leaves them out. change builds on load, so a plain copy
 * is merged before the edit sees the list. For receipts, nothing as a result means the store
 * failed, which callers must tell apart from an empty list.
 */
#include "models/PayReceiptStore.h"

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "tqfw/util/Cookie.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vexar {
namespace {

// Null when there is no store folder; callers test for it or hand it to write, which reports it as
// a failed write.
std::shared_ptr<platform::KeyValueStore> protectedStore() {
    const auto folder = Cookie::storeFolder();
    return folder ? folder->openProtected(PayReceiptStore::STORE_NAME) : nullptr;
}

// The pointer leads into the entry itself, so it is valid only while the entry lives unchanged. A
// missing member and one that is not text both give null.
const std::string* textMember(const nlohmann::json& entry, const char* name) {
    const auto member = entry.find(name);
    return member != entry.end() && member->is_string() ? member->get_ptr<const std::string*>() : nullptr;
}

// Only id and receipt are required, and either may be empty text: a receipt still waiting for its
// name has an empty id. A missing owner reads as empty, and google is true only for a stored
// boolean true.
std::optional<PingModel::PayReceipt> receiptFrom(const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto* id = textMember(entry, "id");
    const auto* receipt = textMember(entry, "receipt");
    if (!id || !receipt) {
        return std::nullopt;
    }
    PingModel::PayReceipt record{*id, *receipt, {}, false};
    if (const auto* owner = textMember(entry, "owner")) {
        record.owner = *owner;
    }
    const auto google = entry.find("google");
    record.google = google != entry.end() && google->is_boolean() && google->get<bool>();
    return record;
}

nlohmann::json entryOf(const PingModel::PayReceipt& record) {
    nlohmann::json entry = {{"id", record.id}, {"receipt", record.receipt}};
    // Owner and flag are written for Google Play purchases only; receiptFrom fills in empty and
    // false for the others. An owner set on an App Store record is therefore not stored, as its id
    // already carries it.
    if (record.google) {
        entry["google"] = true;
        entry["owner"] = record.owner;
    }
    return entry;
}

// The argument where only completes the log text. A value that is no list gives an empty result,
// while a bad entry costs just itself.
PayReceiptStore::Receipts receiptsIn(const nlohmann::json& list, const char* where) {
    PayReceiptStore::Receipts receipts;
    if (!list.is_array()) {
        platform::logWarning(std::string("PayReceiptStore: the pending receipts ") + where + " are not a list; none taken");
        return receipts;
    }
    for (const auto& entry : list) {
        if (auto receipt = receiptFrom(entry)) {
            receipts.push_back(std::move(*receipt));
        } else {
            platform::logWarning(std::string("PayReceiptStore: left out a pending receipt ") + where +
                                 " that is no receipt record");
        }
    }
    return receipts;
}

// The list an earlier version left in the plain local store, or nothing.
std::optional<PayReceiptStore::Receipts> plainCopy(Cookie& cookie) {
    const auto record = cookie.get(PayReceiptStore::KEY);
    if (!record) {
        return std::nullopt;
    }
    // Both branches take end() from the same record, so the comparison below also holds for a
    // record that is no object.
    const auto data = record->is_object() ? record->find("data") : record->end();
    // An empty list here differs from the nothing returned above: load goes on, writes its list
    // and removes the useless record, whereas without any record it returns early and writes
    // nothing.
    if (data == record->end()) {
        return PayReceiptStore::Receipts{};
    }
    return receiptsIn(*data, "of the local store");
}

// The log gets only the description, not the value, because receipts are credentials.
bool write(platform::KeyValueStore* store, const char* key, const nlohmann::json& value, const char* what) {
    if (!store || !store->set(key, value)) {
        platform::logError(std::string("PayReceiptStore: ") + what + " cannot be kept in the protected store");
        return false;
    }
    return true;
}

nlohmann::json listOf(const PayReceiptStore::Receipts& receipts) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : receipts) {
        list.push_back(entryOf(record));
    }
    return list;
}

// A missing list and a value that is no array both read as no purchases, without a warning.
std::vector<PayReceiptStore::PayOrder> ordersIn(const platform::KeyValueStore& store) {
    std::vector<PayReceiptStore::PayOrder> orders;
    const auto list = store.get(PayReceiptStore::ORDERS_KEY);
    if (!list || !list->is_array()) {
        return orders;
    }
    for (const auto& entry : *list) {
        // An entry that is no object gets end() as its product, so the first test below rejects it
        // before anything is dereferenced. An empty order number passes, since only its being text
        // is checked.
        const auto product = entry.is_object() ? entry.find("product") : entry.end();
        const auto* owner = entry.is_object() ? textMember(entry, "owner") : nullptr;
        const auto* order = entry.is_object() ? textMember(entry, "order") : nullptr;
        if (product == entry.end() || !product->is_number_integer() || !owner || !order) {
            platform::logWarning("PayReceiptStore: left out a kept purchase that is no order record");
            continue;
        }
        orders.push_back({product->get<std::int32_t>(), *owner, *order});
    }
    return orders;
}

// The member names must match those ordersIn looks for; an entry lacking one of them is dropped at
// the next reading.
bool writeOrders(platform::KeyValueStore& store, const std::vector<PayReceiptStore::PayOrder>& orders) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& order : orders) {
        list.push_back({{"product", order.product}, {"owner", order.owner}, {"order", order.order}});
    }
    return write(&store, PayReceiptStore::ORDERS_KEY, list, "the started purchases");
}

} // namespace

std::optional<PayReceiptStore::Receipts> PayReceiptStore::load() {
    const auto store = protectedStore();
    if (!store) {
        platform::logError("PayReceiptStore: the protected store cannot be opened");
        return std::nullopt;
    }
    Receipts receipts;
    if (const auto list = store->get(KEY)) {
        receipts = receiptsIn(*list, "kept");
    }
    Cookie cookie(std::string(STORE_NAME), 0);
    auto earlier = plainCopy(cookie);
    if (!earlier) {
        return receipts;
    }
    for (auto& record : *earlier) {
        // The protected store's record wins over a plain one with the same id, and new ones go to
        // the end: kept a, b and plain b, c give a, b, c.
        const bool known = std::ranges::any_of(receipts, [&](const auto& kept) { return kept.id == record.id; });
        if (!known) {
            receipts.push_back(std::move(record));
        }
    }
    // The plain copy goes only once the protected store holds it, so a failing store loses nothing.
    if (write(store.get(), KEY, listOf(receipts), "the pending receipts")) {
        cookie.remove(KEY);
    }
    // The merged list is returned even when its write failed. The plain copy then still lies
    // there, and the next load merges it again.
    return receipts;
}

// The edit is not called when loading fails. Otherwise it works on a list in memory, and its
// result counts only once the write below succeeds.
std::optional<PayReceiptStore::Receipts> PayReceiptStore::change(const std::function<void(Receipts&)>& edit) {
    auto receipts = load();
    if (!receipts) {
        return std::nullopt;
    }
    edit(*receipts);
    // The store is opened a second time here; should that fail, write receives null and the caller
    // gets nothing.
    if (!write(protectedStore().get(), KEY, listOf(*receipts), "the pending receipts")) {
        return std::nullopt;
    }
    return receipts;
}

bool PayReceiptStore::keepOrder(const PayOrder& order) {
    const auto store = protectedStore();
    if (!store) {
        platform::logError("PayReceiptStore: the protected store cannot be opened; the purchase is not kept");
        return false;
    }
    auto orders = ordersIn(*store);
    // Erasing before appending keeps one order per product and puts the newest last: with products
    // 7 and 9 kept, a new order for 7 leaves 9, 7.
    std::erase_if(orders, [&](const PayOrder& kept) { return kept.product == order.product; });
    orders.push_back(order);
    return writeOrders(*store, orders);
}

// Nothing is returned both when no order is kept and when the store cannot be opened.
std::optional<PayReceiptStore::PayOrder> PayReceiptStore::orderOf(std::int32_t product) {
    const auto store = protectedStore();
    if (!store) {
        return std::nullopt;
    }
    const auto orders = ordersIn(*store);
    const auto found = std::ranges::find(orders, product, &PayOrder::product);
    return found == orders.end() ? std::nullopt : std::optional<PayOrder>(*found);
}

bool PayReceiptStore::dropOrder(std::int32_t product) {
    const auto store = protectedStore();
    if (!store) {
        return false;
    }
    auto orders = ordersIn(*store);
    // A product without a kept order counts as success and saves the write, so dropping twice does
    // no harm.
    if (std::erase_if(orders, [&](const PayOrder& kept) { return kept.product == product; }) == 0) {
        return true;
    }
    return writeOrders(*store, orders);
}

} // namespace vexar
