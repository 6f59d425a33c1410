#include "platform/store/KeyValueStore.h"

#include "platform/log/Log.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <map>
#include <stdexcept>

namespace platform {
namespace {

// A failed SQLite call; carries SQLite's own message, which never holds our values, and its
// primary result code.
class StoreFailure : public std::runtime_error {
public:
    explicit StoreFailure(sqlite3* db)
        : std::runtime_error(sqlite3_errmsg(db)), m_code(sqlite3_errcode(db) & 0xff) {}
    StoreFailure(const std::string& message, int code) : std::runtime_error(message), m_code(code) {}

    int code() const { return m_code; }

private:
    int m_code;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
            throw StoreFailure(db);
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, const std::string& text) {
        if (sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK) {
            throw StoreFailure(m_db);
        }
        return *this;
    }

    // True while a row is there to read.
    bool step() {
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            throw StoreFailure(m_db);
        }
        return false;
    }

    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                     : std::string();
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

void execute(sqlite3* db, const char* sql) { Statement(db, sql).step(); }

// The one table of a store; its layout is the file format every store of every version reads.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";

// SQLite's own check of the file's structure; the stores are small, so it costs next to nothing.
void checkIntegrity(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    if (check.step() && check.text(0) != "ok") {
        throw StoreFailure("the file fails its integrity check: " + check.text(0), SQLITE_CORRUPT);
    }
}

} // namespace

struct KeyValueStore::Entries {
    std::map<std::string, nlohmann::json> values;
};

KeyValueStore::Opening KeyValueStore::open(const std::filesystem::path& file, std::string name,
                                           Privacy privacy) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        logError("store " + name + ": cannot open its file: " + (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return {};
    }
    std::shared_ptr<KeyValueStore> store(new KeyValueStore(db, std::move(name), privacy));
    if (const int failure = store->loadEntries(); failure != 0) {
        return {nullptr, failure == SQLITE_NOTADB || failure == SQLITE_CORRUPT};
    }
    return {std::move(store)};
}

KeyValueStore::KeyValueStore(sqlite3* db, std::string name, Privacy privacy)
    : m_db(db), m_name(std::move(name)), m_privacy(privacy), m_entries(std::make_unique<Entries>()) {}

KeyValueStore::~KeyValueStore() { sqlite3_close(m_db); }

int KeyValueStore::loadEntries() {
    try {
        // A rollback journal with full syncs: a commit is on disk before it returns, and an
        // interrupted one is undone the next time the file is opened.
        execute(m_db, "PRAGMA synchronous = FULL");
        checkIntegrity(m_db);
        // A store never written to has no table yet: it is made by the first write, in that
        // write's own transaction, so that a fresh store costs one commit, not two.
        m_hasTable = Statement(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'").step();
        if (!m_hasTable) {
            return 0;
        }
        Statement rows(m_db, "SELECT key, value FROM entries");
        while (rows.step()) {
            std::string key = rows.text(0);
            auto value = nlohmann::json::parse(rows.text(1), nullptr, false);
            if (value.is_discarded()) {
                logWarning(describe("skipped an unreadable value", key));
                continue;
            }
            m_entries->values.emplace(std::move(key), std::move(value));
        }
    } catch (const StoreFailure& failure) {
        logError(describe("cannot read its file", {}) + ": " + failure.what());
        return failure.code() != 0 ? failure.code() : SQLITE_ERROR;
    }
    return 0;
}

std::optional<nlohmann::json> KeyValueStore::get(const std::string& key) const {
    const auto found = m_entries->values.find(key);
    if (found == m_entries->values.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool KeyValueStore::contains(const std::string& key) const { return m_entries->values.contains(key); }

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> result;
    result.reserve(m_entries->values.size());
    for (const auto& [key, value] : m_entries->values) {
        result.push_back(key);
    }
    return result;
}

bool KeyValueStore::set(const std::string& key, const nlohmann::json& value) {
    std::string text;
    try {
        text = value.dump();
    } catch (const nlohmann::json::exception&) {
        // Strings must be UTF-8 to be written back as JSON; nothing is stored rather than a mangled copy.
        logError(describe("refused a value that is not valid UTF-8 text", key));
        return false;
    }
    const bool written = writeTransaction("cannot write", key, [&] {
        Statement(m_db, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)").bind(1, key).bind(2, text).step();
    });
    if (written) {
        m_entries->values.insert_or_assign(key, value);
    }
    return written;
}

bool KeyValueStore::remove(const std::string& key) {
    if (!contains(key)) {
        return true;
    }
    const bool written = writeTransaction("cannot remove", key, [&] {
        Statement(m_db, "DELETE FROM entries WHERE key = ?1").bind(1, key).step();
    });
    if (written) {
        m_entries->values.erase(key);
    }
    return written;
}

bool KeyValueStore::clear() {
    const bool written = writeTransaction("cannot clear", {}, [&] { execute(m_db, "DELETE FROM entries"); });
    if (written) {
        m_entries->values.clear();
    }
    return written;
}

template <typename Statements>
bool KeyValueStore::writeTransaction(const char* what, const std::string& key, Statements statements) {
    try {
        execute(m_db, "BEGIN IMMEDIATE");
        if (!m_hasTable) {
            execute(m_db, CREATE_TABLE);
        }
        statements();
        execute(m_db, "COMMIT");
        m_hasTable = true;
        return true;
    } catch (const StoreFailure& failure) {
        if (!sqlite3_get_autocommit(m_db)) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        logError(describe(what, key) + ": " + failure.what());
        return false;
    }
}

std::string KeyValueStore::describe(const char* what, const std::string& key) const {
    std::string text = (isProtected() ? "protected store " : "store ") + m_name + ": " + what;
    if (!key.empty() && !isProtected()) {
        text += " (key \"" + key + "\")";
    }
    return text;
}

} // namespace platform
