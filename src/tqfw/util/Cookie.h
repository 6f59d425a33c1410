// Small values kept on the device between runs (language, sound switch, resource version, last
// zone and role, account name, pending store receipts, read notices), in a named local store.
// Each value is a record (a JSON object, by every caller with its value under "data") stamped
// with "time", the moment of writing in milliseconds since 1970. A store may declare a time-out
// after which clearTimeOut drops its entries; get and contains do not look at it.
//
// Inside the store, the member "cookie" maps "key_" + key to the record; other members are left
// alone except by clear. Every Cookie of one name shares one store, and each write goes to disk
// at once. Credentials do not belong here: they go to a protected store (StoreFolder).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class KeyValueStore;
class StoreFolder;
class WallClock;
} // namespace platform

namespace vexar {

class Cookie {
public:
    static constexpr std::string_view DEFAULT_NAME = "VexarMobile";
    static constexpr std::uint32_t DEFAULT_TIME_OUT = 3600;
    static constexpr std::string_view WRITE_FAILURE = "Can not write cookie. Maybe the client disabled the localstore.";

    // Where every Cookie made from now on keeps its store, and the clock it stamps with (the
    // system's when null). Set by the launcher before the first Cookie; without it no store can
    // be written.
    static void setup(std::shared_ptr<platform::StoreFolder> stores, std::shared_ptr<const platform::WallClock> clock);
    // The folder set up above, or null: where the protected stores for credentials lie too.
    static std::shared_ptr<platform::StoreFolder> storeFolder();

    // time: the time-out in seconds; 0 keeps entries for ever.
    explicit Cookie(std::string name = std::string(DEFAULT_NAME), std::uint32_t time = DEFAULT_TIME_OUT);
    ~Cookie();

    // Stamps the record's "time" and stores it. A failure (the store cannot be written, or the
    // record is not an object) is logged with WRITE_FAILURE and otherwise not reported.
    void put(const std::string& key, nlohmann::json& record);
    void put(const std::string& key, nlohmann::json&& record);
    // A copy of the stored record, or nothing.
    std::optional<nlohmann::json> get(const std::string& key) const;
    bool contains(const std::string& key) const;
    void remove(const std::string& key);
    // Empties the whole store, not only the "cookie" member.
    void clear();
    // Drops every entry that is not a record with a numeric "time", or whose time-out has passed.
    void clearTimeOut();

    std::uint32_t getTimeOut() const { return m_time; }
    const std::string& getName() const { return m_name; }

private:
    // The "cookie" member, or nothing when it is absent or not an object.
    std::optional<nlohmann::json> entries() const;
    bool writeEntries(const nlohmann::json& entries);
    bool hasExpired(const nlohmann::json& entry, double nowMs) const;
    double nowMs() const;

    std::string m_name;
    std::uint32_t m_time;
    std::shared_ptr<platform::KeyValueStore> m_so;
    std::shared_ptr<const platform::WallClock> m_clock;
};

} // namespace vexar
