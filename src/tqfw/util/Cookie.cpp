/*
 * Keeps all records of a store in one JSON object, so put, remove and clearTimeOut each read the
 * whole object, change their copy and write it back. The folder and clock come from a shared
 * Storage that the constructor reads once: a later setup does not reach a Cookie already made.
 * Without a store, reads find nothing and writes fail.
 */
#include "tqfw/util/Cookie.h"

#include "platform/log/Log.h"
#include "platform/store/StoreFolder.h"
#include "platform/time/Clock.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace vexar {
namespace {

constexpr const char* ENTRIES = "cookie";

struct Storage {
    std::shared_ptr<platform::StoreFolder> stores;
    std::shared_ptr<const platform::WallClock> clock;
};

Storage& storage() {
    // Starts with the system clock, and setup replaces a null one, so nowMs can use m_clock
    // without a check.
    static Storage shared{nullptr, std::make_shared<platform::SystemWallClock>()};
    return shared;
}

std::string entryKey(const std::string& key) { return "key_" + key; }

} // namespace

void Cookie::setup(std::shared_ptr<platform::StoreFolder> stores, std::shared_ptr<const platform::WallClock> clock) {
    storage().stores = std::move(stores);
    storage().clock = clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>();
}

std::shared_ptr<platform::StoreFolder> Cookie::storeFolder() { return storage().stores; }

Cookie::Cookie(std::string name, std::uint32_t time)
    : m_name(std::move(name)), m_time(time), m_clock(storage().clock) {
    if (storage().stores) {
        m_so = storage().stores->open(m_name);
    }
}

Cookie::~Cookie() = default;

// The named parameter is an lvalue here, so this calls the overload below and not itself.
void Cookie::put(const std::string& key, nlohmann::json&& record) { put(key, record); }

void Cookie::put(const std::string& key, nlohmann::json& record) {
    if (!record.is_object()) {
        platform::logWarning(WRITE_FAILURE);
        return;
    }
    // Stamps the caller's own object, which keeps the new time even when the write fails.
    record["time"] = nowMs();
    // A missing or malformed map is replaced by a new one holding just this record.
    auto map = entries().value_or(nlohmann::json::object());
    map[entryKey(key)] = record;
    if (!writeEntries(map)) {
        platform::logWarning(WRITE_FAILURE);
    }
}

std::optional<nlohmann::json> Cookie::get(const std::string& key) const {
    const auto map = entries();
    if (!map) {
        return std::nullopt;
    }
    const auto found = map->find(entryKey(key));
    if (found == map->end()) {
        return std::nullopt;
    }
    return *found;
}

bool Cookie::contains(const std::string& key) const {
    const auto map = entries();
    return map && map->contains(entryKey(key));
}

void Cookie::remove(const std::string& key) {
    auto map = entries();
    // The store is written only when a record was really erased.
    if (map && map->erase(entryKey(key)) > 0) {
        writeEntries(*map);
    }
}

void Cookie::clear() {
    if (m_so) {
        m_so->clear();
    }
}

void Cookie::clearTimeOut() {
    auto map = entries();
    if (!map) {
        return;
    }
    const double now = nowMs();
    for (auto entry = map->begin(); entry != map->end();) {
        // Erasing gives the iterator that follows, so the loop must not advance again after it.
        entry = hasExpired(*entry, now) ? map->erase(entry) : std::next(entry);
    }
    writeEntries(*map);
}

std::optional<nlohmann::json> Cookie::entries() const {
    if (!m_so) {
        return std::nullopt;
    }
    auto map = m_so->get(ENTRIES);
    if (!map || !map->is_object()) {
        return std::nullopt;
    }
    return map;
}

bool Cookie::writeEntries(const nlohmann::json& entries) { return m_so && m_so->set(ENTRIES, entries); }

bool Cookie::hasExpired(const nlohmann::json& entry, double now) const {
    if (!entry.is_object()) {
        return true;
    }
    const auto time = entry.find("time");
    if (time == entry.end() || !time->is_number()) {
        return true;
    }
    // With a time-out of 3600, a record stamped 1000000 expires once now exceeds 4600000; at
    // exactly that value it stays. Multiplying by a double keeps long time-outs from overflowing
    // 32 bits. A time-out of 0 spares only well-formed records, as the checks above come first.
    return m_time != 0 && time->get<double>() + m_time * 1000.0 < now;
}

// Rounds down to whole milliseconds: 12.3456 seconds gives 12345.
double Cookie::nowMs() const { return std::floor(m_clock->nowSeconds() * 1000.0); }

} // namespace vexar
