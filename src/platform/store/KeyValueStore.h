// One named persistent store of JSON values by key, kept in its own SQLite file. Reads come from
// memory; every write is one transaction that is committed before the memory copy changes, so a
// failed or interrupted write leaves both the file and what readers see as they were. Opening
// and reading write nothing: a store's table is made by its first write, in the same
// transaction (each commit of SQLite's rollback journal costs four syncs).
// Opened through StoreFolder, which hands out one shared object per store name.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

class KeyValueStore {
public:
    // A protected store never names its keys in the log (values are never logged by any store).
    enum class Privacy { Plain, Protected };

    // The store, or null (with the reason logged) when the file cannot be read as a store;
    // damaged says that the file is there but is no store, or a damaged one (as opposed to a
    // file that cannot be opened at all), so that a fresh store may take its place.
    struct Opening {
        std::shared_ptr<KeyValueStore> store;
        bool damaged = false;
    };

    // Opens or creates the file.
    static Opening open(const std::filesystem::path& file, std::string name, Privacy privacy);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::string& name() const { return m_name; }
    bool isProtected() const { return m_privacy == Privacy::Protected; }

    // A copy of the value, or nothing when the key is absent.
    std::optional<nlohmann::json> get(const std::string& key) const;
    bool contains(const std::string& key) const;
    // Every key, in byte order.
    std::vector<std::string> keys() const;

    // Each returns false when the write failed; the store then holds what it held before.
    bool set(const std::string& key, const nlohmann::json& value);
    // Removing an absent key writes nothing and succeeds.
    bool remove(const std::string& key);
    bool clear();

private:
    struct Entries;

    KeyValueStore(sqlite3* db, std::string name, Privacy privacy);

    // SQLite's result code of the failure, or 0 when the entries were read.
    int loadEntries();
    template <typename Statements>
    bool writeTransaction(const char* what, const std::string& key, Statements statements);
    std::string describe(const char* what, const std::string& key) const;

    sqlite3* m_db;
    std::string m_name;
    Privacy m_privacy;
    std::unique_ptr<Entries> m_entries;
    // Whether the file holds the entries table; the first write makes it.
    bool m_hasTable = false;
};

} // namespace platform
