#include "models/PayReceiptStore.h"

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "tqfw/util/Cookie.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vexar {
namespace {

std::shared_ptr<platform::KeyValueStore> protectedStore() {
    const auto folder = Cookie::storeFolder();
    return folder ? folder->openProtected(PayReceiptStore::STORE_NAME) : nullptr;
}

const std::string* textMember(const nlohmann::json& entry, const char* name) {
    const auto member = entry.find(name);
    return member != entry.end() && member->is_string() ? member->get_ptr<const std::string*>() : nullptr;
}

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
    if (record.google) {
        entry["google"] = true;
        entry["owner"] = record.owner;
    }
    return entry;
}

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
    const auto data = record->is_object() ? record->find("data") : record->end();
    if (data == record->end()) {
        return PayReceiptStore::Receipts{};
    }
    return receiptsIn(*data, "of the local store");
}

} // namespace

std::optional<PayReceiptStore::Receipts> PayReceiptStore::load() {
    std::optional<Receipts> receipts;
    if (const auto store = protectedStore()) {
        if (const auto list = store->get(KEY)) {
            receipts = receiptsIn(*list, "kept");
        }
    }
    Cookie cookie(std::string(STORE_NAME), 0);
    auto earlier = plainCopy(cookie);
    if (!earlier) {
        return receipts;
    }
    Receipts merged = receipts.value_or(Receipts{});
    for (auto& record : *earlier) {
        const bool known = std::ranges::any_of(merged, [&](const auto& kept) { return kept.id == record.id; });
        if (!known) {
            merged.push_back(std::move(record));
        }
    }
    // The plain copy goes only once the protected store holds it, so a failing store loses nothing.
    if (save(merged)) {
        cookie.remove(KEY);
    }
    return merged;
}

bool PayReceiptStore::save(const Receipts& receipts) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : receipts) {
        list.push_back(entryOf(record));
    }
    const auto store = protectedStore();
    if (!store || !store->set(KEY, list)) {
        platform::logError("PayReceiptStore: the pending receipts cannot be kept in the protected store");
        return false;
    }
    return true;
}

} // namespace vexar
